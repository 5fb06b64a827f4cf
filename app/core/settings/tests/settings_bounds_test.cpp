// Damaged and hostile settings files: one bad value costs only that value,
// counts and lines are bounded before anything is sized by them, and the
// messages name what was wrong without echoing a whole huge value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings_fixture.h"

namespace {

// One bad line and the exact warning it must cause. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits. The line may hold several lines joined by \n
// when the value is only valid inside a shooter or walkup block.
struct RefusedValueCase {
  const char* name;
  const char* line;
  const char* warning;
};

// Joins the settings fixture with the parameter interface, so each case runs as a test of its own
// with a fresh fixture.
class RefusedValueTest : public SettingsTest, public ::testing::WithParamInterface<RefusedValueCase> {};

// The bad value falls back to its default, the lines after it still count,
// and the warning names the line and the range.
TEST_P(RefusedValueTest, DefaultIsUsedAndTheRestOfTheFileIsRead) {
  const RefusedValueCase& c = GetParam();
  SimSetup& setup = CurrentSetup();
  // These values differ from the defaults, so a warning that quoted the value in memory would be
  // caught: vig_percent is 4 here, while its warning has to name 5.
  setup.output_type = OUTPUT_HTML;
  setup.num_rounds = 777;
  setup.tableRules.vig_percent = 4;
  setup.tableRules.table_min = 15;
  setup.random_seed = 99;
  const std::filesystem::path path = folder_ / "bad-value.rvs";
  // The table_max line stands after the bad one, so reading 500 from it proves that the reader
  // went on.
  WriteFile(path, std::string("rolvane_v_1_0:\n") + c.line + "\ntable_max: 500\nrolvane_end:\n");
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  EXPECT_EQ(setup.tableRules.table_max, 500);
  // Asserted rather than expected, because the next line indexes the first warning. Exactly one is
  // allowed, so a bad value must not upset the lines around it.
  ASSERT_EQ(options.Warnings().size(), 1u);
  EXPECT_EQ(options.Warnings()[0], c.warning);
  // A refused value is a warning and not an error: the load succeeds and leaves no error text.
  EXPECT_EQ(options.LastError(), "");
}

// The cases fall into two groups. Whole values outside the range name that range: 3000000000 does
// not fit the 32-bit table_min, whose limit is 2147483647, and 0x1p+1024 is 2 to the power 1024,
// just past the largest double. Text that is not wholly a number gets the other message: a parser
// that stops at the first odd character would take 1e6 as 1 and 12abc as 12. The word nan falls
// into either group, depending on whether its field is a decimal or an integer. Walkup cases
// define shooter Al first, because the walkup refers to him by name.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValueTest,
    ::testing::Values(
        RefusedValueCase{"OutputType", "output_type: 3",
                         "Data out of range [0, 2] in the line 'output_type: 3'; the default 0 is used"},
        RefusedValueCase{"NegativeRounds", "num_rounds: -5",
                         "Data out of range [0, 9223372036854775807] in the line 'num_rounds: -5'; the default 10000000 "
                         "is used"},
        RefusedValueCase{"NegativeVig", "vig_percent: -1",
                         "Data out of range [0, 2147483647] in the line 'vig_percent: -1'; the default 5 is used"},
        RefusedValueCase{"RoundsTypeIndex", "rounds_type: 7",
                         "Data out of range [0, 2] in the line 'rounds_type: 7'; the default 0 is used"},
        RefusedValueCase{"OrientationIndex", "come_out_left: 24",
                         "Data out of range [0, 23] in the line 'come_out_left: 24'; the default 0 is used"},
        RefusedValueCase{"ThrowTypeIndex",
                         "shooters_start: 1\nshooter_start:\nshooter_throw_type: 3\nshooter_end:\nshooters_end:",
                         "Data out of range [0, 2] in the line 'shooter_throw_type: 3'; the default 0 is used"},
        RefusedValueCase{"BetMethodIndex",
                         "shooters_start: 1\nshooter_start:\nshooter_name: Al\nshooter_end:\nshooters_end:\n"
                         "spots_start: 1\nspot_start: 1\nwalkup_start:\nwalkup_shooter: Al\nwalkup_bet_method: 3\n"
                         "walkup_end:\nspot_end:\nspots_end:",
                         "Data out of range [0, 2] in the line 'walkup_bet_method: 3'; the default 1 is used"},
        RefusedValueCase{"TooLargeForItsField", "table_min: 3000000000",
                         "Data out of range [-2147483648, 2147483647] in the line 'table_min: 3000000000'; the "
                         "default 30 is used"},
        RefusedValueCase{"SeedTooLarge", "random_seed: 70000",
                         "Data out of range [0, 65535] in the line 'random_seed: 70000'; the default 12345 is used"},
        // Decimals have no range, but must be finite numbers.
        RefusedValueCase{"EarningsNotANumber", "rorcalc_earnings: nan",
                         "Data out of range (not a finite number) in the line 'rorcalc_earnings: nan'; the default "
                         "0 is used"},
        RefusedValueCase{"DeviationInfinite", "rorcalc_sd: -inf",
                         "Data out of range (not a finite number) in the line 'rorcalc_sd: -inf'; the default "
                         "0 is used"},
        RefusedValueCase{"SrrInfinite", "shooters_start: 1\nshooter_start:\nshooter_srr: inf\nshooter_end:\nshooters_end:",
                         "Data out of range (not a finite number) in the line 'shooter_srr: inf'; the default "
                         "6 is used"},
        RefusedValueCase{"SrrMaxBeyondADouble",
                         "shooters_start: 1\nshooter_start:\nshooter_srr_max: 1e400\nshooter_end:\nshooters_end:",
                         "Data out of range (not a finite number) in the line 'shooter_srr_max: 1e400'; the default "
                         "6 is used"},
        RefusedValueCase{"SrrMaxBelowADouble",
                         "shooters_start: 1\nshooter_start:\nshooter_srr_max: -1e400\nshooter_end:\nshooters_end:",
                         "Data out of range (not a finite number) in the line 'shooter_srr_max: -1e400'; the default "
                         "6 is used"},
        RefusedValueCase{"SrrMaxHexadecimalBeyondADouble",
                         "shooters_start: 1\nshooter_start:\nshooter_srr_max: 0x1p+1024\nshooter_end:\nshooters_end:",
                         "Data out of range (not a finite number) in the line 'shooter_srr_max: 0x1p+1024'; the "
                         "default 6 is used"},
        // A value that is not wholly a number is not read as the number it
        // starts with.
        RefusedValueCase{"ExponentInAnIntegerField", "num_rounds: 1e6",
                         "Data not an integer (digits only) in the line 'num_rounds: 1e6'; the default 10000000 is "
                         "used"},
        RefusedValueCase{"LettersAfterTheNumber", "table_min: 12abc",
                         "Data not an integer (digits only) in the line 'table_min: 12abc'; the default 30 is used"},
        RefusedValueCase{"DecimalCommaInAnIntegerField", "table_min: 1,5",
                         "Data not an integer (digits only) in the line 'table_min: 1,5'; the default 30 is used"},
        RefusedValueCase{"CommentAfterTheNumber", "random_seed: 77 # my seed",
                         "Data not an integer (digits only) in the line 'random_seed: 77 # my seed'; the default "
                         "12345 is used"},
        RefusedValueCase{"NanInAnIntegerField", "vig_percent: nan",
                         "Data not an integer (digits only) in the line 'vig_percent: nan'; the default 5 is used"},
        RefusedValueCase{"EmptyIntegerField", "output_type:",
                         "Data not an integer (digits only) in the line 'output_type:'; the default 0 is used"},
        RefusedValueCase{"BlankIntegerField", "num_rounds: \t ",
                         "Data not an integer (digits only) in the line 'num_rounds: \t '; the default 10000000 is "
                         "used"},
        RefusedValueCase{"SignWithoutDigits", "table_min: -",
                         "Data not an integer (digits only) in the line 'table_min: -'; the default 30 is used"},
        RefusedValueCase{"FlagInWords", "replace_file: yes",
                         "Data not an integer (digits only) in the line 'replace_file: yes'; the default 0 is used"},
        RefusedValueCase{"WalkupValueWithAUnit",
                         "shooters_start: 1\nshooter_start:\nshooter_name: Al\nshooter_end:\nshooters_end:\n"
                         "spots_start: 1\nspot_start: 1\nwalkup_start:\nwalkup_shooter: Al\nwalkup_freq: 3 rolls\n"
                         "walkup_end:\nspot_end:\nspots_end:",
                         "Data not an integer (digits only) in the line 'walkup_freq: 3 rolls'; the default 1 is "
                         "used"},
        RefusedValueCase{"ShooterCountWithLetters",
                         "shooters_start: 1\nshooter_start:\nshooter_k_num_rolls: 100x\nshooter_end:\nshooters_end:",
                         "Data not an integer (digits only) in the line 'shooter_k_num_rolls: 100x'; the default 0 "
                         "is used"},
        RefusedValueCase{"LettersAfterADecimal", "rorcalc_sd: 1.5x",
                         "Data not a number in the line 'rorcalc_sd: 1.5x'; the default 0 is used"},
        RefusedValueCase{"DecimalComma",
                         "shooters_start: 1\nshooter_start:\nshooter_srr: 6,5\nshooter_end:\nshooters_end:",
                         "Data not a number in the line 'shooter_srr: 6,5'; the default 6 is used"},
        RefusedValueCase{"EmptyDecimal", "rorcalc_earnings:",
                         "Data not a number in the line 'rorcalc_earnings:'; the default 0 is used"}),
    [](const ::testing::TestParamInfo<RefusedValueCase>& info) { return std::string(info.param.name); });

