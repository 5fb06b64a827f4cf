/*
 * Checks the data an import works on, from classifying one roll to reading whole files of either
 * kind. Both readers, ReadRecorderFile for the desktop's text file and ReadHandheldRollDatabase
 * for the handheld's binary one, build lists of RecShooter with their roll sets, and
 * CountProResults turns a shooter into the numbers the import hands on. The reader tests write
 * their input into a temporary folder and then compare either what was read or the error,
 * including where in the file it arose. Several tests guard against input that announces far more
 * than it holds or that would block the reader.
 */
#include "rollimport/handheld_roll_database.h"
#include "rollimport/recorder_file.h"
#include "rollimport/tossbook_data.h"

#include "pdb_image.h"
#include "tossbook_files.h"

#include <test_support/named_pipe.h>

#include <QDate>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;
using glimreel::testing::TempFolder;

namespace {

// The three further dice of each roll stay zero; classifying looks at the first two.
RecRollSet SetOf(std::vector<std::pair<int, int>> dice, bool included = true) {
  RecRollSet set;
  for (const auto& [a, b] : dice) set.rolls.push_back(DiceRollDef{a, b, {}});
  set.included = included;
  return set;
}

TEST(ClassifyRoll, ProResultsOfEachRoll) {
  struct Case {
    int die1, die2;
    bool pro1, pro2, pro3;
  };
  // A roll passes Pro 1 when neither die shows 1 or 6. Of those, a pair counts for Pro 2 and a sum
  // of 7 for Pro 3. So 1-6 counts for nothing although it makes 7, and 6-6 for nothing although it
  // is a pair.
  const Case cases[] = {
      {2, 5, true, false, true}, {3, 3, true, true, false}, {1, 6, false, false, false},
      {6, 6, false, false, false}, {4, 3, true, false, true}, {1, 1, false, false, false},
  };
  for (const Case& c : cases) {
    const RecRollSet set = SetOf({{c.die1, c.die2}});
    bool pro1 = false, pro2 = false, pro3 = false;
    ASSERT_TRUE(ClassifyRoll(set, 0, pro1, pro2, pro3));
    EXPECT_EQ(pro1, c.pro1) << c.die1 << c.die2;
    EXPECT_EQ(pro2, c.pro2) << c.die1 << c.die2;
    EXPECT_EQ(pro3, c.pro3) << c.die1 << c.die2;
  }
  bool unused = false;
  // The set has one roll, so index 1 is the first past its end. An index outside the set is
  // answered with false.
  EXPECT_FALSE(ClassifyRoll(SetOf({{2, 2}}), 1, unused, unused, unused));
  EXPECT_FALSE(ClassifyRoll(SetOf({{2, 2}}), -1, unused, unused, unused));
}

TEST(CountProResults, OnlyIncludedRollSetsCount) {
  RecShooter shooter;
  shooter.rollSets.push_back(std::make_unique<RecRollSet>(SetOf({{2, 5}, {3, 3}, {1, 6}})));
  shooter.rollSets.push_back(std::make_unique<RecRollSet>(SetOf({{4, 4}, {2, 2}}, false)));
  shooter.rollSets.push_back(std::make_unique<RecRollSet>(SetOf({{5, 2}})));
  int32_t pro1 = -1, pro2 = -1, pro3 = -1;
  // The outputs come in the order Pro 3, Pro 1, Pro 2, and since they have one type a mix-up
  // compiles. Here 2-5, 3-3 and 5-2 pass Pro 1, 3-3 is the pair, 2-5 and 5-2 make 7, and 1-6 adds
  // to the 4 rolls alone. The excluded 4-4 and 2-2 would have added 2 each to the rolls, Pro 1 and
  // Pro 2.
  EXPECT_EQ(CountProResults(shooter, pro3, pro1, pro2), 4);
  EXPECT_EQ(pro1, 3);
  EXPECT_EQ(pro2, 1);
  EXPECT_EQ(pro3, 2);

  RecShooter excluded;
  excluded.rollSets.push_back(std::make_unique<RecRollSet>(SetOf({{3, 4}}, false)));
  // The outputs still hold 3, 1 and 2 from the call before, so this also shows that they are set
  // to zero and not added to.
  EXPECT_EQ(CountProResults(excluded, pro3, pro1, pro2), 0);
  EXPECT_EQ(pro1 + pro2 + pro3, 0);
}

TEST(AddUniqueShooter, TakesTheFirstNameNoShooterHasWhateverTheCase) {
  RecShooterList shooters;
  EXPECT_EQ(AddUniqueShooter(shooters).name, "New shooter");
  // The second shooter is renamed to the lower-case form of the name that comes next. The third
  // finds \"New shooter\" and, ignoring case, \"New shooter 1\" taken and so gets the number 2.
  AddUniqueShooter(shooters).name = "new shooter 1";
  RecShooter& third = AddUniqueShooter(shooters);
  EXPECT_EQ(third.name, "New shooter 2");
  EXPECT_TRUE(third.notes.empty());
  EXPECT_TRUE(third.rollSets.empty());
}

TEST(AddUniqueShooter, SeveralAtOnceAreNamedAsOneAfterTheOther) {
  RecShooterList shooters;
  AddUniqueShooter(shooters);
  AddUniqueShooter(shooters).name = "NEW SHOOTER 2";
  // With \"New shooter\" and number 2 taken, the three new ones fill the gap at 1 and then go on
  // with 3 and 4.
  AddUniqueShooters(shooters, 3);
  ASSERT_EQ(shooters.size(), 5u);
  EXPECT_EQ(shooters[2]->name, "New shooter 1");
  EXPECT_EQ(shooters[3]->name, "New shooter 3");
  EXPECT_EQ(shooters[4]->name, "New shooter 4");
}

TEST(RecRollSet, NewSetIsIncludedAndDatedNow) {
  // The date is taken on both sides of the construction, so the test also holds when midnight
  // falls between them.
  const QDate before = QDate::currentDate();
  const RecRollSet set;
  const QDate after = QDate::currentDate();
  EXPECT_TRUE(set.included);
  const QDate dated(set.year, set.month, set.day);
  EXPECT_TRUE(dated == before || dated == after) << set.year << "-" << set.month << "-" << set.day;
}

class RecorderFile : public ::testing::Test {
 protected:
  // The name is fixed, so another call replaces the file, and a reader without a path can find it
  // by its default name. Binary mode keeps CR LF and single bytes as the test gives them. The
  // stream is a temporary and is closed before the path is returned.
  fs::path Write(const std::string& text) {
    const fs::path path = folder.Path() / kRecorderFileName;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  TempFolder folder;
  TossbookData data;
};

TEST_F(RecorderFile, ReadsShootersRollSetsAndRollsPassingOverTheOptions) {
  ASSERT_TRUE(ReadRecorderFile(data, Write(TwoShooterRecorderFile()))) << data.errorText;
  ASSERT_EQ(data.shooters.size(), 2u);
  const RecShooter& alice = *data.shooters[0];
  EXPECT_EQ(alice.name, "Alice");
  EXPECT_EQ(alice.notes, "steady hands");
  ASSERT_EQ(alice.rollSets.size(), 2u);
  const RecRollSet& morning = *alice.rollSets[0];
  EXPECT_EQ(morning.notes, "morning");
  EXPECT_EQ((std::vector<int32_t>{morning.year, morning.month, morning.day, morning.hour, morning.minute,
                                  morning.second}),
            (std::vector<int32_t>{2026, 12, 1, 9, 15, 30}));
  ASSERT_EQ(morning.rolls.size(), 3u);
  EXPECT_EQ(morning.rolls[2].die1, 1);
  EXPECT_FALSE(alice.rollSets[1]->included);
  EXPECT_EQ(data.shooters[1]->rollSets[0]->rolls[0].further[2], 3);
  int32_t pro1 = 0, pro2 = 0, pro3 = 0;
  // Three rolls are those of the included morning set; Alice's other set is read and kept, but not
  // counted.
  EXPECT_EQ(CountProResults(alice, pro3, pro1, pro2), 3);
  EXPECT_EQ(std::vector<int32_t>({pro1, pro2, pro3}), std::vector<int32_t>({2, 1, 1}));
  // With a path the options are not taken.
  EXPECT_EQ(data.productVersion, 0);
  EXPECT_EQ(data.defaultShooterName, "New shooter");
}

TEST_F(RecorderFile, AnnouncedShootersWithoutABlockKeepADefaultName) {
  // The two blocks announce 0 roll sets, which is valid. They rename the first two shooters, and
  // the third keeps the name it was given while the others were still called \"New shooter\" and
  // \"New shooter 1\".
  const std::string text =
      "tossbook_v_1_0:\nstart_shooters: 3\nstart_shooter: 0\nshooter_name: A\nend_shooter:\n"
      "start_shooter: 0\nshooter_name: B\nend_shooter:\nend_shooters:\ntossbook_end:\n";
  ASSERT_TRUE(ReadRecorderFile(data, Write(text))) << data.errorText;
  ASSERT_EQ(data.shooters.size(), 3u);
  // All three were made (and named uniquely) at the start tag.
  EXPECT_EQ(data.shooters[2]->name, "New shooter 2");
  EXPECT_TRUE(data.shooters[2]->rollSets.empty());
}

TEST_F(RecorderFile, RollSetWithFewerRollsThanAnnouncedCountsOnlyThoseRead) {
  const std::string text =
      "tossbook_v_1_0:\nstart_shooters: 1\nstart_shooter: 1\nshooter_name: A\n"
      "start_rollset: 5\nrollset_included: 1\ndiceroll: 3 4 0 0 0\ndiceroll: 2 2 0 0 0\nend_rollset:\n"
      "end_shooter:\nend_shooters:\ntossbook_end:\n";
  ASSERT_TRUE(ReadRecorderFile(data, Write(text))) << data.errorText;
  int32_t pro1 = 0, pro2 = 0, pro3 = 0;
  // The end tag may come before the announced 5 rolls are there. Empty places kept for the other
  // three would show as a count of 5 here.
  EXPECT_EQ(CountProResults(*data.shooters[0], pro3, pro1, pro2), 2);
  EXPECT_EQ(pro1, 2);
}

// Works in a folder for one scope and goes back after it, also when an
// assertion ends the test early.
class WorkingFolder {
 public:
  // The old folder is noted in the initializer, before the body changes it. The current folder
  // belongs to the whole process, so leaving it changed would affect the tests that follow.
  explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(previous_); }
  // A copy would go back a second time when it is destroyed, possibly out of another folder set
  // since.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path previous_;
};

TEST_F(RecorderFile, WithoutAPathTheOptionsAreTakenAndAMissingFileGivesTheDefaultShooter) {
  {
    const WorkingFolder inTheFolder(folder.Path());
    // No file exists yet in the current folder or in the program folder, so the read succeeds with
    // one made-up shooter, who takes this name.
    data.defaultShooterName = "Practice";
    EXPECT_TRUE(ReadRecorderFile(data, std::nullopt, folder.Path() / "program"));
    ASSERT_EQ(data.shooters.size(), 1u);
    EXPECT_EQ(data.shooters[0]->name, "Practice");

    Write("tossbook_v_1_0:\nproduct_version: 3\nexport_separator: 59\ndefault_shooter_name: Me\n"
          "start_shooters: 0\nend_shooters:\ntossbook_end:\n");
    // The file is found through the current folder, so this read has to stay inside the scope. The
    // read takes the options as well: 59 is the character code of the semicolon.
    EXPECT_TRUE(ReadRecorderFile(data, std::nullopt)) << data.errorText;
  }
  // The shooter called Practice from the first read is gone: a read replaces the list and does not
  // add to it.
  EXPECT_TRUE(data.shooters.empty());
  EXPECT_EQ(data.productVersion, 3);
  EXPECT_EQ(data.exportSeparator, ';');
  EXPECT_EQ(data.defaultShooterName, "Me");
}

// Files written on Windows hold their texts in Windows-1252; UTF-8 texts
// stand as they are.
TEST_F(RecorderFile, TextsInTheWindowsCodePageAreReadAsSuch) {
  // Alone, the byte e9 is no valid UTF-8 and is read as the Windows-1252 é, and likewise 93, 94
  // and 80 as quotes and the euro sign. The pair c3 a9 is valid UTF-8 for é and stays. The literal
  // is split after a9 because the letter e would otherwise be read as a further hex digit.
  const std::string text =
      "tossbook_v_1_0:\nstart_shooters: 2\nstart_shooter: 1\nshooter_name: Jos\xe9\n"
      "shooter_notes: \x93steady\x94 \x80 5\nstart_rollset: 0\nrollset_notes: caf\xe9\nend_rollset:\n"
      "end_shooter:\nstart_shooter: 0\nshooter_name: Ren\xc3\xa9" "e\nend_shooter:\nend_shooters:\ntossbook_end:\n";
  ASSERT_TRUE(ReadRecorderFile(data, Write(text))) << data.errorText;
  ASSERT_EQ(data.shooters.size(), 2u);
  EXPECT_EQ(data.shooters[0]->name, "Jos\u00e9");
  EXPECT_EQ(data.shooters[0]->notes, "\u201csteady\u201d \u20ac 5");
  EXPECT_EQ(data.shooters[0]->rollSets[0]->notes, "caf\u00e9");
  EXPECT_EQ(data.shooters[1]->name, "Ren\u00e9e");
}

// A refused line is named by its number too: a recording holds many lines
// alike. Line 0 stands for an error of the whole file.
TEST_F(RecorderFile, RefusesDamagedFilesSayingWhyAndWhere) {
  const std::string head = "tossbook_v_1_0:\nstart_shooters: 1\nstart_shooter: 1\nshooter_name: A\nstart_rollset: 2\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"no end line", head + "diceroll: 2 3 0 0 0\n", 0, "Premature end of file"},
      {"wrong first line", "product_version: 1\n", 0, "Invalid Rolvane Tossbook file"},
      {"die above 6", head + "diceroll: 7 3 0 0 0\ntossbook_end:\n", 6,
       "A die is outside 1 to 6 in the line 'diceroll: 7 3"},
      {"die 0, after lines alike and an empty one", head + "diceroll: 3 4 0 0 0\n\ndiceroll: 3 0 0 0 0\ntossbook_end:\n",
       8, "A die is outside 1 to 6"},
      {"roll short of numbers", head + "diceroll: 3 4\ntossbook_end:\n", 6, "A roll is not five numbers"},
      {"more rolls than announced", head + "diceroll: 2 3 0 0 0\ndiceroll: 2 3 0 0 0\ndiceroll: 2 3 0 0 0\n", 8,
       "More rolls than the roll set announced"},
      {"more shooters than announced", "tossbook_v_1_0:\nstart_shooters: 1\nstart_shooter: 0\nstart_shooter: 0\n", 4,
       "More shooters than announced"},
      {"more roll sets than announced", head + "start_rollset: 1\nstart_rollset: 1\n", 6,
       "More roll sets than announced"},
      {"unknown tag", head + "dice: 1 2\n", 6, "unrecognized tag name: dice"},
      {"count beyond any recording", "tossbook_v_1_0:\nstart_shooters: 2000000000\n", 2, "Data out of range"},
      {"negative roll count", head + "start_rollset: -4\n", 6, "Data out of range"},
      {"roll before any roll set", "tossbook_v_1_0:\ndiceroll: 2 3 0 0 0\n", 2, "A roll outside a roll set"},
      {"date that is no date, in a file of CR LF lines", "tossbook_v_1_0:\r\nstart_shooters: 1\r\nstart_shooter: 1\r\n"
       "start_rollset: 2\r\nrollset_date: soon\r\n", 5, "A roll set date is not three numbers"},
  };
  for (const Case& c : cases) {
    data.errorText.clear();
    const fs::path path = Write(c.text);
    EXPECT_FALSE(ReadRecorderFile(data, path)) << c.what;
    EXPECT_NE(data.errorText.find(c.error), std::string::npos) << c.what << ": " << data.errorText;
    const std::string where = path.string() + ", line " + std::to_string(c.line) + ": ";
    if (c.line > 0) {
      EXPECT_TRUE(data.errorText.starts_with(where)) << c.what << ": " << data.errorText;
    } else {
      // An error of the whole file must not name a line at all, as there is none to point to.
      EXPECT_EQ(data.errorText.find(", line "), std::string::npos) << c.what << ": " << data.errorText;
    }
  }
}

