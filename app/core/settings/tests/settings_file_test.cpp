/*
 * Drives the settings code through real files: it saves a filled setup, loads it into a second set
 * of options with its own simulation, and compares the two. Loads report failure through their
 * return value and LastError, so the failing cases compare that text, mostly whole. Two helpers
 * put chosen values into the options and the setup, and a third compares two setups field by
 * field. Files come either from Save or from text written by hand, which lets a test place one
 * faulty line where it wants it. A save or load without a path means the default file, which holds
 * more than a user's file does.
 */
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <set>
#include <unistd.h>

#include <datafile/data_file.h>

#include "settings/settings_tags.h"
#include "settings_fixture.h"
#include "../src/table_rule_fields.h"

namespace {

std::string SystemName(const BetSystem* system) { return system ? system->name : "<none>"; }

// Compares by value and by name, since a and b own different arrays. An ASSERT in here ends this
// helper only: the calling test is marked as failed but runs on. Every walkup in both setups needs
// a shooter and every system a module, because both are dereferenced without a null check.
void ExpectSameSetup(const SimSetup& a, const SimSetup& b) {
  EXPECT_EQ(a.num_rounds, b.num_rounds);
  EXPECT_EQ(a.rounds_type, b.rounds_type);
  EXPECT_EQ(a.sim_type, b.sim_type);
  EXPECT_EQ(a.output_type, b.output_type);
  EXPECT_EQ(a.debug_output, b.debug_output);
  EXPECT_EQ(a.random_sim, b.random_sim);
  EXPECT_EQ(a.random_seed, b.random_seed);
  EXPECT_EQ(a.ror_sessions, b.ror_sessions);
  EXPECT_EQ(a.ror_max_rounds, b.ror_max_rounds);
  EXPECT_EQ(a.ror_lower_limit, b.ror_lower_limit);
  EXPECT_EQ(a.ror_upper_limit, b.ror_upper_limit);
  // Both lists hold pointers to the rules in the same order, so entry i is the same rule on both
  // sides. The failure text takes the tag at kTableMin + i, which is right only while the list and
  // the tags keep one order.
  const auto rulesA = StoredTableRuleFields(a.tableRules);
  const auto rulesB = StoredTableRuleFields(b.tableRules);
  for (int i = 0; i < kStoredTableRuleCount; ++i)
    EXPECT_EQ(*rulesA[i], *rulesB[i]) << kSettingsTags[TagNumber(SettingsTag::kTableMin) + i];

  // The counts must match before the loop starts: it runs to a's count but indexes b's array as
  // well, and would read past the end of a shorter one.
  ASSERT_EQ(a.betSystemCount, b.betSystemCount);
  for (int i = 0; i < a.betSystemCount; ++i) {
    EXPECT_STREQ(a.betSystems[i].name, b.betSystems[i].name);
    EXPECT_STREQ(a.betSystems[i].module->name, b.betSystems[i].module->name);
    // The level lives in the module's instance data, not in the setup, so this shows that the
    // lines written by the module itself came back too.
    EXPECT_EQ(FakeLevel(a.betSystems[i]), FakeLevel(b.betSystems[i]));
  }
  ASSERT_EQ(a.shooterCount, b.shooterCount);
  for (int i = 0; i < a.shooterCount; ++i) {
    const Shooter& x = a.shooters[i];
    const Shooter& y = b.shooters[i];
    EXPECT_STREQ(x.shooter_name, y.shooter_name);
    EXPECT_EQ(SystemName(x.shooter_system), SystemName(y.shooter_system));
    EXPECT_EQ(x.shooter_throw_type, y.shooter_throw_type);
    // The Pro Test numbers are compared only for a shooter that throws that way, and the two SRR
    // numbers further down only for an SRR shooter. For other throw types a difference in them
    // goes unreported.
    if (x.shooter_throw_type == THROW_PRO_TEST) {
      EXPECT_EQ(x.proTest.shooter_k1_pass, y.proTest.shooter_k1_pass);
      EXPECT_EQ(x.proTest.shooter_k2_pass, y.proTest.shooter_k2_pass);
      EXPECT_EQ(x.proTest.shooter_k3_fail, y.proTest.shooter_k3_fail);
      EXPECT_EQ(x.proTest.shooter_k_num_rolls, y.proTest.shooter_k_num_rolls);
      EXPECT_EQ(x.proTest.shooter_k_conf, y.proTest.shooter_k_conf);
      EXPECT_EQ(x.proTest.shooter_use_k1, y.proTest.shooter_use_k1);
      EXPECT_EQ(x.proTest.shooter_use_k2, y.proTest.shooter_use_k2);
      EXPECT_EQ(x.proTest.shooter_use_k3, y.proTest.shooter_use_k3);
    }
    if (x.shooter_throw_type == THROW_SRR) {
      EXPECT_EQ(x.shooter_srr, y.shooter_srr);
      EXPECT_EQ(x.shooter_srr_max, y.shooter_srr_max);
    }
  }
  ASSERT_EQ(a.spotCount, b.spotCount);
  for (int p = 0; p < a.spotCount; ++p) {
    ASSERT_EQ(a.spots[p].walkupCount, b.spots[p].walkupCount);
    for (int w = 0; w < a.spots[p].walkupCount; ++w) {
      const Walkup& x = a.spots[p].walkups[w];
      const Walkup& y = b.spots[p].walkups[w];
      EXPECT_STREQ(x.walkup_shooter->shooter_name, y.walkup_shooter->shooter_name);
      // References must point into the loaded arrays, never elsewhere.
      EXPECT_GE(y.walkup_shooter, b.shooters);
      // Together with the check above, this gives the half-open range of the loaded array: with
      // two shooters, b.shooters and b.shooters + 1 pass and b.shooters + 2 fails. A pointer left
      // aiming into a's array would have the right name and still fail here.
      EXPECT_LT(y.walkup_shooter, b.shooters + b.shooterCount);
      EXPECT_EQ(x.walkup_freq, y.walkup_freq);
      EXPECT_EQ(x.walkup_duration, y.walkup_duration);
      EXPECT_EQ(x.walkup_bet_method, y.walkup_bet_method);
      // The alternate system counts only under this bet method; for other methods it is left
      // uncompared.
      if (x.walkup_bet_method == BET_METHOD_ALTERNATE) {
        EXPECT_EQ(SystemName(x.walkup_alt_system), SystemName(y.walkup_alt_system));
      }
    }
  }
}

// Picks values that show up a lost or swapped line. Call it on a setup with at least two shooters,
// because lastShooter becomes 1 and a load resets an index past the shooters to 0.
void ChangeEveryScalar(RolvaneOptions& options, SimSetup& setup) {
  // Larger than 32 bits can hold (4294967295 at most), as is ror_sessions below, so a writer or
  // reader that narrows the number is caught.
  setup.num_rounds = 123456789012LL;
  setup.rounds_type = ROUNDS_HANDS;
  setup.output_type = OUTPUT_HTML;
  setup.debug_output = DEBUG_ALL;
  setup.random_sim = 1;
  setup.random_seed = 65535;
  setup.ror_sessions = 5000000000LL;
  setup.ror_max_rounds = -1;
  setup.ror_lower_limit = 2500;
  setup.ror_upper_limit = 700;
  auto rules = StoredTableRuleFields(setup.tableRules);
  // Gives every rule a different number, 100, 101, 102 and so on, so two rules written under each
  // other's tags cannot pass as equal.
  for (int i = 0; i < kStoredTableRuleCount; ++i) *rules[i] = 100 + i;
  // The percent sign would be damaged if the text were ever used as a printf format, and '#' is
  // what separates lines in LoadCommandLine. In a file both must come back as plain characters.
  options.outputFile = "report 100% #1.htm";
  options.replaceFile = true;
  // Runs from -5 to 5, so negative numbers, zero and positive ones all occur; the dice sets below
  // run from 23 down to 16.
  for (int i = 0; i < 11; ++i) options.optReturn[i] = i - 5;
  for (int i = 0; i < 8; ++i) options.optDiceSets[i] = 23 - i;
  options.lastShooter = 1;
  options.lastBetSystem = 1;
  options.settingsFolder = "/tmp/100% saved";
  options.warnProTest = false;
  options.warnWizard = false;
  options.psolveNumRolls = 250;
  options.psolvePro1Passes = 90;
  options.psolveSolveAll = false;
  // This value and 33.5 are exact in binary and need few decimals, so their text gives back the
  // same double and the tests may compare with plain equality.
  options.rorcalcEarnings = -1.25;
  options.rorcalcSd = 33.5;
}

}  // namespace