// Blanks around a number are no part of its value; a sign, a hexadecimal
// decimal and a decimal with an exponent are numbers as a whole.
TEST_F(SettingsTest, WholeNumbersWithBlanksAroundThemAreRead) {
  const std::filesystem::path path = folder_ / "blanks.rvs";
  // Each line tries one permitted form: blanks and tabs on either side, a plus sign, a negative
  // zero, an exponent in a decimal field and a hexadecimal decimal. Here -1e2 is -100, and 0x1p+3
  // is 1 times 2 to the power 3, so 8.
  WriteFile(path,
            "rolvane_v_1_0:\nnum_rounds:  42 \t\ntable_min: +25\ntable_max: -0\nreplace_file: 1 \n"
            "rorcalc_sd: \t2.5 \nrorcalc_earnings: -1e2\nlast_shooter: 0\n"
            "shooters_start: 1\nshooter_start:\nshooter_srr: 0x1p+3 \nshooter_end:\nshooters_end:\nrolvane_end:\n");
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  // The values alone would not prove acceptance, since a refused one could fall back to an equal
  // default. An empty warning list does.
  EXPECT_TRUE(options.Warnings().empty()) << ::testing::PrintToString(options.Warnings());
  EXPECT_EQ(CurrentSetup().num_rounds, 42);
  EXPECT_EQ(CurrentSetup().tableRules.table_min, 25);
  EXPECT_EQ(CurrentSetup().tableRules.table_max, 0);
  EXPECT_TRUE(options.replaceFile);
  EXPECT_EQ(options.rorcalcSd, 2.5);
  EXPECT_EQ(options.rorcalcEarnings, -100.0);
  EXPECT_EQ(CurrentSetup().shooters[0].shooter_srr, 8.0);
}