// Start tags that announce the most each may, with few or no lines behind
// them: what is made must follow what is read.
std::string AnnouncingFile(int shooters, int rollSetsEach, int rollsInFirstSet) {
  std::ostringstream text;
  text << "tossbook_v_1_0:\nstart_shooters: " << kMaxTossbookShooters << "\n";
  // Each shooter takes one line and one more for each of its roll sets, after two lines at the
  // top; the limit test below relies on this count. No end tags are written, and the rolls go to
  // the first set of the first shooter.
  for (int i = 0; i < shooters; ++i) {
    text << "start_shooter: " << kMaxTossbookRollSets << "\n";
    for (int k = 0; k < rollSetsEach; ++k) {
      text << "start_rollset: " << kMaxTossbookRollsPerSet << "\n";
      if (i == 0 && k == 0) {
        for (int r = 0; r < rollsInFirstSet; ++r) text << "diceroll: 3 4 0 0 0\n";
      }
    }
  }
  text << "tossbook_end:\n";
  return text.str();
}

TEST_F(RecorderFile, AnnouncedCountsMakeNothingThatIsNotRead) {
  ASSERT_TRUE(ReadRecorderFile(data, Write(AnnouncingFile(1, 2, 3)))) << data.errorText;
  const RecShooter& shooter = *data.shooters[0];
  ASSERT_EQ(shooter.rollSets.size(), 2u);
  EXPECT_EQ(shooter.rollSets[0]->rolls.size(), 3u);
  // Room for the announced rolls is not taken ahead of them.
  EXPECT_LT(shooter.rollSets[0]->rolls.capacity(), 1000u);
  EXPECT_LT(shooter.rollSets[1]->rolls.capacity(), 1000u);
  // Shooters, unlike roll sets and rolls, are made when their number is announced, so this second
  // one exists although the file has no block for it.
  EXPECT_TRUE(data.shooters[1]->rollSets.empty());
}