// Saves to a named file, checks some of its text and then loads it into fresh options. The text is
// looked at directly because a writer and a reader that share a mistake would still agree with
// each other.
TEST_F(SettingsTest, UserFileRoundTripKeepsTheWholeSetup) {
  FillSampleSetup();
  ChangeEveryScalar(options, CurrentSetup());
  const std::filesystem::path path = folder_ / "mine.rvs";
  ASSERT_TRUE(options.Save(&path)) << options.LastError();

  const std::string text = ReadFile(path);
  // With a start position of 0, rfind can match only at the very beginning, so this tests that the
  // file starts with the version line.
  EXPECT_EQ(text.rfind("rolvane_v_1_0:\n", 0), 0u);
  // The sample names contain a literal "%d". Finding it unchanged shows that the name was written
  // as data and not expanded as a format.
  EXPECT_NE(text.find("bet_system_name: System 1 %d\n"), std::string::npos);
  EXPECT_NE(text.find("fake_level: 10\n"), std::string::npos);
  EXPECT_EQ(text.find("save_dir"), std::string::npos) << "default-file-only lines stay out of user files";

  // Loads into a simulation of its own. Reading back into the same options would prove little, as
  // values still in memory would look like loaded ones.
  NextStart next(*this);
  RolvaneOptions& loaded = next.options;
  ASSERT_TRUE(loaded.Load(&path)) << loaded.LastError();
  ExpectSameSetup(CurrentSetup(), next.Setup());
  EXPECT_EQ(loaded.outputFile, options.outputFile);
  EXPECT_EQ(loaded.replaceFile, options.replaceFile);
  EXPECT_EQ(loaded.optReturn, options.optReturn);
  EXPECT_EQ(loaded.optDiceSets, options.optDiceSets);
  EXPECT_EQ(loaded.lastShooter, 1);
  EXPECT_EQ(loaded.lastBetSystem, 1);
  // The saved options hold false here, so true can only be the default that SetDefaults left in
  // the new options, untouched by the load.
  EXPECT_TRUE(loaded.warnWizard) << "flags are stored in the default file only";
}