// Settings files, the files they load, the default file and the command line
// share one reader: "num_rounds: 1e6" runs the default number of rounds with
// a warning from each of them, never one round without a word.
TEST_F(SettingsTest, ValueThatIsNotWhollyANumberIsRefusedFromEverySource) {
  // The same line and the same warning serve all four sources, so a source with a parser of its
  // own would show up as a difference.
  const std::string line = "num_rounds: 1e6";
  const std::string warning =
      "Data not an integer (digits only) in the line 'num_rounds: 1e6'; the default 10000000 is used";
  const std::filesystem::path own = folder_ / "own.rvs";
  const std::filesystem::path outer = folder_ / "outer.rvs";
  WriteFile(own, "rolvane_v_1_0:\n" + line + "\nrolvane_end:\n");
  WriteFile(outer, "rolvane_v_1_0:\nload_file: own.rvs\nrolvane_end:\n");
  // Pairs a label for the failure message with a load to run later. The loads capture local
  // variables by reference, which is fine because they run before the test returns.
  struct Source {
    const char* name;
    std::function<bool()> load;
  };
  const Source sources[] = {
      {"a settings file", [&] { return options.Load(&own); }},
      {"a file that load_file names", [&] { return options.Load(&outer); }},
      {"the default file",
       [&] {
         // Written only when its turn comes, so the sources before it run without this default
         // file. Load without a path then has to find it.
         WriteFile(folder_ / kDefaultSettingsFileName, "rolvane_v_1_0:\n" + line + "\nrolvane_end:\n");
         return options.Load();
       }},
      {"the command line", [&] { return options.LoadCommandLine(line + "#autorun:"); }},
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    // 777 is neither the default nor the 1 that a partial read of 1e6 would give, so each possible
    // mistake leaves a different number. It is set again for each source, because the one before
    // has already stored the default.
    CurrentSetup().num_rounds = 777;
    ASSERT_TRUE(source.load()) << options.LastError();
    EXPECT_EQ(CurrentSetup().num_rounds, 10000000);
    // The whole list is compared. That shows that warnings of the previous source are gone, and
    // that a warning raised inside a nested file reaches the outer load once, neither lost nor
    // doubled.
    EXPECT_EQ(options.Warnings(), std::vector<std::string>{warning});
  }
}

