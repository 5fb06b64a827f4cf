// Runs of the real engine with a script system: script errors stop the run
// with their lines, the subroutines run at their times, cancel ends a
// looping script.
#include "script_module_test_support.h"

#include <module_support/module_entries.h>
#include <test_support/cancel_when_running.h>
#include <test_support/script_time_limit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace velmora {

namespace {

// The smallest script that can run: the betting subroutine exists and does nothing, so a test's
// outcome depends on what the test itself changes.
constexpr const char* kQuietBet = "Sub Bet()\nEnd Sub\n";

// The file is opened when the run starts, so the failure comes before the first throw and leaves
// no script handle behind. The percent sign in the path shows that the name is not taken as a
// format on its way into the error list.
TEST(ScriptModuleRunTest, AMissingScriptFileStopsTheRunAtItsStart) {
  ScriptModuleRun run(kQuietBet);
  run.Script().scriptFile = "/no/such/folder/100%.vbs";
  EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{"The script file '/no/such/folder/100%.vbs' could not be opened."});
  EXPECT_EQ(run.Setup().runDice.total, 0);
  EXPECT_EQ(run.System().runHandle, 0);
}

// An empty file name gets a message of its own instead of the one for a file that cannot be
// opened. It names the system because there is no path to show; 'script system' is the name the
// test support gives it.
TEST(ScriptModuleRunTest, ASystemWithoutAScriptFileStopsTheRunNamingTheSystem) {
  ScriptModuleRun run(kQuietBet);
  run.Script().scriptFile.clear();
  EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
  EXPECT_EQ(run.Errors(),
            std::vector<std::string>{"Script bet error: no script file is chosen for the betting system 'script system'"});
  EXPECT_EQ(run.Setup().runDice.total, 0);
  EXPECT_EQ(run.System().runHandle, 0);
}

// The script has "Bet" and the system asks for "bet". VBScript itself ignores case in names, but
// the lookup of the betting subroutine does not, and the run stops before a throw.
TEST(ScriptModuleRunTest, ABettingSubroutineThatIsNotInTheScriptStopsTheRun) {
  ScriptModuleRun run(kQuietBet, "bet");
  EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{"The betting subroutine is not in the script: bet"});
  EXPECT_EQ(run.Setup().runDice.total, 0);
}

TEST(ScriptModuleRunTest, ARunTimeErrorOnLine12Position5EndsTheRunWithBothLines) {
  ScriptModuleRun run(
      "' line 1\nDim zero\nzero = 0\n\nSub Bet()\n  Dim a\n  a = 1\n  If a = 1 Then\n    a = 2\n  End If\n"
      "  ' next line fails\n    a = 1 / zero\nEnd Sub\n");
  EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
  // The error list has two entries: the heading, and one text that holds the message, the source
  // line and the caret. The caret has the same four blanks before it as the statement, so it
  // stands under its first character.
  const std::vector<std::string> expected = {"- Error in betting script on line 12, character position 5.",
                                             "Division by zero\r\n    a = 1 / zero\r\n    ^"};
  EXPECT_EQ(run.Errors(), expected);
  EXPECT_EQ(run.System().runHandle, 0) << "EndSim ended the script";
}

// The script raises the text itself, and the source line quotes it again, so the percent signs
// pass through the list twice. The statement begins its line, so the caret has no blanks before
// it.
TEST(ScriptModuleRunTest, AnErrorTextWithPercentSignsStandsInTheErrorListUnchanged) {
  ScriptModuleRun run("Sub Bet()\nErr.Raise 5, , \"100% %s %d %n\"\nEnd Sub\n");
  EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
  const std::vector<std::string> expected = {"- Error in betting script on line 2, character position 1.",
                                             "100% %s %d %n\r\nErr.Raise 5, , \"100% %s %d %n\"\r\n^"};
  EXPECT_EQ(run.Errors(), expected);
}