// Saves without a path and follows the result through the next start. The options checked at the
// end, such as the warning flags and the solver numbers, are the ones a user's file leaves out.
TEST_F(SettingsTest, DefaultFileIsScrambledAndKeepsTheProgramOptions) {
  FillSampleSetup();
  ChangeEveryScalar(options, CurrentSetup());
  ASSERT_TRUE(options.Save()) << options.LastError();
  std::filesystem::path written;
  options.GetSettingsPath(written);
  EXPECT_EQ(written, folder_ / "program" / kDefaultSettingsFileName) << "no Rolvane.dat here: the program folder's";
  const std::string text = ReadFile(written);
  ASSERT_FALSE(text.empty());
  std::istringstream lines(text);
  // getline removes the line ends, so each remaining character must be 0-9 or A-F. The cast
  // matters because isxdigit is undefined for a negative char; islower is reached only once the
  // character is known to be a hex digit.
  for (std::string line; std::getline(lines, line);)
    for (char c : line) ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(c)) << line;

  NextStart next(*this);
  RolvaneOptions& loaded = next.options;
  ASSERT_TRUE(loaded.Load()) << loaded.LastError();
  ExpectSameSetup(CurrentSetup(), next.Setup());
  EXPECT_EQ(loaded.settingsFolder, options.settingsFolder);
  EXPECT_FALSE(loaded.warnProTest);
  EXPECT_FALSE(loaded.warnWizard);
  // ChangeEveryScalar does not touch this flag, so it must still be true although the two flags
  // checked before it come back false.
  EXPECT_TRUE(loaded.warnFirstHelp);
  EXPECT_EQ(loaded.psolveNumRolls, 250);
  EXPECT_EQ(loaded.psolvePro1Passes, 90);
  EXPECT_FALSE(loaded.psolveSolveAll);
  EXPECT_EQ(loaded.rorcalcEarnings, -1.25);
  EXPECT_EQ(loaded.rorcalcSd, 33.5);
}

namespace {

// The numbers at the ends of every field's range, in the forms the writer
// gives them: negative numbers, "-0.000000", a decimal of 309 digits.
void SetEveryNumberToAnExtreme(RolvaneOptions& options, SimSetup& setup) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  setup.num_rounds = std::numeric_limits<int64_t>::max();
  // The magnitude of this number is one more than the largest positive int64_t, so a reader that
  // collects the digits first and applies the sign afterwards would overflow.
  setup.ror_sessions = std::numeric_limits<int64_t>::min();
  setup.ror_max_rounds = -1;
  setup.ror_lower_limit = kLowest;
  setup.ror_upper_limit = kHighest;
  setup.random_seed = 0;
  setup.random_sim = kLowest;
  setup.sim_type = SIM_RISK_OF_RUIN;
  setup.output_type = OUTPUT_NONE;
  auto rules = StoredTableRuleFields(setup.tableRules);
  // Cycles through three values: rules 0, 3, 6 get the lowest number, rules 1, 4, 7 the highest,
  // and rules 2, 5, 8 get -1.
  for (int i = 0; i < kStoredTableRuleCount; ++i) *rules[i] = i % 3 == 0 ? kLowest : i % 3 == 1 ? kHighest : -1;
  // Has to follow the loop, which may have put a negative number into this rule.
  setup.tableRules.vig_percent = kHighest;  // the one rule with a range: no negative percentage
  for (int i = 0; i < 11; ++i) options.optReturn[i] = i % 2 == 0 ? kLowest : kHighest;
  options.optDiceSets.fill(23);
  options.psolveNumRolls = kLowest;
  options.psolvePro1Passes = kHighest;
  options.tossbookWin = false;
  options.rorcalcEarnings = -0.0;
  options.rorcalcSd = std::numeric_limits<double>::max();
  Shooter& pro = setup.shooters[0];
  pro.proTest.shooter_k1_pass = kHighest;
  pro.proTest.shooter_k2_pass = kLowest;
  pro.proTest.shooter_k_num_rolls = kHighest;
  // The top of the accepted range: a load takes 70 to 99, or zero, and refuses a value such as 50.
  pro.proTest.shooter_k_conf = 99;
  Shooter& srr = setup.shooters[1];
  srr.shooter_srr = std::numeric_limits<double>::lowest();
  // The smallest step that six decimals can show. Anything below half of it would be written as
  // 0.000000 and come back as zero.
  srr.shooter_srr_max = 0.000001;
  Walkup& walkup = setup.spots[0].walkups[1];
  walkup.walkup_freq = kLowest;
  walkup.walkup_duration = kHighest;
}

}  // namespace