// A decimal that is no finite number takes the new shooter's value; finite
// ones, however far from what a run would use, are read as written, and a
// value too small for a double reads as zero.
TEST_F(SettingsTest, DecimalsAreReadAsWrittenUnlessTheyAreNoFiniteNumber) {
  // Lists what both decimals must hold after the load, including the one that the lines leave out,
  // which keeps the new shooter's 6.
  struct Case {
    const char* line;
    double srr;
    double srrMax;
    std::size_t warnings;
  };
  // The two ends of the double range are treated differently. 1e400 overflows to infinity and is
  // refused with a warning, so 6 is used. 1e-400 underflows to 0, which is finite, so it is
  // accepted silently. 5000 shows that decimals have no upper limit of their own.
  const Case cases[] = {
      {"shooter_srr_max: 1e400", 6.0, 6.0, 1},
      {"shooter_srr: nan", 6.0, 6.0, 1},
      {"shooter_srr: 0.5\nshooter_srr_max: 5000", 0.5, 5000.0, 0},
      {"shooter_srr: 1e-400\nshooter_srr_max: 0x1p+3", 0.0, 8.0, 0},
  };
  const std::filesystem::path path = folder_ / "decimals.rvs";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Throw type 2 is THROW_SRR, the top of its permitted range, so it adds no warning to the
    // number counted below. The same path is overwritten for each case.
    WriteFile(path, std::string("rolvane_v_1_0:\nshooters_start: 1\nshooter_start:\nshooter_throw_type: 2\n") +
                        c.line + "\nshooter_end:\nshooters_end:\nrolvane_end:\n");
    ASSERT_TRUE(options.Load(&path)) << options.LastError();
    // Stops the test before the lines below index a shooter that was not loaded.
    ASSERT_EQ(CurrentSetup().shooterCount, 1);
    EXPECT_EQ(CurrentSetup().shooters[0].shooter_srr, c.srr);
    EXPECT_EQ(CurrentSetup().shooters[0].shooter_srr_max, c.srrMax);
    EXPECT_EQ(options.Warnings().size(), c.warnings);
  }
}

TEST_F(SettingsTest, RefusedValueTakesTheDefaultNotTheEarlierValue) {
  // Sets a value other than the default first. If the reader merely skipped the bad line,
  // OUTPUT_HTML would survive and the check after the load would fail.
  CurrentSetup().output_type = OUTPUT_HTML;
  const std::filesystem::path path = folder_ / "bad-type.rvs";
  WriteFile(path, "rolvane_v_1_0:\noutput_type: 3\nrolvane_end:\n");
  ASSERT_TRUE(options.Load(&path));
  EXPECT_EQ(CurrentSetup().output_type, OUTPUT_TEXT);
  // The next load starts without the old warnings.
  WriteFile(path, "rolvane_v_1_0:\nrolvane_end:\n");
  // This file has no bad value, so a warning found now could only be left over from the load
  // before.
  ASSERT_TRUE(options.Load(&path));
  EXPECT_TRUE(options.Warnings().empty());
}