// A bet the table refuses stops the run like any error of the script: the
// table's reason, then the line of the call.
TEST(ScriptModuleRunTest, ABetTheTableRefusesIsAnErrorAtTheLineOfTheCall) {
  struct Case {
    std::string call;
    std::string reason;
  };
  // The script leaves on come-out rolls, so the call is made once a point is set, when a pass bet
  // is no longer taken. Place and buy bets are refused for their number, 7, which neither list
  // has.
  const Case cases[] = {
      {"RVState.AddBet(BET_TYPE_PASS, 10)", "'pass' bets can only be placed on the shooter's come out (first) roll"},
      {"RVState.AddBet(BET_TYPE_PLACE, 10, 7)", "place bets can only be placed on 4, 5, 6, 8, 9 and 10"},
      {"RVState.AddBet(BET_TYPE_BUY, 10, 7)", "buy bets can only be placed on 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ScriptModuleRun run("Dim id\nSub Bet()\n  If RVState.ComeOut Then Exit Sub\n  id = " + c.call + "\nEnd Sub\n");
    EXPECT_EQ(run.RunThrows(100), SIM_RESULT_ERRORS);
    // The table's reason comes first because it is reported while the call is still running; the
    // script's own error follows when the call fails and refers back to "the error above".
    const std::vector<std::string> expected = {
        c.reason, "- Error in betting script on line 4, character position 3.",
        "Invalid procedure call or argument: 'AddBet' asked for a bet the table refuses, for the reason in the "
        "error above\r\n  id = " + c.call + "\r\n  ^"};
    EXPECT_EQ(run.Errors(), expected);
    EXPECT_EQ(run.System().runHandle, 0);
  }
}

// A pointer to one of the name members of BetScript, so that one test body can put the failing
// subroutine into each role in turn.
struct SubroutineCase {
  std::string BetScript::*name;
  bool anyThrow;  // whether the run got as far as throwing
};

// Whichever subroutine fails, the run answers errors and its report ends
// with the error's lines, each a whole line.
TEST(ScriptModuleRunTest, ErrorsInTheStartEndAndWalkupSubroutinesAreErrorsOfTheRun) {
  // A failing start subroutine stops the run before the dice are thrown. The other three cases,
  // the walkup start among them, expect throws to have been counted by the time the run stops.
  const SubroutineCase cases[] = {
      {&BetScript::simStartFn, false},
      {&BetScript::walkupStartFn, true},
      {&BetScript::walkupEndFn, true},
      {&BetScript::simEndFn, true},
  };
  for (const SubroutineCase& c : cases) {
    ScriptModuleRun run("Sub Bet()\nEnd Sub\nSub Fails()\n  x = CLng(\"no number\")\nEnd Sub\n");
    run.Script().*c.name = "Fails";
    SCOPED_TRACE(run.Script().simStartFn + run.Script().walkupStartFn + run.Script().walkupEndFn +
                 run.Script().simEndFn);
    std::string report;
    EXPECT_EQ(run.RunWithReportText(100, report), SIM_RESULT_ERRORS);
    const std::vector<std::string> expected = {"- Error in betting script on line 4, character position 3.",
                                               "Type mismatch\r\n  x = CLng(\"no number\")\r\n  ^"};
    EXPECT_EQ(run.Errors(), expected);
    // Wherever the error falls in the report, it is its end.
    const std::size_t heading = report.rfind("ERROR: - Error in betting script on line 4, character position 3.\n");
    ASSERT_NE(heading, std::string::npos) << report;
    // Inside the error list the entry keeps its CR LF; in the report the same lines end in plain
    // line feeds. The report is read in binary, so a carriage return left in it would make this
    // comparison fail.
    EXPECT_TRUE(report.ends_with("ERROR: Type mismatch\n  x = CLng(\"no number\")\n  ^\n"))
        << report.substr(heading);
    EXPECT_EQ(run.Setup().runDice.total > 0, c.anyThrow);
    EXPECT_EQ(run.System().runHandle, 0);
  }
}

// Counts the calls in script variables and hands them out through a warning in the end subroutine.
// The variables start out empty, which counts as 0, and keep their values between calls because
// one script serves the whole run.
TEST(ScriptModuleRunTest, TheSubroutinesRunAtTheStartAndEndOfTheRunAndOfEveryHand) {
  ScriptModuleRun run(
      "Dim starts, ends, bets, began\n"
      "Sub Begin()\n  began = began + 1\nEnd Sub\n"
      "Sub HandStarts()\n  starts = starts + 1\nEnd Sub\n"
      "Sub HandEnds()\n  ends = ends + 1\nEnd Sub\n"
      "Sub Bet()\n  bets = bets + 1\nEnd Sub\n"
      "Sub Finish()\n  RVState.AddWarning began & \" \" & starts & \" \" & ends & \" \" & bets\nEnd Sub\n");
  run.Script().simStartFn = "Begin";
  run.Script().walkupStartFn = "HandStarts";
  run.Script().walkupEndFn = "HandEnds";
  run.Script().simEndFn = "Finish";
  // The end subroutine's warning counts though the results are written before it.
  EXPECT_EQ(run.RunThrows(500), SIM_RESULT_WARNINGS);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{});
  const int64_t hands = run.Setup().handStats.count;
  const int64_t throws = run.Setup().runDice.total;
  // The start subroutine ran once, the walkup subroutines once for each hand, and Bet once for
  // each throw. Equal start and end counts mean that the last hand gets its end call too, before
  // the end subroutine reports.
  EXPECT_EQ(run.Warnings(), std::vector<std::string>{"1 " + std::to_string(hands) + " " + std::to_string(hands) +
                                                     " " + std::to_string(throws)});
}

