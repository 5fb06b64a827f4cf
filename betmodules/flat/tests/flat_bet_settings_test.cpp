// Instance settings: the lines written, and what reading them back gives.
#include "flat_bet.h"
#include "flat_bet_io.h"
#include "flat_bet_test_support.h"

#include <datafile/data_file.h>
#include <datafile/module_line_callbacks.h>
#include <module_support/module_entries.h>

#include <test_support/test_files.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pondrel {

namespace {

// An ASSERT cannot be used in a function that returns a value, so a failed load is reported with
// its error text and the test goes on with whatever was read.
RVFlatBet LoadOrFail(const std::vector<std::string>& lines) {
  RVFlatBet bet;
  LineSource source(lines);
  std::string error;
  EXPECT_TRUE(LoadFlatBet(bet, &source, LineSource::Read, error)) << error;
  return bet;
}

// Pins down the file format: the header, the version, 22 settings in a fixed order and the end
// tag, 25 lines in all. Booleans are written as 0 or 1, and the markers -1 and -2 as plain
// numbers.
TEST(FlatBetSettingsTest, DefaultsAreWrittenInTheirOrder) {
  const std::vector<std::string> expected = {
      "flat_bet:",          "version: 1",          "bet_type: 0",          "bet_amount: -1",
      "bet_odds: -2",       "point: 6",            "working_on_come_out: 0", "bet_always: 0",
      "srr_come_out: 0",    "srr_point: 1",        "use_single_set: 0",    "single_left: 0",
      "single_right: 0",    "come_out_left: 0",    "come_out_right: 0",    "point_410_left: 0",
      "point_410_right: 0", "point_59_left: 0",    "point_59_right: 0",    "point_68_left: 0",
      "point_68_right: 0",  "max_bets: -1",        "die_1: 4",             "die_2: 5",
      "flat_bet_end:"};
  EXPECT_EQ(SavedLines(RVFlatBet()), expected);
}

// No setting here has its default value, so a key lost in saving or loading falls back to the
// default and shows up as a difference.
TEST(FlatBetSettingsTest, EverySettingSurvivesSaveAndLoad) {
  const RVFlatBet original = NonDefaultFlatBet();
  const RVFlatBet reloaded = LoadOrFail(SavedLines(original));
  ExpectSameSettings(original, reloaded);
  // Comparing the lines as well covers any written setting that the comparison by field does not
  // look at.
  EXPECT_EQ(SavedLines(reloaded), SavedLines(original));
}

TEST(FlatBetSettingsTest, SettingsSurviveTheExportedEntries) {
  BetSystem saved{};
  ASSERT_EQ(RVBetSystemInstNew(&saved), 1);
  *static_cast<RVFlatBet*>(saved.instance) = NonDefaultFlatBet();
  LineSink sink;
  EXPECT_EQ(RVBetSystemInstSave(&saved, &sink, LineSink::Write), 1);

  // Left without an instance on purpose: the load entry has to create one itself.
  BetSystem loaded{};
  LineSource source(sink.lines);
  ASSERT_EQ(RVBetSystemInstLoad(&loaded, &source, LineSource::Read), 1);
  // Checked before the pointer is dereferenced below.
  ASSERT_NE(loaded.instance, nullptr);
  ExpectSameSettings(NonDefaultFlatBet(), *static_cast<RVFlatBet*>(loaded.instance));
  EXPECT_EQ(source.callsPastTheEnd, 0) << "the load stops at the end tag";

  RVBetSystemInstDel(&saved);
  RVBetSystemInstDel(&loaded);
  // Deleting also clears the pointer in the record, so the system is left without a dangling
  // instance.
  EXPECT_EQ(loaded.instance, nullptr);
}

// The module's lines inside a scrambled settings file of the host: they leave
// the module plain, the host scrambles them, and the host decodes them again.
TEST(FlatBetSettingsTest, SettingsSurviveAScrambledHostFile) {
  // The host's own tags, ended by a null pointer. They are used by index: 0 opens the block around
  // the module's lines and 1 closes it.
  const char* const hostTags[] = {"bet_system_data", "bet_system_end", nullptr};
  const std::filesystem::path path = TestTempPath("pondrel_", ".dat");
  BetSystem saved{};
  RVBetSystemInstNew(&saved);
  *static_cast<RVFlatBet*>(saved.instance) = NonDefaultFlatBet();
  {
    // The inner block ends the writer's life before the same file is opened for reading.
    DataFile host;
    ASSERT_TRUE(host.OpenWrite(path.c_str(), hostTags, false));
    // Set before the first tag goes out, so the whole block is written with scrambling on.
    host.SetScrambleOnWrite(true);
    host.WriteTag(0);
    EXPECT_EQ(RVBetSystemInstSave(&saved, &host, WriteModuleLine), 1);
    host.WriteTag(1);
    host.Close();
  }
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  // The module's header and its end tag both contain this text, so finding it nowhere shows that
  // neither was left readable.
  EXPECT_EQ(text.str().find("flat_bet"), std::string::npos) << "every line is scrambled";

  BetSystem loaded{};
  DataFile host;
  ASSERT_TRUE(host.OpenRead(path.c_str(), hostTags));
  ASSERT_TRUE(host.ExpectTag(0));
  ASSERT_EQ(RVBetSystemInstLoad(&loaded, &host, ReadModuleLine), 1);
  // A load that stopped before its end tag, or read past it, would leave the host at some other
  // line than its closing tag.
  EXPECT_TRUE(host.ExpectTag(1)) << "the module read exactly its own lines";
  host.Close();
  ExpectSameSettings(NonDefaultFlatBet(), *static_cast<RVFlatBet*>(loaded.instance));

  RVBetSystemInstDel(&saved);
  RVBetSystemInstDel(&loaded);
  std::filesystem::remove(path);
}

// The keys come in another order than they are saved in, and the version line is left out. Type 6
// is read as BET_PLACE, and the settings not named must equal those of a new system.
TEST(FlatBetSettingsTest, LinesComeInAnyOrderAndMissingKeysKeepTheirDefaults) {
  const RVFlatBet bet = LoadOrFail({"flat_bet:", "die_2: 3", "point: 8", "bet_type: 6", "flat_bet_end:"});
  RVFlatBet expected;
  expected.die_2 = 3;
  expected.point = 8;
  expected.bet_type = BET_PLACE;
  ExpectSameSettings(expected, bet);
}

// Each case loads its own lines into a new system, so nothing carries over between cases. The
// checks capture nothing, which lets them be stored as plain function pointers.
TEST(FlatBetSettingsTest, ToleratedLines) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    void (*check)(const RVFlatBet&);
  };
  const Case cases[] = {
      {"a boolean is true only for 1",
       {"flat_bet:", "bet_always: 2", "use_single_set: 1", "working_on_come_out: -1", "flat_bet_end:"},
       [](const RVFlatBet& bet) {
         EXPECT_FALSE(bet.bet_always);
         EXPECT_TRUE(bet.use_single_set);
         EXPECT_FALSE(bet.working_on_come_out);
       }},
      {"blanks around a value",
       {"flat_bet:", "bet_amount:  25\t", "bet_always: 1 ", "flat_bet_end:"},
       [](const RVFlatBet& bet) {
         EXPECT_EQ(bet.bet_amount, 25);
         EXPECT_TRUE(bet.bet_always);
       }},
      {"tag names in any letter case",
       {"FLAT_BET:", "Max_Bets: 2", "Flat_Bet_End:"},
       [](const RVFlatBet& bet) { EXPECT_EQ(bet.max_bets, 2); }},
      {"a repeated header and lines without a colon are skipped",
       {"flat_bet:", "max_bets: 4", "flat_bet:", "no colon here", "die_1: 2", "flat_bet_end:"},
       [](const RVFlatBet& bet) {
         // The value set before the second header is kept: a repeated header does not start the
         // settings afresh.
         EXPECT_EQ(bet.max_bets, 4);
         EXPECT_EQ(bet.die_1, 2);
       }},
      {"version 1 and older are read",
       {"flat_bet:", "version: 0", "version: 1", "point: 4", "flat_bet_end:"},
       [](const RVFlatBet& bet) { EXPECT_EQ(bet.point, 4); }},
      {"every range bound is accepted",
       {"flat_bet:", "bet_type: 18", "point: 12", "srr_come_out: 2", "srr_point: 0", "single_left: 23",
        "single_right: 0", "die_1: 1", "die_2: 6", "flat_bet_end:"},
       [](const RVFlatBet& bet) {
         // Most keys get their highest value here, while srr_point and die_1 get their lowest. The
         // values checked differ from the defaults, so a refused or skipped line would show.
         EXPECT_EQ(bet.bet_type, 18);
         EXPECT_EQ(bet.point, 12);
         EXPECT_EQ(bet.srr_come_out, 2);
         EXPECT_EQ(bet.srr_point, 0);
         EXPECT_EQ(bet.single_left, 23);
         EXPECT_EQ(bet.die_1, 1);
         EXPECT_EQ(bet.die_2, 6);
       }},
      {"amounts, odds and limits take any value",
       {"flat_bet:", "bet_amount: 1000000", "bet_odds: -1", "max_bets: 0", "flat_bet_end:"},
       [](const RVFlatBet& bet) {
         // These keys have no range check on loading, so even a limit of 0 bets is kept as it
         // stands.
         EXPECT_EQ(bet.bet_amount, 1000000);
         EXPECT_EQ(bet.bet_odds, -1);
         EXPECT_EQ(bet.max_bets, 0);
       }},
  };
  for (const Case& c : cases) {
    // Names the case in failures that are reported from inside LoadOrFail or the check function.
    SCOPED_TRACE(c.what);
    c.check(LoadOrFail(c.lines));
  }
}

// A line longer than the module's first buffer is answered "does not fit"
// first; the module grows its buffer and reads the same line whole.
TEST(FlatBetSettingsTest, ALineLongerThanTheBufferIsReadWhole) {
  // The line is 12 + 1200 + 2 = 1214 characters long, yet its value is only 35, because leading
  // zeros do not count. Cutting the line short would lose the 35 and give 0.
  const std::string longAmount = "bet_amount: " + std::string(1200, '0') + "35";
  LineSource source({"flat_bet:", longAmount, "flat_bet_end:"});
  RVFlatBet bet;
  std::string error;
  ASSERT_TRUE(LoadFlatBet(bet, &source, LineSource::Read, error)) << error;
  EXPECT_EQ(bet.bet_amount, 35);
  // Three lines that fit at once would take exactly three calls. A line that does not fit counts
  // as a call without moving on, so more than three means it was asked for again.
  EXPECT_GT(source.calls, 3) << "the long line was offered more than once";
}

}  // namespace

}  // namespace pondrel