TEST_F(SettingsTest, HugeCountsAreRefusedBeforeAnythingIsAllocated) {
  // 1001 is the first count past the limit of 1000, and the other two lie far beyond it.
  for (const char* line : {"shooters_start: 99999", "bet_systems_start: 5000", "spots_start: 1001"}) {
    const std::filesystem::path path = folder_ / "count.rvs";
    // The file stops right after the count, with no records and no end line. The expected message
    // can therefore only come from checking the count itself, before the reader looks for the
    // first record.
    WriteFile(path, std::string("rolvane_v_1_0:\n") + line + "\n");
    EXPECT_FALSE(options.Load(&path)) << line;
    // Unlike the warnings for single values, this message names no default. A wrong count cannot
    // be replaced, because the records after it would no longer match, so the load fails.
    EXPECT_EQ(options.LastError(), std::string("Data out of range [0, 1000] in the line '") + line + "'");
  }
  const std::filesystem::path path = folder_ / "walkups.rvs";
  // The number on spot_start is the count of walkups in that spot. It is a second, nested count
  // and has the same limit as the outer ones.
  WriteFile(path, "rolvane_v_1_0:\nspots_start: 1\nspot_start: 2000000\n");
  EXPECT_FALSE(options.Load(&path));
  EXPECT_EQ(options.LastError(), "Data out of range [0, 1000] in the line 'spot_start: 2000000'");
}

TEST_F(SettingsTest, ByteOrderMarkAtTheStartIsAccepted) {
  const std::filesystem::path path = folder_ / "bom.rvs";
  // The three bytes EF BB BF come before the version line and must not become part of its tag, nor
  // may the carriage returns become part of a value. The escape \xBF ends where it does because r
  // is no hexadecimal digit; a letter from a to f there would be taken into it.
  WriteFile(path, "\xEF\xBB\xBFrolvane_v_1_0:\r\nnum_rounds: 4242\r\nrolvane_end:\r\n");
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 4242);
}

TEST_F(SettingsTest, SelectionsAreCheckedAfterTheWholeFile) {
  // Two shooters make 0 and 1 the valid selections. There is no bet system block, so no bet system
  // can be selected by number.
  const std::string shooters =
      "shooters_start: 2\nshooter_start:\nshooter_name: A\nshooter_end:\nshooter_start:\nshooter_name: B\n"
      "shooter_end:\nshooters_end:\n";
  const std::filesystem::path path = folder_ / "selections.rvs";
  WriteFile(path, "rolvane_v_1_0:\n" + shooters + "last_shooter: 5\nlast_bet_system: 3\nrolvane_end:\n");
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  // 5 lies past the two shooters and 3 past an empty list. Both go back to 0 and the load still
  // succeeds.
  EXPECT_EQ(options.lastShooter, 0);
  EXPECT_EQ(options.lastBetSystem, 0);
  // A selection inside its block stays, wherever its line stands.
  WriteFile(path, "rolvane_v_1_0:\nlast_shooter: 1\n" + shooters + "rolvane_end:\n");
  // Here the selection comes before the shooters it refers to. A check made while reading that
  // line would not yet know of two shooters and could wrongly reset the 1.
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  EXPECT_EQ(options.lastShooter, 1);
}

TEST_F(SettingsTest, EndlessLineInANestedFileFailsNamingTheLine) {
  const std::filesystem::path nested = folder_ / "long.rvs";
  // One byte more than the 1048576 allowed, with no line end, so this is the shortest line that
  // has to be refused.
  WriteFile(nested, std::string(1048577, 'x'));
  const std::filesystem::path path = folder_ / "outer.rvs";
  WriteFile(path, "rolvane_v_1_0:\nload_file: long.rvs\nrolvane_end:\n");
  EXPECT_FALSE(options.Load(&path));
  EXPECT_EQ(options.LastError(), "Invalid Rolvane file: " + nested.string() + "\nLine 1 is longer than 1048576 bytes");
  // A device whose line would never end is not read at all.
  WriteFile(path, "rolvane_v_1_0:\nload_file: /dev/zero\nrolvane_end:\n");
  // The path is absolute, so it is used as it stands and not joined to the folder of outer.rvs.
  // The refusal depends on the kind of file and comes before any reading, which would otherwise
  // deliver zero bytes without ever reaching a line end.
  EXPECT_FALSE(options.Load(&path));
  EXPECT_EQ(options.LastError(),
            "Could not open options file: /dev/zero\nThe file '/dev/zero' is not a regular file");
}