// A script kept from the first run would say "run 2" the second time. The single entry also shows
// that the warnings of the first run are gone from the list by then.
TEST(ScriptModuleRunTest, TwoRunsInARowEachCreateAndEndTheirOwnScript) {
  ScriptModuleRun run(
      "Dim runs\nSub Begin()\n  runs = runs + 1\n  RVState.AddWarning \"run \" & runs\nEnd Sub\n" + std::string(kQuietBet));
  run.Script().simStartFn = "Begin";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(run.RunThrows(10), SIM_RESULT_WARNINGS);
    EXPECT_EQ(run.Warnings(), std::vector<std::string>{"run 1"}) << "a fresh script every run";
    EXPECT_EQ(run.System().runHandle, 0);
  }
}

// A run handle of 0 means that no script is running. EndSim then answers 1, the same as after a
// real end, and adds no error.
TEST(ScriptModuleRunTest, EndSimWithoutStartSimDoesNothing) {
  ScriptModuleRun run(kQuietBet);
  EXPECT_EQ(RVBetSystemEndSim(&run.System(), run.Sim()), 1);
  EXPECT_EQ(run.System().runHandle, 0);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{});
}

// A name that is not set still gets its line, with nothing after the label, so the description has
// six lines whatever is filled in.
TEST(ScriptModuleRunTest, TheReportDescribesTheSystemInSixLines) {
  ScriptModuleRun run(kQuietBet);
  run.Script().simEndFn = "";
  run.Script().walkupStartFn = "";
  std::vector<std::string> lines;
  ASSERT_EQ(run.RunWithReport(10, lines), SIM_RESULT_DONE);
  const std::string file = run.Script().scriptFile;
  const std::vector<std::string> expected = {
      "- Betting script file: " + file, "- Betting subroutine: Bet", "- Simulation start subroutine: ",
      "- Simulation end subroutine: ",  "- Walkup start subroutine: ", "- Walkup end subroutine: "};
  auto first = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("- Betting script file: ") != std::string::npos; });
  ASSERT_NE(first, lines.end());
  // The report indents the description. The first line's indent is cut from all six, so a line
  // indented differently fails the comparison.
  const std::size_t indent = first->find('-');
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_LT(first + static_cast<std::ptrdiff_t>(i), lines.end());
    EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)].substr(indent), expected[i]);
  }
}

// Bet never returns, so the run can end only from outside the script. The cancelled result and the
// empty error list tell this end from the one by the time limit, which is an error.
TEST(ScriptModuleRunTest, CancellingARunWhoseScriptLoopsEndsItAsCancelled) {
  ScriptModuleRun run("Sub Bet()\n  Do\n  Loop\nEnd Sub\n");
  int32_t result = -1;
  {
    CancelWhenRunning cancel(run.Setup());
    result = run.RunThrows(1000);
  }
  EXPECT_EQ(result, SIM_RESULT_CANCELLED);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{});
  EXPECT_EQ(run.System().runHandle, 0);
}

// Nobody presses Cancel in an unattended run: a call that never returns
// stops the run after the host's time limit, naming the subroutine and the
// line it was on.
TEST(ScriptModuleRunTest, ACallThatNeverReturnsStopsTheRunWithAnError) {
  // Declared before the run, so the short limit is in force from the script's creation until the
  // run object is gone.
  ShortScriptTimeLimit limit;
  ScriptModuleRun run("Dim n\nSub Bet()\n  Do\n    n = n + 1\n  Loop\nEnd Sub\n");
  EXPECT_EQ(run.RunThrows(1000), SIM_RESULT_ERRORS);
  const std::vector<std::string> expected = {
      "- Error in betting script on line 3, character position 3.",
      std::string("The script was stopped: a call of the subroutine 'Bet' ran longer than ") +
          ShortScriptTimeLimit::kSecondsText + " seconds\r\n  Do\r\n  ^"};
  EXPECT_EQ(run.Errors(), expected);
  EXPECT_EQ(run.System().runHandle, 0);
}