#if !defined(__SANITIZE_ADDRESS__)
// Ends the process: 0 when the file was read, 1 when it was refused.
[[noreturn]] void ReadWithinOneGigabyte(const fs::path& path) {
  // The limit is 1 GiB of address space, not of memory used, so room that is merely reserved
  // counts too. It holds for the rest of the process, which is why this function may run in a
  // child process alone.
  const rlim_t limit = rlim_t{1} << 30;
  const rlimit addressSpace{limit, limit};
  setrlimit(RLIMIT_AS, &addressSpace);
  TossbookData read;
  std::exit(ReadRecorderFile(read, path) ? 0 : 1);
}
#endif

// Files of a few MB whose start tags, each within its bound, together
// announce billions of roll sets or rolls. Read under an address-space limit
// in a child process: they must be read (or refused) within it, never end
// the program.
TEST_F(RecorderFile, AnnouncingHugeTotalsIsReadWithinLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
  struct Case {
    const char* what;
    int shooters;
    int rollSetsEach;
  };
  // The first case multiplies roll sets over the shooters, the second rolls over the roll sets.
  // Neither contains a roll, and both stay within the default RecorderLimits, so they are expected
  // to be read, not refused.
  const Case cases[] = {
      {"every shooter announcing the most roll sets", kMaxTossbookShooters, 0},
      {"many roll sets announcing the most rolls", 1, kMaxTossbookRollSets},
  };
  for (const Case& c : cases) {
    const fs::path path = Write(AnnouncingFile(c.shooters, c.rollSetsEach, 0));
    // The exit code has to be 0. A failed allocation that ended the child by an uncaught exception
    // would end it with a signal and fail here, and the test program itself would go on.
    EXPECT_EXIT(ReadWithinOneGigabyte(path), ::testing::ExitedWithCode(0), "") << c.what;
  }
#endif
}

