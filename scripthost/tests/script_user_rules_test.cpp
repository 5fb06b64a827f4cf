// What a user's script meets: the prefix it cannot change, refused odds and
// take-downs that leave the run going, hop bets that must name their dice,
// and the help page's names of the die orientations.
#include "script_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "script_prefix.h"

namespace {

// line counts from 1 in the user's own text, without the prefix, and sourceLine is the line the
// error has to quote.
struct RedefinitionCase {
  const char* script;
  int32_t line;
  const char* sourceLine;
};

TEST(ScriptUserRulesTest, RedefiningThePrefixIsACompileErrorAtTheUsersLine) {
  const RedefinitionCase cases[] = {
      {"Const BET_TYPE_PASS = 7\nSub Bet()\nEnd Sub\n", 1, "Const BET_TYPE_PASS = 7"},
      {"Sub Bet()\nEnd Sub\nSub SetRVState_(s)\nEnd Sub\n", 3, "Sub SetRVState_(s)"},
      {"Sub Bet()\nEnd Sub\n\nDim DIE_SET_T1_L2\n", 4, "Dim DIE_SET_T1_L2"},
  };
  for (const RedefinitionCase& c : cases) {
    SCOPED_TRACE(c.script);
    TestScriptNames names;
    names.file = WriteScriptFile(c.script);
    TestErrorRecord error;
    EXPECT_EQ(SBTestScript(names.Get(), &error.info), 0);
    EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
    EXPECT_EQ(error.info.line, c.line);
    // rfind with position 0 can match only at the start, so the text has to open with the
    // description, a line end and the user's line. What follows is left open.
    EXPECT_EQ(error.Text().rfind(std::string("Name redefined\r\n") + c.sourceLine, 0), 0u) << error.Text();
    std::remove(names.file.c_str());
  }
}

// part may stand anywhere in a line; an empty list answers false.
bool HasLineWith(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// done lives outside Bet, so it keeps its value between calls: the bets and the refusals happen on
// the first call only, and the other throws show that the run outlives them.
TEST(ScriptUserRulesTest, RefusedOddsAndTakeDownsAnswerFalseWithAWarningAndTheRunGoesOn) {
  ScriptTable table(
      "Dim done\n"
      "Sub Bet()\n"
      "  If done Then Exit Sub\n"
      "  done = True\n"
      "  passId = RVState.AddBet(BET_TYPE_PASS, 10)\n"
      "  fieldId = RVState.AddBet(BET_TYPE_FIELD, 5)\n"
      "  RVState.AddWarning \"odds on a new bet \" & RVState.SetOdds(passId, 10)\n"
      "  RVState.AddWarning \"odds on a field bet \" & RVState.SetOdds(fieldId, 10)\n"
      "  RVState.AddWarning \"odds on no bet \" & RVState.SetOdds(999, 10)\n"
      "  RVState.AddWarning \"take down pass \" & RVState.TakeDown(passId)\n"
      "  RVState.AddWarning \"take down no bet \" & RVState.TakeDown(999)\n"
      "End Sub\n");
  table.Setup().tableRules.table_min = 5;
  EXPECT_EQ(table.RunThrows(20), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  EXPECT_TRUE(table.Errors().empty());
  const std::vector<std::string> warnings = table.Warnings();
  // The script joins each call's answer to its label, so the "False" found here is what SetOdds or
  // TakeDown returned.
  for (const char* answer : {"odds on a new bet False", "odds on a field bet False", "odds on no bet False",
                             "take down pass False", "take down no bet False"}) {
    EXPECT_TRUE(HasLineWith(warnings, answer)) << answer << testing::PrintToString(warnings);
  }
  // The script writes neither of these two texts, so they show that a refused call adds a warning
  // of its own.
  EXPECT_TRUE(HasLineWith(warnings, "SetOdds was refused")) << testing::PrintToString(warnings);
  EXPECT_TRUE(HasLineWith(warnings, "TakeDown was refused")) << testing::PrintToString(warnings);
}

TEST(ScriptUserRulesTest, AHopBetOutsideOneToSixIsAnErrorNamingTheDice) {
  // The empty places between commas are arguments left out; the dice are the seventh and eighth.
  // The first case gives both out of range, the second gives none.
  const std::pair<const char*, const char*> cases[] = {
      {"RVState.AddBet BET_TYPE_HOP, 5, , , , , 0, 7", "hop dice 0 and 7 are not both 1 to 6"},
      {"RVState.AddBet BET_TYPE_HOP, 5", "a hop bet needs its two dice"},
  };
  for (const auto& [call, message] : cases) {
    SCOPED_TRACE(call);
    ScriptTable table(std::string("Sub Bet()\n  ") + call + "\nEnd Sub\n");
    table.Setup().tableRules.table_min = 5;
    EXPECT_EQ(table.RunThrows(1), SIM_RESULT_ERRORS);
    EXPECT_TRUE(HasLineWith(table.Errors(), message)) << testing::PrintToString(table.Errors());
  }
}

}  // namespace

namespace {

// Every row of the help page's table of die orientations names the value the
// prefix gives both constants.
TEST(ScriptUserRulesTest, TheHelpPageNamesEachDieOrientationAsThePrefixDoes) {
  // A page that cannot be opened leaves the text empty; no row matches then and the count at the
  // end fails.
  std::ifstream page(ROLVANE_SCRIPT_HELP_PAGE);
  std::stringstream html;
  html << page.rdbuf();
  const std::string text = html.str();
  const std::string prefix(orvalin::ScriptPrefix());
  // Groups: 1 is the value, 2 the digit both names must repeat after T, 3 and 5 the two names, 4
  // and 6 their T digits.
  const std::regex row("<tr><td>(\\d+)</td><td>(\\d)</td><td><code>(DIE_SET_T(\\d)_L\\d)</code></td>"
                       "<td><code>(DIE_SET_T(\\d)_F\\d)</code></td></tr>");
  int rows = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    ++rows;
    EXPECT_EQ(m[2], m[4]);
    EXPECT_EQ(m[2], m[6]);
    // The line end belongs to the search: without it a page value of 1 would also be found in "=
    // 12".
    for (int name : {3, 5}) {
      EXPECT_NE(prefix.find("Const " + m[name].str() + " = " + m[1].str() + "\n"), std::string::npos) << m[name];
    }
  }
  // Six faces can be on top, each with four turns, which makes 24. A row whose markup the pattern
  // does not match is missed here too.
  EXPECT_EQ(rows, 24);
}

}  // namespace