TEST_F(SettingsTest, LoadFileIsTakenFromTheFolderOfTheFileThatNamesIt) {
  // Two files named parts/rounds.rvs are set up, one below setups with 31337 rounds and one
  // outside it with 1. The number of rounds after the load tells which of them was read.
  std::filesystem::create_directories(folder_ / "setups" / "parts");
  WriteFile(folder_ / "setups" / "parts" / "rounds.rvs", "rolvane_v_1_0:\nnum_rounds: 31337\nrolvane_end:\n");
  WriteFile(folder_ / "setups" / "main.rvs", "rolvane_v_1_0:\nload_file: parts/rounds.rvs\nrolvane_end:\n");
  // A file of the same name in the current folder must not be the one read.
  std::filesystem::create_directories(folder_ / "parts");
  WriteFile(folder_ / "parts" / "rounds.rvs", "rolvane_v_1_0:\nnum_rounds: 1\nrolvane_end:\n");
  const std::filesystem::path path = folder_ / "setups" / "main.rvs";
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 31337);
  // The nested file was loaded last, so it is the one recorded as current, not the main.rvs that
  // was passed to Load.
  EXPECT_EQ(options.currentSettingsFile, (folder_ / "setups" / "parts" / "rounds.rvs").string());
}

}  // namespace

namespace {

// An installed program cannot write its folder: the default file lives in
// the user's folder, and is found there again.
TEST_F(SettingsTest, DefaultFileGoesToTheUserFolderWhenTheProgramFolderIsReadOnly) {
  const std::filesystem::path userFolder = folder_ / "user";
  std::filesystem::create_directories(userFolder);
  std::filesystem::create_directories(folder_ / "work");
  // Moves the whole process into an empty folder, so a file written by a relative name would land
  // in work, where the check below looks for it.
  std::filesystem::current_path(folder_ / "work");
  options.SetUserDataFolder(userFolder);
  // Only the options are told that the folder is read-only; its permissions stay as they are. The
  // test therefore does not depend on the rights of the account that runs it.
  options.SetProgramFolderWritable(false);
  CurrentSetup().num_rounds = 9876;
  // Save without a path has to choose the folder itself. The next three checks cover the user,
  // program and working folders, so a second copy in either of the other two is noticed as well.
  ASSERT_TRUE(options.Save()) << options.LastError();
  EXPECT_TRUE(std::filesystem::exists(userFolder / "Rolvane.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "program" / "Rolvane.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "work" / "Rolvane.dat"));
  // Overwrites the saved number in memory, so 9876 can only return by way of the file.
  CurrentSetup().num_rounds = 1;
  ASSERT_TRUE(options.Load()) << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 9876);
}

TEST_F(SettingsTest, StartUpSettingsAreReadOnlyWhileThereIsNoDefaultFile) {
  // Start-up file and default file hold different numbers, 111 and 222, so the value shows which
  // one was read. At this point only the start-up file exists.
  WriteFile(folder_ / "program" / "startup.dat", "rolvane_v_1_0:\nnum_rounds: 111\nrolvane_end:\n");
  ASSERT_TRUE(options.Load()) << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 111);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Rolvane.dat")) << "nothing is copied into the working folder";
  // The start-up file stays beside the new default file, so the second load really has to choose
  // between the two.
  WriteFile(folder_ / "program" / "Rolvane.dat", "rolvane_v_1_0:\nnum_rounds: 222\nrolvane_end:\n");
  ASSERT_TRUE(options.Load()) << options.LastError();
  EXPECT_EQ(CurrentSetup().num_rounds, 222) << "the user's file, never the start-up one";
}

}  // namespace