TEST_F(RecorderFile, TotalsPastTheLimitsAreRefusedNamingTheLine) {
  const RecorderLimits limits{2, 4};
  const std::string head = "tossbook_v_1_0:\nstart_shooters: 2\nstart_shooter: 2\nstart_rollset: 9\n";
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"roll sets", head + "start_shooter: 2\nstart_rollset: 0\nstart_rollset: 0\ntossbook_end:\n",
       ", line 7: More roll sets in the file than a recording holds in the line 'start_rollset: 0'"},
      {"rolls", head + "diceroll: 1 2 0 0 0\ndiceroll: 1 2 0 0 0\nstart_rollset: 9\ndiceroll: 1 2 0 0 0\n"
                       "diceroll: 1 2 0 0 0\ndiceroll: 6 6 0 0 0\ntossbook_end:\n",
       ", line 10: More rolls in the file than a recording holds in the line 'diceroll: 6 6 0 0 0'"},
  };
  for (const Case& c : cases) {
    const fs::path path = Write(c.text);
    EXPECT_FALSE(ReadRecorderFile(data, path, {}, limits)) << c.what;
    // Comparing the whole text also shows that the message of the case before was replaced and not
    // extended.
    EXPECT_EQ(data.errorText, path.string() + c.error) << c.what;
  }
  // At the limits the same files are read.
  EXPECT_TRUE(ReadRecorderFile(data, Write(head + "diceroll: 1 2 0 0 0\ntossbook_end:\n"), {}, limits))
      << data.errorText;
  // The real limits hold a recording of a lifetime but not a flood of sets.
  EXPECT_FALSE(ReadRecorderFile(data, Write(AnnouncingFile(3, 66667, 0))));
  EXPECT_TRUE(data.errorText.ends_with(
      ", line 200006: More roll sets in the file than a recording holds in the line 'start_rollset: 100000'"))
      << data.errorText;
}