// Whatever the program holds, the file it writes reads back whole and
// without a warning: every number the writer prints is one the reader takes.
TEST_F(SettingsTest, WrittenFilesReadBackWithoutAWarning) {
  // The arrays must exist before the extremes are set, and both saves must come before any
  // comparison, so that the two files describe the same state.
  FillSampleSetup();
  SetEveryNumberToAnExtreme(options, CurrentSetup());
  const std::filesystem::path userFile = folder_ / "extremes.rvs";
  ASSERT_TRUE(options.Save(&userFile)) << options.LastError();
  ASSERT_TRUE(options.Save()) << options.LastError();
  std::filesystem::path defaultFile;
  ASSERT_TRUE(options.GetSettingsPath(defaultFile));

  // The default file holds every key a file may hold; only the commands,
  // which act instead of holding a value, are never written.
  std::set<int> written;
  DataFile lines;
  // Opened with the settings tags, so ReadTag returns an index into that table and the numbers
  // gathered here can be compared with SettingsTag values.
  ASSERT_TRUE(lines.OpenRead(defaultFile.c_str(), kSettingsTags));
  // Ends only when -2 comes back and the file is exhausted as well; a -2 in the middle of the file
  // lets the loop go on. Negative results are not tags and are left out of the set.
  for (int tag; (tag = lines.ReadTag()) != -2 || !lines.IsExhausted();)
    if (tag >= 0) written.insert(tag);
  lines.Close();
  for (int tag = 0; tag < TagNumber(SettingsTag::kCount); ++tag) {
    // These three are expected 0 times and all other tags once. Because written is a set, count
    // gives 1 however often a tag such as a shooter's name is repeated in the file.
    const bool command = tag == TagNumber(SettingsTag::kAutorun) || tag == TagNumber(SettingsTag::kAutorunRor) ||
                         tag == TagNumber(SettingsTag::kLoadFile);
    EXPECT_EQ(written.count(tag), command ? 0u : 1u) << kSettingsTags[tag];
  }

  // A null pointer stands for the default file. The cast is needed because both items of a braced
  // list must have the same type, and a bare nullptr has a type of its own.
  for (const std::filesystem::path* file : {&userFile, static_cast<const std::filesystem::path*>(nullptr)}) {
    SCOPED_TRACE(file ? "the user's file" : "the default file");
    // Made anew for each file, so values loaded from the first cannot stand in for something that
    // is absent from the second.
    NextStart next(*this);
    RolvaneOptions& loaded = next.options;
    EXPECT_TRUE(loaded.Load(file)) << loaded.LastError();
    EXPECT_TRUE(loaded.Warnings().empty()) << ::testing::PrintToString(loaded.Warnings());
    ExpectSameSetup(CurrentSetup(), next.Setup());
    // Checked against the constant as well as against the saved setup. Had the save itself changed
    // the number in memory, the two setups would agree with each other and still be wrong.
    EXPECT_EQ(next.Setup().spots[0].walkups[1].walkup_freq, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(loaded.optReturn, options.optReturn);
    EXPECT_EQ(loaded.optDiceSets, options.optDiceSets);
    // These values are in the default file only, so after loading the user's file they would still
    // be at their defaults and the comparison would fail.
    if (!file) {
      EXPECT_EQ(loaded.psolveNumRolls, options.psolveNumRolls);
      EXPECT_EQ(loaded.psolvePro1Passes, options.psolvePro1Passes);
      EXPECT_FALSE(loaded.tossbookWin);
      EXPECT_EQ(loaded.rorcalcEarnings, 0.0);
      // The comparison above cannot tell the two zeros apart, since -0.0 == 0.0 is true. Only the
      // sign bit shows that the minus was written and read.
      EXPECT_TRUE(std::signbit(loaded.rorcalcEarnings)) << "-0 stays -0";
      EXPECT_EQ(loaded.rorcalcSd, std::numeric_limits<double>::max());
    }
  }
}

// The fixture's folder is new and nothing has been saved, so Load without a path finds no default
// file and must still succeed. The same absence is an error once the caller names the file.
TEST_F(SettingsTest, MissingDefaultFileIsAFirstStartButANamedFileMustExist) {
  EXPECT_TRUE(options.Load());
  const std::filesystem::path missing = folder_ / "nowhere.rvs";
  EXPECT_FALSE(options.Load(&missing));
  EXPECT_EQ(options.LastError(), "Could not open options file: " + missing.string());
}

// A failed save says why, in the system's words, after the file it names.
TEST_F(SettingsTest, FailedSaveSaysWhyAndKeepsTheOldFile) {
  const std::filesystem::path path = folder_ / "keep.rvs";
  ASSERT_TRUE(options.Save(&path));
  const std::string before = ReadFile(path);
  // A directory in the way: the rename fails and nothing is lost.
  std::filesystem::create_directories(folder_ / "busy.rvs" / "child");
  const std::filesystem::path busy = folder_ / "busy.rvs";
  // The expected message is put together as failure, path, then the reason in brackets, for
  // instance "Could not replace output file: " followed by the path and " (Is a directory)".
  struct Case {
    std::filesystem::path file;
    const char* failure;
    const char* reason;
  };
  // Even the superuser may not make a file in /sys, so the read-only place
  // refuses whoever runs the test. Whether the system calls that "Permission
  // denied" or "Read-only file system" depends on how /sys is mounted, so the
  // expected reason is the one the system gives for the same attempt.
  const std::filesystem::path readOnly = "/sys/rolvane_save_" + std::to_string(::getpid()) + ".rvs";
  // O_EXCL together with O_CREAT asks for a new file only, and the process id in the name keeps
  // concurrent runs apart.
  const int probe = ::open(readOnly.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_EQ(probe, -1) << "a file could be made in /sys";
  // Copied into a string because strerror may reuse its buffer. The string must also outlive the
  // cases below, which keep only a pointer to its characters.
  const std::string readOnlyReason = std::strerror(errno);
  const Case cases[] = {
      {folder_ / "no such folder" / "x.rvs", "Could not open output file: ", "No such file or directory"},
      {readOnly, "Could not open output file: ", readOnlyReason.c_str()},
      {busy, "Could not replace output file: ", "Is a directory"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(options.Save(&c.file)) << c.file;
    EXPECT_EQ(options.LastError(), c.failure + c.file.string() + " (" + c.reason + ")");
    std::filesystem::path temporary = c.file;
    // += extends the file name itself, giving "busy.rvs.saving", where / would have named an entry
    // inside a folder. No such file may remain after a failed save.
    temporary += ".saving";
    EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
  }
  EXPECT_EQ(ReadFile(path), before);
}

// Saves once with working modules, then swaps in one whose save fails. The bytes from the first
// save must survive the second, so the old file may not be replaced until all systems have been
// written.
TEST_F(SettingsTest, ModuleThatCannotSaveAnInstanceFailsTheSaveAndKeepsTheOldFile) {
  FillSampleSetup();
  const std::filesystem::path path = folder_ / "systems.rvs";
  ASSERT_TRUE(options.Save(&path)) << options.LastError();
  const std::string before = ReadFile(path);
  BetModule refusing = MakeFakeModule("Refusing Module");
  // Returning 0 is how a module reports that it could not save; the callback is not called, so no
  // line of the instance is written either.
  refusing.InstSave = [](BetSystem*, void*, WriteLineCallback) -> int32_t { return 0; };
  BetSystem& system = CurrentSetup().betSystems[1];
  // Remembered so that it can be put back at the end: TearDown clears the systems after this
  // function's local module is gone.
  BetModule* own = system.module;
  system.module = &refusing;
  EXPECT_FALSE(options.Save(&path));
  EXPECT_EQ(options.LastError(), "Could not save bet system instance data");
  EXPECT_EQ(ReadFile(path), before);
  system.module = own;  // the local module must not outlive the test's settings
}

// One file and the message it must produce. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits. Nothing is added after body, so a case that should
// reach the end line carries "rolvane_end:" itself. The error is compared whole, not searched for.
struct LoadErrorCase {
  const char* name;
  const char* body;  // between the version line and the end line
  const char* error;
};

// Joins the fixture to the table of cases. Each case runs as a test of its own, with its own
// SetUp, folder and simulation, so a half-loaded setup does not reach the next one.
class SettingsLoadErrorTest : public SettingsTest, public ::testing::WithParamInterface<LoadErrorCase> {};

TEST_P(SettingsLoadErrorTest, FailsWithTheMessage) {
  const LoadErrorCase& c = GetParam();
  const std::filesystem::path path = folder_ / "bad.rvs";
  // Many bodies stop right after the faulty line. A load that accepted that line would run on to
  // the end of the text and report "Premature end of file" instead, so the expected message also
  // shows that the fault was found on the spot.
  WriteFile(path, std::string("rolvane_v_1_0:\n") + c.body);
  EXPECT_FALSE(options.Load(&path));
  EXPECT_EQ(options.LastError(), c.error);
}

// A complete block with one system named A, for tests that need a system to refer to. It must come
// before the shooters in a file, so that the name is known when a shooter uses it.
const char kOneSystem[] =
    "bet_systems_start: 1\nbet_system_start:\nbet_system_name: A\nbet_system_system_name: Fake Module\n"
    "bet_system_data:\nfake_level: 1\nfake_end:\nbet_system_end:\nbet_systems_end:\n";

// The count cases work by disagreement: "bet_systems_start: 2" followed by three systems is too
// many, followed by one too few. Names are compared without regard to case, so Press and press
// collide. The bounds in the range message are inclusive, so 0 is an accepted count and -1 is not.
INSTANTIATE_TEST_SUITE_P(
    Messages, SettingsLoadErrorTest,
    ::testing::Values(
        LoadErrorCase{"TooManySystems",
                      "bet_systems_start: 2\nbet_system_start:\nbet_system_end:\nbet_system_start:\nbet_system_end:\n"
                      "bet_system_start:\nbet_system_end:\nbet_systems_end:\nrolvane_end:\n",
                      "Number of bet systems is greater than the number specified: 2"},
        LoadErrorCase{"TooFewSystems", "bet_systems_start: 2\nbet_system_start:\nbet_system_end:\nbet_systems_end:\nrolvane_end:\n",
                      "Number of bet systems is less than the number specified: 2"},
        LoadErrorCase{"UnknownModule",
                      "bet_systems_start: 1\nbet_system_start:\nbet_system_system_name: Nothing\nbet_system_end:\nbet_systems_end:\n",
                      "bet system not recognized for bet instance: Nothing"},
        LoadErrorCase{"BadInstanceData",
                      "bet_systems_start: 1\nbet_system_start:\nbet_system_system_name: Fake Module\nbet_system_data:\nfake_other: 2\n",
                      "Could not load bet system instance data\nnot a fake line: 'fake_other: 2'"},
        // Found by name, the second would never be found.
        LoadErrorCase{"SystemsOfOneName",
                      "bet_systems_start: 2\nbet_system_start:\nbet_system_name: Press\nbet_system_end:\n"
                      "bet_system_start:\nbet_system_name: press\nbet_system_end:\nbet_systems_end:\nrolvane_end:\n",
                      "Two betting systems are named 'press': each needs a name of its own"},
        LoadErrorCase{"ShootersOfOneName",
                      "shooters_start: 2\nshooter_start:\nshooter_name: Shooter 1 - random\nshooter_end:\n"
                      "shooter_start:\nshooter_name: Shooter 1 - random\nshooter_end:\nshooters_end:\n"
                      "spots_start: 1\nspot_start: 2\nwalkup_start:\nwalkup_shooter: Shooter 1 - random\nwalkup_end:\n"
                      "walkup_start:\nwalkup_shooter: Shooter 1 - random\nwalkup_end:\nspot_end:\nspots_end:\n"
                      "rolvane_end:\n",
                      "Two shooters are named 'Shooter 1 - random': each needs a name of its own"},
        LoadErrorCase{"TooManyShooters", "shooters_start: 1\nshooter_start:\nshooter_end:\nshooter_start:\n",
                      "Number of shooters in the file is greater than the number specified: 1"},
        LoadErrorCase{"TooFewShooters", "shooters_start: 3\nshooter_start:\nshooter_end:\nshooters_end:\n",
                      "Number of shooters is less than the number specified: 3"},
        LoadErrorCase{"Confidence", "shooters_start: 1\nshooter_start:\nshooter_k_conf: 50\n",
                      "Pro Test confidence interval value must be between 70% and 99%, or zero: 50"},
        LoadErrorCase{"ShooterSystem", "shooters_start: 1\nshooter_start:\nshooter_system: Ghost\n",
                      "bet system not recognized for shooter: Ghost"},
        LoadErrorCase{"TooManySpots", "spots_start: 0\nspot_start: 0\n",
                      "Number of spots in the file is greater than the number specified: 0"},
        LoadErrorCase{"TooFewSpots", "spots_start: 2\nspot_start: 0\nspot_end:\nspots_end:\n",
                      "Number of spots in the file is less than the number specified: 2"},
        LoadErrorCase{"TooManyWalkups", "spots_start: 1\nspot_start: 0\nwalkup_start:\n",
                      "Number of walkups for spot in the file is greater than the number specified: 0"},
        LoadErrorCase{"TooFewWalkups", "spots_start: 1\nspot_start: 2\nspot_end:\n",
                      "Number of walkups is less than the number specified: 2"},
        LoadErrorCase{"WalkupShooter", "spots_start: 1\nspot_start: 1\nwalkup_start:\nwalkup_shooter: Nobody\n",
                      "Unknown shooter reference in walkup: Nobody"},
        LoadErrorCase{"WalkupAlternateSystem",
                      "shooters_start: 1\nshooter_start:\nshooter_name: Al\nshooter_end:\nshooters_end:\n"
                      "spots_start: 1\nspot_start: 1\nwalkup_start:\nwalkup_shooter: Al\nwalkup_bet_method: 2\n"
                      "walkup_alt_system: Ghost\n",
                      "bet system not recognized for walkup: Ghost"},
        LoadErrorCase{"UnknownTag", "no_such_key: 1\n", "unrecognized tag name: no_such_key"},
        LoadErrorCase{"PrematureEnd", "shooters_start: 1\n", "Premature end of file"},
        LoadErrorCase{"NegativeCount", "shooters_start: -1\n", "Data out of range [0, 1000] in the line 'shooters_start: -1'"}),
    [](const ::testing::TestParamInfo<LoadErrorCase>& info) { return std::string(info.param.name); });

// The message names the record and echoes only the start of the name.
TEST_F(SettingsTest, NameOf300CharactersIsRefused) {
  // Block ends with the key and a space, so the name can be appended directly; length is how many
  // characters it gets.
  struct Case {
    const char* block;
    const char* message;
    std::size_t length;
  };
  const Case cases[] = {
      {"shooters_start: 1\nshooter_start:\nshooter_name: ", "shooter name too long: ", 300},
      {"bet_systems_start: 1\nbet_system_start:\nbet_system_name: ", "system name too long: ", 100000},
  };
  for (const Case& c : cases) {
    const std::string name(c.length, 'n');
    const std::filesystem::path path = folder_ / "long.rvs";
    // The file ends after the long name, with no closing lines, so the refusal has to come from
    // the name itself.
    WriteFile(path, std::string("rolvane_v_1_0:\n") + c.block + name + "\n");
    EXPECT_FALSE(options.Load(&path));
    // Only 60 characters are echoed: a name of 300 or of 100000 letters gives the same 60 followed
    // by "...", which keeps the message short whatever the file holds.
    EXPECT_EQ(options.LastError(), c.message + name.substr(0, 60) + "...");
  }
}

// The two lines would be valid after a version line. Without it the load must refuse the file as a
// whole, naming its path, before it takes any value.
TEST_F(SettingsTest, FileWithoutVersionTagIsRefused) {
  const std::filesystem::path path = folder_ / "plain.txt";
  WriteFile(path, "num_rounds: 5\nrolvane_end:\n");
  EXPECT_FALSE(options.Load(&path));
  EXPECT_EQ(options.LastError(), "Invalid Rolvane file: " + path.string());
}

// One hand-written file gathers several reading rules: names match in any case, "<_null_>" means
// no system, and numbers placed before the first shooter are dropped. The checks below take them
// one at a time.
TEST_F(SettingsTest, ShooterFieldsFollowTheFileRules) {
  const std::filesystem::path path = folder_ / "shooters.rvs";
  WriteFile(path, std::string("rolvane_v_1_0:\n") + kOneSystem +
                      "last_shooter: 5\nshooters_start: 2\nshooter_k1_pass: 7\nshooter_srr: 2.5\n"
                      "shooter_start:\nshooter_name: Ann\nshooter_system: a\n"
                      "shooter_throw_type: 1\nshooter_k2_pass: -1\nshooter_k_conf: 0\nshooter_end:\n"
                      "shooter_start:\nshooter_name: Bob\nshooter_system: <_null_>\nshooter_k_conf: 95\nshooter_end:\n"
                      "shooters_end:\nspots_start: 1\nspot_start: 1\nwalkup_start:\nwalkup_shooter: ANN\nwalkup_end:\n"
                      "spot_end:\nspots_end:\nrolvane_end:\n");
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  const SimSetup& setup = CurrentSetup();
  EXPECT_EQ(options.lastShooter, 0) << "an index past the shooters falls back to the first";
  // Compares addresses, since the reference must aim into the loaded array. The file says "a"
  // while the system is named "A".
  EXPECT_EQ(setup.shooters[0].shooter_system, &setup.betSystems[0]);
  // The file gives -1 for this number. It is stored as 0 with its use flag off, while k1, which
  // has no line in Ann's block, keeps its flag on.
  EXPECT_EQ(setup.shooters[0].proTest.shooter_k2_pass, 0);
  EXPECT_EQ(setup.shooters[0].proTest.shooter_use_k2, 0);
  EXPECT_EQ(setup.shooters[0].proTest.shooter_use_k1, 1);
  EXPECT_EQ(setup.shooters[0].proTest.shooter_k_conf, 0);
  EXPECT_EQ(setup.shooters[1].shooter_system, nullptr);
  EXPECT_EQ(setup.shooters[1].proTest.shooter_k_conf, 95);
  // Values before the first shooter belong to none.
  EXPECT_EQ(setup.shooters[0].proTest.shooter_k1_pass, setup.shooters[1].proTest.shooter_k1_pass);
  EXPECT_EQ(setup.shooters[0].shooter_srr, setup.shooters[1].shooter_srr);
  EXPECT_EQ(setup.spots[0].walkups[0].walkup_shooter, &setup.shooters[0]);
}

// A system may have no module, and then there is nothing to call for its data. Both directions are
// covered: the save writes a marker in place of the module's name, and the load turns it back into
// a null pointer while keeping the system's own name.
TEST_F(SettingsTest, SystemWithoutModuleIsSavedAndReadWithoutCallingIt) {
  SimSetup& setup = CurrentSetup();
  setup.betSystems = AllocateBetSystems(1);
  setup.betSystemCount = 1;
  std::snprintf(setup.betSystems[0].name, RV_NAME_SIZE, "Orphan");
  const std::filesystem::path path = folder_ / "orphan.rvs";
  ASSERT_TRUE(options.Save(&path)) << options.LastError();
  EXPECT_NE(ReadFile(path).find("bet_system_system_name: <_NULL_>"), std::string::npos);
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  // CurrentSetup is asked again after the load, which has replaced the array that was filled
  // above.
  EXPECT_EQ(CurrentSetup().betSystems[0].module, nullptr);
  EXPECT_STREQ(CurrentSetup().betSystems[0].name, "Orphan");
}

// Reads a system whose block creates an instance and then makes it obsolete. The global count of
// living instances shows whether the first one was released.
TEST_F(SettingsTest, RepeatedModuleOrDataLinesLeaveNoInstanceBehind) {
  // The counter is shared by the whole process, so the test compares with its value at the start
  // and does not assume zero.
  const int aliveBefore = g_fakeInstancesAlive;
  // Left open on purpose: there is no "bet_system_end:" yet, so the lines of each case fall inside
  // the same system.
  const std::string system =
      "bet_system_start:\nbet_system_name: Twice\nbet_system_system_name: Fake Module\n"
      "bet_system_data:\nfake_level: 1\nfake_end:\n";
  // With the data given twice, level 2 replaces level 1. With another module named and no data
  // after it, the old level must be gone, which FakeLevel reports as -1.
  const struct {
    const char* what;
    std::string rest;  // lines after the first instance was read
    int level;
  } cases[] = {
      {"data read twice", "bet_system_data:\nfake_level: 2\nfake_end:\n", 2},
      {"module named again", "bet_system_system_name: Other Module\n", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = folder_ / "twice.rvs";
    WriteFile(path, "rolvane_v_1_0:\nbet_systems_start: 1\n" + system + c.rest +
                        "bet_system_end:\nbet_systems_end:\nrolvane_end:\n");
    ASSERT_TRUE(options.Load(&path)) << options.LastError();
    EXPECT_EQ(FakeLevel(CurrentSetup().betSystems[0]), c.level);
    options.Clear(sim, false);
    // An instance whose pointer was overwritten without being freed could not be reached by Clear,
    // and the count would stay one too high.
    EXPECT_EQ(g_fakeInstancesAlive, aliveBefore);
  }
}

TEST_F(SettingsTest, LoadFileChainsAreBoundedAndMissingFilesFail) {
  // A file that loads itself would go on without end, so the load must give up at some depth. Only
  // part of the message is checked, which leaves the exact limit free to change.
  const std::filesystem::path self = folder_ / "self.rvs";
  WriteFile(self, "rolvane_v_1_0:\nload_file: " + self.string() + "\nrolvane_end:\n");
  EXPECT_FALSE(options.Load(&self));
  EXPECT_NE(options.LastError().find("too deeply"), std::string::npos) << options.LastError();

  const std::filesystem::path outer = folder_ / "outer.rvs";
  WriteFile(outer, "rolvane_v_1_0:\nload_file: " + (folder_ / "gone.rvs").string() + "\nrolvane_end:\n");
  EXPECT_FALSE(options.Load(&outer));
  // The message names the inner file, the one that is absent, and not the outer file that asked
  // for it.
  EXPECT_EQ(options.LastError(), "Could not open options file: " + (folder_ / "gone.rvs").string());
}

// Replaces one array at a time while the others stay. Shooters and walkups hold pointers into
// those arrays, so after each load they must be aimed again by name, or set to null when the name
// is gone.
TEST_F(SettingsTest, ReloadingOneBlockReaimsReferencesIntoTheNewArrays) {
  FillSampleSetup();
  // Only the betting systems come again, in another order and without one.
  ASSERT_TRUE(options.LoadCommandLine(
      "bet_systems_start: 1#bet_system_start:#bet_system_name: System 2 %d#bet_system_system_name: Other Module"
      "#bet_system_data:#fake_level: 7#fake_end:#bet_system_end:#bet_systems_end:"))
      << options.LastError();
  // Refers to the setup inside the simulation, which stays in place while its arrays are replaced,
  // so it can still be read after the second load.
  const SimSetup& setup = CurrentSetup();
  ASSERT_EQ(setup.betSystemCount, 1);
  EXPECT_EQ(setup.shooters[0].shooter_system, nullptr) << "System 1 is gone";
  // System 2 moved from index 1 to index 0. A reference kept by index or by old address would now
  // point outside the new array, so the name has to decide.
  EXPECT_EQ(setup.shooters[1].shooter_system, &setup.betSystems[0]);
  EXPECT_EQ(setup.spots[0].walkups[1].walkup_alt_system, &setup.betSystems[0]);

  // Now the shooters alone: walkups follow them by name.
  ASSERT_TRUE(options.LoadCommandLine("shooters_start: 1#shooter_start:#shooter_name: srr SHOOTER#shooter_end:#shooters_end:"))
      << options.LastError();
  // The SRR shooter was at index 1 and is now the only one, at index 0. It is found although the
  // command line writes its name in different case.
  EXPECT_EQ(setup.spots[0].walkups[1].walkup_shooter, &setup.shooters[0]);
  EXPECT_EQ(setup.spots[0].walkups[0].walkup_shooter, nullptr) << "Pro shooter is gone";
}
