// The state object's members during a run: bets, dice outputs, the game,
// the shooter, the table and the script's own lines.
#include "script_test_support.h"

#include <test_support/test_files.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Splits at runs of white space, so there are no empty words and an empty line gives an empty
// list.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Show writes one line for a bet, and the loop calls it in index order. The place bet leaves out
// its fourth argument and passes True twice; these come back as Working and LeaveUp, while the
// bets that leave them out read False for both.
TEST(StateObjectTest, BetsArePlacedChangedReadAndTakenDown) {
  ScriptTable table(
      "Sub Show(id)\n"
      "  Set b = RVState.BetById(id)\n"
      "  RVState.AddWarning b.Id & \" \" & RVState.BetTypeName(b.BetType) & \" \" & b.Number & \" \" & b.Amount & _\n"
      "    \" \" & b.IsNew & \" \" & b.Working & \" \" & b.LeaveUp\n"
      "End Sub\n"
      "Dim done\n"
      "Sub Bet()\n"
      "  If done Then Exit Sub\n"
      "  done = True\n"
      "  passId = RVState.AddBet(BET_TYPE_PASS, 10)\n"
      "  placeId = RVState.AddBet(BET_TYPE_PLACE, 12, 6, , True, True)\n"
      "  fieldId = RVState.AddBet(BET_TYPE_FIELD, 5)\n"
      "  hopId = RVState.AddBet(BET_TYPE_HOP, 5, , , , , 2, 3)\n"
      "  RVState.AddWarning \"count \" & RVState.BetCount\n"
      "  For i = 0 To RVState.BetCount - 1\n"
      "    Show RVState.BetByIndex(i).Id\n"
      "  Next\n"
      "  RVState.Working(placeId) = False\n"
      "  RVState.LeaveUp(placeId) = False\n"
      "  RVState.AddWarning \"place \" & RVState.Working(placeId) & \" \" & RVState.LeaveUp(placeId)\n"
      "  RVState.AddWarning \"take down \" & RVState.TakeDown(fieldId) & \" \" & RVState.BetCount\n"
      "  RVState.AddWarning \"hop \" & RVState.BetById(hopId).HopDie1 & RVState.BetById(hopId).HopDie2\n"
      "  RVState.AddWarning \"gone \" & (RVState.BetById(fieldId) Is Nothing) & \" \" & (RVState.BetByIndex(99) Is Nothing)\n"
      "End Sub\n");
  table.Setup().tableRules.table_min = 5;
  ASSERT_EQ(table.RunThrows(1), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  // The whole list is compared, so order counts and one extra warning would fail the test. Ids run
  // from 1 in the order of placing, and -1 is the number of a bet without one. Taking down the
  // field bet brings the count from 4 to 3; after that its id, like the index 99, gives Nothing.
  const std::vector<std::string> expected = {
      "count 4",
      "1 pass -1 10 True False False",
      "2 place 6 12 True True True",
      "3 field -1 5 True False False",
      "4 hop -1 5 True False False",
      "place False False",
      "take down True 3",
      "hop 23",
      "gone True True",
  };
  EXPECT_EQ(table.Warnings(), expected);
}

// passId is declared outside Bet so that the id from the come-out call is still known on the next
// one. Once a point is on, the bet gets its odds a single time, as OddsAmount is 0 only before
// that.
TEST(StateObjectTest, OddsGoOnAPassBetOnceItHasAPoint) {
  ScriptTable table(
      "Dim passId\n"
      "Sub Bet()\n"
      "  If RVState.ComeOut Then\n"
      "    passId = RVState.AddBet(BET_TYPE_PASS, 10)\n"
      "    Exit Sub\n"
      "  End If\n"
      "  Set b = RVState.BetById(passId)\n"
      "  If b.OddsAmount = 0 Then\n"
      "    RVState.AddWarning \"odds \" & RVState.SetOdds(passId, 20) & \" \" & RVState.BetById(passId).OddsAmount & _\n"
      "      \" on \" & RVState.Point & \" \" & RVState.BetById(passId).Number\n"
      "  End If\n"
      "End Sub\n");
  // The script asks for odds of 20 on a pass bet of 10, twice the bet, so the rules are set here
  // and not left to their defaults.
  table.Setup().tableRules.table_min = 5;
  table.Setup().tableRules.odds_allowed = 2;
  table.Setup().tableRules.round_odds = 0;
  ASSERT_NE(table.RunThrows(200), SIM_RESULT_ERRORS) << testing::PrintToString(table.Errors());
  // Without this check a run that never reached SetOdds would pass, because the loop below would
  // have nothing to look at.
  ASSERT_FALSE(table.Warnings().empty());
  for (const std::string& warning : table.Warnings()) {
    // A line such as "odds True 20 on 6 6" splits into six words: 1 is the answer of SetOdds, 2
    // the odds read back, 4 the point and 5 the bet's number.
    const std::vector<std::string> words = Words(warning);
    ASSERT_EQ(words.size(), 6u) << warning;
    EXPECT_EQ(words[1], "True");
    EXPECT_EQ(words[2], "20");
    EXPECT_EQ(words[4], words[5]) << "the bet's number is the point";
  }
}

// The pass bet is accepted on a come-out roll. On the first call with a point on, the same bet is
// refused, and the error leaves the script before AddWarning gets its text.
TEST(StateObjectTest, ARefusedBetIsAScriptErrorAfterTheEnginesReason) {
  ScriptTable table(
      "Sub Bet()\n"
      "  If Not RVState.ComeOut Then RVState.AddWarning \"id \" & RVState.AddBet(BET_TYPE_PASS, 10)\n"
      "  If RVState.ComeOut Then RVState.AddBet BET_TYPE_PASS, 10\n"
      "End Sub\n");
  table.Setup().tableRules.table_min = 5;
  // The refusal needs a point to be on; 200 throws leave no practical chance that none is set.
  EXPECT_EQ(table.RunThrows(200), SIM_RESULT_ERRORS);
  EXPECT_EQ(table.Warnings(), std::vector<std::string>{}) << "the call never answers";
  // Two errors in the whole run: the engine's reason comes first, then the script error it led to.
  // Betting calls that went on after the refusal would have added more.
  ASSERT_EQ(table.Errors().size(), 2u) << testing::PrintToString(table.Errors());
  EXPECT_EQ(table.Errors()[0], "'pass' bets can only be placed on the shooter's come out (first) roll");
  EXPECT_TRUE(table.Errors()[1].starts_with("Invalid procedure call or argument: 'AddBet' asked for a bet the table "
                                            "refuses"))
      << table.Errors()[1];
}

TEST(StateObjectTest, TheScriptChoosesTheDiceSetAndRollTypeOfTheThrow) {
  ScriptTable table(
      "Sub Bet()\n"
      "  RVState.SetDiceSet DIE_SET_T3_L2, DIE_SET_T4_L5\n"
      "  RVState.SrrRollType = SRR_ROLL_TYPE_MAX\n"
      "  RVState.AddWarning RVState.LeftDie & \" \" & RVState.RightDie & \" \" & RVState.SrrRollType\n"
      "  RVState.RightDie = DIE_SET_T6_F2\n"
      "End Sub\n");
  ASSERT_EQ(table.RunThrows(1), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  ASSERT_FALSE(table.Warnings().empty());
  // This line was written before the script changed RightDie, so it still shows 13 for the right
  // die. The outputs are taken after the call and hold the later value, 23.
  EXPECT_EQ(table.Warnings()[0], "9 13 1");
  ASSERT_FALSE(table.outputs.empty());
  EXPECT_EQ(table.outputs[0], (std::array<int32_t, 3>{9, 23, SRR_ROLL_MAXIMUM}));
}

// Orientations run from 0 to 23, so 24 and -1 are the nearest values outside. The last statement
// gives a good left die with a bad right one.
TEST(StateObjectTest, DiceOutputsOutsideTheirRangeAreScriptErrors) {
  for (const char* statement : {"RVState.LeftDie = 24", "RVState.RightDie = -1", "RVState.SrrRollType = 3",
                                "RVState.SetDiceSet 0, 24"}) {
    SCOPED_TRACE(statement);
    ScriptTable table(std::string("Sub Bet()\n  ") + statement + "\nEnd Sub\n");
    EXPECT_EQ(table.RunThrows(1), SIM_RESULT_ERRORS);
    EXPECT_EQ(table.Error().info.kind, SCRIPT_ERROR_SCRIPT);
    // The statement is the second line of the script, right after "Sub Bet()".
    EXPECT_EQ(table.Error().info.line, 2);
    // The betting call is recorded although its script failed, which lets the values it left be
    // checked.
    ASSERT_EQ(table.outputs.size(), 1u);
    EXPECT_EQ(table.outputs[0], (std::array<int32_t, 3>{0, 0, SRR_ROLL_RANDOM})) << "nothing was written";
  }
}

// The script checks the dice against their total itself: Err.Raise turns a mismatch into a script
// error, and the run would then not end with warnings only. Otherwise each betting call writes one
// line with come-out, point, throws so far in the hand and last roll.
TEST(StateObjectTest, TheGameStateAndTheHandsThrowsFollowTheDice) {
  ScriptTable table(
      "Sub Bet()\n"
      "  n = RVState.ThrowCount\n"
      "  total = 0\n"
      "  For i = 0 To n - 1\n"
      "    If RVState.ThrowDie1(i) + RVState.ThrowDie2(i) <> RVState.ThrowTotal(i) Then Err.Raise 5\n"
      "    total = total + RVState.ThrowTotal(i)\n"
      "  Next\n"
      "  RVState.AddWarning RVState.ComeOut & \" \" & RVState.Point & \" \" & n & \" \" & RVState.LastRoll\n"
      "End Sub\n");
  ASSERT_EQ(table.RunThrows(300), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  const std::vector<std::string> lines = table.Warnings();
  ASSERT_GE(lines.size(), 300u);
  EXPECT_EQ(lines[0], "True 0 0 0");
  int hands = 1;
  int pointsSet = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Words 0 to 3 are come-out, point, throw count and last roll. Each line is compared with the
    // one before it, so the loop starts at 1.
    const std::vector<std::string> now = Words(lines[i]);
    const std::vector<std::string> before = Words(lines[i - 1]);
    const int count = std::stoi(now[2]);
    // A count of 0 marks a new shooter's hand. The comparisons below hold only within one hand, so
    // they are skipped here.
    if (count == 0) {
      ++hands;
      EXPECT_EQ(now[0], "True") << "a hand starts on a come-out roll";
      EXPECT_EQ(now[3], "0");
      continue;
    }
    EXPECT_EQ(count, std::stoi(before[2]) + 1) << "line " << i;
    // The two have to agree both ways: a come-out roll has point 0, and any other roll has a
    // point.
    EXPECT_EQ(now[0] == "True", now[1] == "0") << lines[i];
    // For example "True 0 0 0" followed by "False 6 1 6": the come-out roll of 6 became the point.
    if (before[0] == "True" && now[0] == "False") {
      ++pointsSet;
      EXPECT_EQ(now[1], now[3]) << "the last roll set the point";
    }
  }
  // A hand lasts about 8.5 throws on average, so 300 throws give around 35. The low bounds make
  // sure that the branches above were really taken.
  EXPECT_GT(hands, 5);
  EXPECT_GT(pointsSet, 5);
}

TEST(StateObjectTest, TheShooterTheTableAndTheBankrollAreReadable) {
  ScriptTable table(
      "Sub Bet()\n"
      "  RVState.AddWarning RVState.ShooterName & \"|\" & RVState.ShooterThrowType & \"|\" & RVState.TableMin & _\n"
      "    \"|\" & RVState.TableMax & \"|\" & RVState.OddsAllowed & \"|\" & RVState.Bankroll & \"|\" & _\n"
      "    RVState.BettingEvents & \"|\" & RVState.TotalWagered\n"
      "  If RVState.ComeOut Then RVState.AddBet BET_TYPE_PASS, -1\n"
      "End Sub\n");
  // A reference into the table's own setup: the values have to be in place before RunThrows to be
  // what the script reads.
  TableRules& rules = table.Setup().tableRules;
  rules.table_min = 15;
  rules.table_max = 3000;
  rules.odds_allowed = 3;
  ASSERT_EQ(table.RunThrows(100), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  const std::vector<std::string> lines = table.Warnings();
  ASSERT_GE(lines.size(), 100u);
  // Written before the first bet, so the last three figures, bankroll, betting events and total
  // wagered, are still 0. The percent sign in the name has to come through unchanged.
  EXPECT_EQ(lines[0], "Ann 100%|0|15|3000|3|0|0|0");
  // The figures move with the pass bets' decisions.
  const std::string& last = lines.back();
  EXPECT_NE(last, lines[0]);
  // Eight figures have seven bars between them, so the last line still has its full shape.
  EXPECT_EQ(std::count(last.begin(), last.end(), '|'), 7);
}

// Each line holds sequences that printf would take for conversions; %n would even write to memory.
// They have to arrive letter for letter on all three ways out.
TEST(StateObjectTest, ScriptLinesAreTextNeverAFormat) {
  const std::filesystem::path report = TestTempPath("orvalin_", ".txt");
  ScriptTable table(
      "Sub Bet()\n"
      "  RVState.ReportLine \"report 100% %s %d %n\"\n"
      "  RVState.AddWarning \"warn 5% %s\"\n"
      "  RVState.AddError \"error 50% %n %s\"\n"
      "End Sub\n");
  // ReportLine shows up in neither Errors nor Warnings, so the report file is the only place to
  // find its text. The path must be set before the run.
  table.reportPath = report.string();
  EXPECT_EQ(table.RunThrows(1), SIM_RESULT_ERRORS);
  EXPECT_EQ(table.Errors(), std::vector<std::string>{"error 50% %n %s"});
  EXPECT_EQ(table.Warnings(), std::vector<std::string>{"warn 5% %s"});
  std::ifstream in(report);
  std::string line;
  bool found = false;
  while (std::getline(in, line)) found = found || line.find("report 100% %s %d %n") != std::string::npos;
  EXPECT_TRUE(found);
  // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the test.
  std::filesystem::remove(report);
}

// The engine takes C strings of UTF-8. A NUL is shown as the symbol for one,
// a lone half of a surrogate pair as the replacement character, a whole pair
// as its one character.
TEST(StateObjectTest, ScriptLinesGoWholeAsUtf8) {
  const std::filesystem::path report = TestTempPath("orvalin_", ".txt");
  ScriptTable table(
      "Function Odd(label)\n"
      "  Odd = label & Chr(0) & \"b\" & ChrW(&HD800) & \"c\" & ChrW(&HD83D) & ChrW(&HDE00)\n"
      "End Function\n"
      "Sub Bet()\n"
      "  RVState.ReportLine Odd(\"report \")\n"
      "  RVState.DebugLine Odd(\"debug \")\n"
      "  RVState.AddWarning Odd(\"warn \")\n"
      "  RVState.AddError Odd(\"error \")\n"
      "End Sub\n");
  table.reportPath = report.string();
  // The text of DebugLine is looked for in the report below, so debug output has to be on.
  table.Setup().debug_output = DEBUG_ALL;
  // These are the bytes of U+2400, U+FFFD and U+1F600, the last one made from the pair D83D DE00.
  // The literal is split because b and c are hex digits and would otherwise be read as part of the
  // \x escape before them.
  const std::string odd = "\xE2\x90\x80" "b\xEF\xBF\xBD" "c\xF0\x9F\x98\x80";
  EXPECT_EQ(table.RunThrows(1), SIM_RESULT_ERRORS);
  EXPECT_EQ(table.Errors(), std::vector<std::string>{"error " + odd});
  EXPECT_EQ(table.Warnings(), std::vector<std::string>{"warn " + odd});
  std::ifstream in(report);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // In the report, warnings and errors carry a label that Warnings and Errors leave out. The line
  // end in the search shows that nothing was cut off or added after the last character.
  for (const char* label : {"report ", "debug ", "Warning: warn ", "ERROR: error "}) {
    EXPECT_NE(text.find(label + odd + "\n"), std::string::npos) << label;
  }
  std::filesystem::remove(report);
}

}  // namespace