TEST_F(RecorderFile, NamedFileThatIsMissingIsAnErrorNotAMadeUpShooter) {
  const fs::path missing = folder.Path() / kRecorderFileName;
  EXPECT_FALSE(ReadRecorderFile(data, missing));
  // Without a path the same missing file would have given one shooter of the default name.
  EXPECT_TRUE(data.shooters.empty());
  EXPECT_EQ(data.errorText, "Could not open options file: " + missing.string());
}

// A named pipe would hold the open until a writer came: named or found in
// the program folder, it ends the import at once, naming the file.
TEST_F(RecorderFile, NamedPipeIsRefusedAtOnce) {
  const NamedPipe pipe(folder.Path() / kRecorderFileName);
  const std::string refused = "Could not open options file: " + pipe.Path().string() + "\nThe file '" +
                              pipe.Path().string() + "' is not a regular file";
  // The value starts as true, so the checks for false prove that the reader came back with a
  // refusal.
  bool read = true;
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { read = ReadRecorderFile(data, pipe.Path()); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(data.errorText, refused);
  // The current folder is searched before the program folder. A file there would be read in place
  // of the pipe, and the second half would test nothing.
  ASSERT_FALSE(fs::exists(kRecorderFileName)) << "the current folder has its own recorder file";
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { read = ReadRecorderFile(data, std::nullopt, folder.Path()); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(data.errorText, refused);
}

class HandheldDatabase : public ::testing::Test {
 protected:
  fs::path Write(const std::vector<uint8_t>& bytes) { return folder.Write(kHandheldRollDatabaseName, bytes); }
  TempFolder folder;
};

TEST_F(HandheldDatabase, NamedPipeIsRefusedAtOnce) {
  const NamedPipe pipe(folder.Path() / kHandheldRollDatabaseName);
  std::optional<RecShooterList> read;
  std::string error;
  // Opening a pipe for reading waits until something opens it for writing, so the reader has to
  // find out what kind of file it is before it opens it in the usual way.
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { read = ReadHandheldRollDatabase(pipe.Path(), &error); }));
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(error, "The database could not be opened: " + pipe.Path().string());
}

