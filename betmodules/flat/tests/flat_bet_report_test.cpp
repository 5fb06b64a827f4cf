// The lines a flat system writes into the setup section of a report.
#include "flat_bet_io.h"
#include "flat_bet_run_support.h"
#include "flat_bet_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pondrel {

namespace {

// Strips blanks and tabs from the front only, so the report's indentation plays no part in the
// comparisons. A line of nothing but blanks finds no start; it becomes an empty string, because
// substr would throw for npos.
std::string Trimmed(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : line.substr(start);
}

// The module's lines: from "- Bet type:" to the SRR line of point rolls.
std::vector<std::string> FlatLines(const std::vector<std::string>& report) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : report) {
    const std::string text = Trimmed(line);
    // rfind with start position 0 can match only at the very front, so this is a starts-with test.
    // It comes before the check of the flag, so the bet type line itself is collected too.
    if (text.rfind("- Bet type: ", 0) == 0) inside = true;
    if (!inside) continue;
    lines.push_back(text);
    // The closing line is already stored when the loop ends. If it never comes, the rest of the
    // report is returned; without a bet type line the result is empty.
    if (text.rfind("- SRR usage for point rolls: ", 0) == 0) break;
  }
  return lines;
}

// " (name)" when the pair is a named dice set.
std::string NameSuffix(DieOrientation left, DieOrientation right) {
  const DiceSet pair{left, right};
  const char* name = RVGetDiceSetName(&pair);
  return name != nullptr && *name != '\0' ? std::string(" (") + name + ")" : std::string();
}

// Takes the die texts from the engine, so the tests pin down the layout around them and not their
// wording. `lead` has to end with its own blank, since nothing is put between it and "left die".
std::string DiceSetLine(const char* lead, DieOrientation left, DieOrientation right) {
  return std::string(lead) + "left die: " + RVGetDieSetStr(left, 2) + ", right die: " + RVGetDieSetStr(right, 2) +
         NameSuffix(left, right);
}

// A pair the engine has a name for, so the name suffix is shown.
DiceSet FirstNamedPair() {
  // Orientations run from 0 to 23, so this tries up to 24 x 24 = 576 pairs, the right die changing
  // fastest.
  for (DieOrientation left = 0; left < 24; ++left) {
    for (DieOrientation right = 0; right < 24; ++right) {
      const DiceSet pair{left, right};
      if (RVGetDiceSetName(&pair) != nullptr) return pair;
    }
  }
  // Reached only if no pair has a name. EveryOptionIsDescribed then fails at its check for an
  // empty suffix.
  return DiceSet{0, 0};
}

// Stored markers must come out as words: the default amount of -1 reads as the table minimum and
// the default odds of -2 as maximum odds. With no single set in use, each of the four phases gets
// its own dice line, which makes 12 lines in all.
TEST(FlatReportTest, ADefaultSystemDescribesItself) {
  FlatBetRun run;
  const std::vector<std::string> expected = {
      "- Bet type: pass",
      "- betting the table minimum",
      "- following bets with maximum odds allowed (only for pass/don't pass bets)",
      "- point for bets (only used for certain bets types): 6",
      "- bet only on the come out roll",
      "- for applicable bet types, the bets are 'off' on the come out roll",
      DiceSetLine("- come out dice set for Pro Test rolls: ", 0, 0),
      DiceSetLine("- 4/10 dice set for Pro Test rolls: ", 0, 0),
      DiceSetLine("- 5/9 dice set for Pro Test rolls: ", 0, 0),
      DiceSetLine("- 6/8 dice set for Pro Test rolls: ", 0, 0),
      "- SRR usage for come out rolls: shooter's minimum SRR",
      "- SRR usage for point rolls: shooter's maximum SRR"};
  EXPECT_EQ(FlatLines(run.RunWithReport(10)), expected);
}

// Takes the other branch of each option. The single dice set replaces the four lines per phase
// with one, so 9 lines are expected here instead of 12.
TEST(FlatReportTest, EveryOptionIsDescribed) {
  FlatBetRun run;
  const DiceSet named = FirstNamedPair();
  RVFlatBet& bet = run.Bet();
  bet.bet_type = BET_FIELD;
  bet.bet_amount = 25;
  bet.bet_odds = 40;
  bet.point = 9;
  bet.bet_always = true;
  bet.working_on_come_out = true;
  bet.use_single_set = true;
  bet.single_left = named.left;
  bet.single_right = named.right;
  bet.srr_come_out = SRR_ROLL_RANDOM;
  bet.srr_point = SRR_ROLL_MINIMUM;
  const std::vector<std::string> expected = {
      std::string("- Bet type: ") + RVGetBetTypeStr(BET_FIELD),
      "- betting exactly: 25",
      "- following bets with the following exact odds bets, when allowed: 40",
      "- point for bets (only used for certain bets types): 9",
      "- bet on every possible throw (depends on the bet type)",
      "- all bets are working on the come out rolls by default",
      DiceSetLine("- using the same dice set for all Pro Test rolls: ", named.left, named.right),
      "- SRR usage for come out rolls: Use random throw",
      "- SRR usage for point rolls: shooter's minimum SRR"};
  // $25 is below the table minimum: the run raises it and warns.
  EXPECT_EQ(FlatLines(run.RunWithReport(10, SIM_RESULT_WARNINGS)), expected);
  // Without a name, both sides of the comparison above would leave the suffix out and still agree,
  // so this makes sure a name was really tested.
  EXPECT_NE(NameSuffix(named.left, named.right), "") << "the engine names at least one dice set";
}

// The eight orientations are four left and right pairs in the order come out, 4/10, 5/9, 6/8. All
// eight differ, so a swapped side or phase changes at least one line.
TEST(FlatReportTest, NoOddsAndPerPhaseSets) {
  FlatBetRun run;
  const DieOrientation orientations[8] = {1, 2, 3, 4, 5, 6, 22, 23};
  run.Bet().Sets(orientations);
  run.Bet().bet_odds = RV_ODDS_NONE;
  const std::vector<std::string> lines = FlatLines(run.RunWithReport(10));
  // Has to stop the test on a mismatch, because the checks below index the vector directly.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2], "- not following with any odds bets");
  EXPECT_EQ(lines[6], DiceSetLine("- come out dice set for Pro Test rolls: ", 1, 2));
  EXPECT_EQ(lines[7], DiceSetLine("- 4/10 dice set for Pro Test rolls: ", 3, 4));
  EXPECT_EQ(lines[8], DiceSetLine("- 5/9 dice set for Pro Test rolls: ", 5, 6));
  EXPECT_EQ(lines[9], DiceSetLine("- 6/8 dice set for Pro Test rolls: ", 22, 23));
}

TEST(FlatReportTest, ASavedAndReloadedSystemGivesTheSameLines) {
  FlatBetRun original;
  original.Bet() = NonDefaultFlatBet();
  // Its $25 is below the table minimum: both runs raise it and warn.
  const std::vector<std::string> before = FlatLines(original.RunWithReport(10, SIM_RESULT_WARNINGS));

  // A second engine and system, so the saved lines are all that is carried over from the first
  // run.
  FlatBetRun reloaded;
  LineSource source(SavedLines(original.Bet()));
  std::string error;
  ASSERT_TRUE(LoadFlatBet(reloaded.Bet(), &source, LineSource::Read, error)) << error;
  // Two empty lists would compare equal, so the first run must have produced lines.
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(FlatLines(reloaded.RunWithReport(10, SIM_RESULT_WARNINGS)), before);
}

}  // namespace

}  // namespace pondrel