// The top-level code runs when the run creates the script, the hook that
// hands over the simulation right after it: both are held to the limit of a
// call, with the message of a check.
TEST(ScriptModuleRunTest, CreatingAScriptThatNeverFinishesStopsTheRunWithAnError) {
  struct Case {
    const char* script;
    std::string error;
  };
  // The first script never gets past its own top-level loop. The second puts its own object in
  // RVState, and that object's property loops when the simulation is handed over; the failure then
  // counts as one of the engine, so the message names no line.
  const Case cases[] = {
      {"Dim k\nDo\n  k = k + 1\nLoop\nSub Bet()\nEnd Sub\n",
       std::string("The script was stopped: its top-level code did not finish within ") +
           ShortScriptTimeLimit::kSecondsText + " seconds."},
      {"Class Sink\n  Public Property Let RVState(id)\n    Do\n    Loop\n  End Property\nEnd Class\n"
       "Set RVState = New Sink\nSub Bet()\nEnd Sub\n",
       "Internal error #2 with script."},
  };
  ShortScriptTimeLimit limit;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptModuleRun run(c.script);
    EXPECT_EQ(run.RunThrows(1000), SIM_RESULT_ERRORS);
    EXPECT_EQ(run.Errors(), std::vector<std::string>{c.error});
    EXPECT_EQ(run.Setup().runDice.total, 0);
    EXPECT_EQ(run.System().runHandle, 0);
  }
}

// Values nested deeper than the native stack could free by recursion, built
// and freed on a thread of its own as the run window's worker runs a run:
// freed when the start subroutine returns, or with the script at the end of
// the run.
struct DeepValueCase {
  const char* name;
  const char* build;  // a statement that wraps one more level around `link`
  int levels;
  // When true, the start subroutine also stores the value in the script-level "kept", so it
  // outlives the subroutine and is freed with the script.
  bool keptToTheEnd;
};

class DeepValueRunTest : public testing::TestWithParam<DeepValueCase> {};

TEST_P(DeepValueRunTest, IsFreedOnTheRunThreadWithoutErrors) {
  const DeepValueCase& c = GetParam();
  // Each pass of the loop puts the value so far inside a new one: after three passes of the array
  // case, link is Array(Array(Array(Nothing))). The locals are dropped when StartRun returns,
  // which frees the whole chain at once unless "kept" still holds it.
  ScriptModuleRun run(std::string("Class Node\n  Public nxt\nEnd Class\nDim kept\n") +
                      "Sub StartRun()\n  Dim link, deeper, i\n  Set link = Nothing\n  For i = 1 To " +
                      std::to_string(c.levels) + "\n    " + c.build + "\n  Next\n" +
                      (c.keptToTheEnd ? "  kept = Array(link)\n" : "") + "End Sub\nSub Bet()\nEnd Sub\n");
  run.Script().simStartFn = "StartRun";
  int32_t result = -1;
  std::thread worker([&run, &result] { result = run.RunThrows(10); });
  // The join comes before the result is read, so the two threads never touch it at the same time.
  worker.join();
  EXPECT_EQ(result, SIM_RESULT_DONE);
  EXPECT_EQ(run.Errors(), std::vector<std::string>{});
  EXPECT_EQ(run.System().runHandle, 0);
}

// The class and dictionary cases need the second variable: the new object has to take in the old
// link before link moves on to it. Arrays do both in one assignment.
const DeepValueCase kDeepValues[] = {
    {"Arrays", "link = Array(link)", 600'000, false},
    {"ArraysKeptToTheEndOfTheRun", "link = Array(link)", 600'000, true},
    {"ClassObjects", "Set deeper = New Node : Set deeper.nxt = link : Set link = deeper", 600'000, false},
    {"Dictionaries", "Set deeper = CreateObject(\"Scripting.Dictionary\") : deeper.Add 0, link : Set link = deeper",
     400'000, false},
};
// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Nested, DeepValueRunTest, testing::ValuesIn(kDeepValues),
                         [](const testing::TestParamInfo<DeepValueCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

}  // namespace velmora