TEST_F(HandheldDatabase, ReadsShootersAndTheirRollSets) {
  // Alice's two sets are stored with Bob's between them, so they have to be handed out by their
  // shooter index, keeping the stored order within one shooter.
  const auto path = Write(TossbookDatabase(
      {{"Alice", "steady"}, {"Bob", ""}},
      {{0, 1, {{2, 5}, {3, 3}, {1, 6}}, "first"}, {1, 1, {{4, 3}}, ""}, {0, 0, {{2, 2}}, "skipped"}}));
  std::string error;
  std::optional<RecShooterList> shooters = ReadHandheldRollDatabase(path, &error);
  ASSERT_TRUE(shooters) << error;
  ASSERT_EQ(shooters->size(), 2u);
  const RecShooter& alice = *(*shooters)[0];
  EXPECT_EQ(alice.name, "Alice");
  EXPECT_EQ(alice.notes, "steady");
  ASSERT_EQ(alice.rollSets.size(), 2u);
  const RecRollSet& first = *alice.rollSets[0];
  EXPECT_EQ(first.notes, "first");
  EXPECT_EQ((std::vector<int32_t>{first.year, first.month, first.day, first.hour, first.minute, first.second}),
            (std::vector<int32_t>{2026, 12, 17, 10, 30, 5}));
  EXPECT_FALSE(alice.rollSets[1]->included);
  EXPECT_EQ(alice.rollSets[1]->notes, "skipped");
  int32_t pro1 = 0, pro2 = 0, pro3 = 0;
  // The three rolls of the first set count 2, 1 and 1; the 2-2 of the set that is not included
  // would have made it 4 rolls.
  EXPECT_EQ(CountProResults(alice, pro3, pro1, pro2), 3);
  EXPECT_EQ(std::vector<int32_t>({pro1, pro2, pro3}), std::vector<int32_t>({2, 1, 1}));
  EXPECT_EQ((*shooters)[1]->rollSets[0]->rolls[0].die2, 3);
}

// The handheld keeps its texts in the Windows code page, as the desktop's
// files do; UTF-8 texts stand as they are.
TEST_F(HandheldDatabase, TextsInTheWindowsCodePageAreReadAsSuch) {
  std::optional<RecShooterList> shooters = ReadHandheldRollDatabase(Write(TossbookDatabase(
      {{"Andr\xe9", "\x93steady\x94 \x80 5"}, {"Ren\xc3\xa9" "e", ""}}, {{0, 1, {{2, 5}}, "caf\xe9"}})));
  ASSERT_TRUE(shooters);
  ASSERT_EQ(shooters->size(), 2u);
  EXPECT_EQ((*shooters)[0]->name, "Andr\u00e9");
  EXPECT_EQ((*shooters)[0]->notes, "\u201csteady\u201d \u20ac 5");
  EXPECT_EQ((*shooters)[0]->rollSets[0]->notes, "caf\u00e9");
  EXPECT_EQ((*shooters)[1]->name, "Ren\u00e9e");
}

TEST_F(HandheldDatabase, NoShootersAndNoRollSetsGiveAnEmptyList) {
  std::optional<RecShooterList> shooters = ReadHandheldRollDatabase(Write(TossbookDatabase({}, {})));
  // The optional has a value here: an empty database is a successful read, which callers have to
  // tell apart from a failure.
  ASSERT_TRUE(shooters);
  EXPECT_TRUE(shooters->empty());
}

TEST_F(HandheldDatabase, NameFillingItsWholeFieldIsCutTo99Characters) {
  // A name of 100 characters leaves no room for a closing zero in its field. The last character is
  // given up for it, and the notes checked below show that the next field is still read from its
  // own place.
  const std::string name(100, 'x');
  std::optional<RecShooterList> shooters =
      ReadHandheldRollDatabase(Write(TossbookDatabase({{name, "n"}}, {})));
  ASSERT_TRUE(shooters);
  EXPECT_EQ((*shooters)[0]->name, std::string(99, 'x'));
  EXPECT_EQ((*shooters)[0]->notes, "n");
}

TEST_F(HandheldDatabase, RefusesRecordsNoTossbookWritesNamingThem) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // With one shooter the valid index is 0, so 1 and -1 test both sides of it. Records and rolls
  // are named for a reader who counts from 1: the 7-1 at index 1 is called roll 2.
  const Case cases[] = {
      {"roll set of a shooter that is not there", TossbookDatabase({{"A", ""}}, {{1, 1, {{2, 3}}, ""}}),
       "Record 4 names a shooter"},
      {"negative shooter index", TossbookDatabase({{"A", ""}}, {{-1, 1, {{2, 3}}, ""}}), "Record 4 names a shooter"},
      {"die above 6", TossbookDatabase({{"A", ""}}, {{0, 1, {{2, 3}, {7, 1}}, ""}}),
       "Record 4: roll 2 has a die outside 1 to 6"},
      {"die 0", TossbookDatabase({{"A", ""}}, {{0, 1, {{0, 3}}, ""}}), "Record 4: roll 1 has a die"},
      {"no database at all", {'n', 'o', 'p', 'e'}, "could not be opened"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadHandheldRollDatabase(Write(c.bytes), &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // No error text is asked for here, so the reader has to manage without a place to write it.
  EXPECT_FALSE(ReadHandheldRollDatabase(folder.Path() / "missing.PDB"));
}

TEST_F(HandheldDatabase, RollSetWhoseNotesLackTheirZeroIsRefused) {
  std::vector<uint8_t> bytes = TossbookDatabase({{"A", ""}}, {{0, 1, {{2, 3}}, "x"}});
  // The record now ends right after the x. Reading the notes up to a zero would run past the end
  // of the record, so the reader has to look for the zero within it.
  bytes.pop_back();  // the last record's terminator
  EXPECT_FALSE(ReadHandheldRollDatabase(Write(bytes)));
}

}  // namespace
