// Errors of the host's exports: missing files and subroutines, compile and
// run-time errors located in the user's file, and the error record itself.
#include "script_test_support.h"
#include "script_time_limit.h"

#include <test_support/script_time_limit.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kOneBetSub = "Sub Bet()\nEnd Sub\n";

// Columns count from 1: Caret(5) is four blanks and the mark. A column of 0 would wrap to a huge
// length in the cast.
std::string Caret(int column) { return std::string(static_cast<std::size_t>(column - 1), ' ') + "^"; }

class ScriptErrorsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Deletes whatever path names.file holds last, so a test that points it at something it did
    // not write has to clear or reset it before it ends.
    if (!names.file.empty()) std::remove(names.file.c_str());
  }
  // Both ways of checking a script must report the same error.
  void ExpectTestAndCreateFail(int32_t kind, const std::string& text) {
    // Each of the two calls gets a record of its own, so the second cannot pass on what the first
    // one left behind.
    TestErrorRecord tested;
    EXPECT_EQ(SBTestScript(names.Get(), &tested.info), 0);
    EXPECT_EQ(tested.info.kind, kind);
    EXPECT_EQ(tested.Text(), text);
    TestErrorRecord created;
    EXPECT_EQ(SBCreateScript(names.Get(), &created.info, nullptr), nullptr);
    EXPECT_EQ(created.info.kind, kind);
    EXPECT_EQ(created.Text(), text);
  }
  TestScriptNames names;
};

TEST_F(ScriptErrorsTest, AFileThatCannotBeOpenedIsKindTwoWithThePath) {
  // A folder exists but is no script file; it must give the same message as an empty, a blank and
  // a missing path.
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const std::string& path : {std::string(), std::string(" \t "), std::string("/no/such/folder/bet.vbs"), folder}) {
    SCOPED_TRACE("path '" + path + "'");
    names.file = path;
    ExpectTestAndCreateFail(SCRIPT_ERROR_FILE, "The script file '" + path + "' could not be opened.");
  }
  // The last path tried is the temporary folder itself, and std::remove may delete a directory if
  // it is empty.
  names.file.clear();
}

TEST_F(ScriptErrorsTest, ADeviceOrAnOversizedFileIsRefusedBeforeItIsRead) {
  // One byte more than 4 * 1024 * 1024 = 4194304. The apostrophe starts a VBScript comment, so the
  // filler is harmless text and the size is what gets refused.
  const std::string big = WriteScriptFile(std::string(4 * 1024 * 1024 + 1, '\''));
  const struct {
    std::string path;
    std::string text;
  } cases[] = {
      {"/dev/zero", "The script file '/dev/zero' is not a regular file."},
      {big, "The script file '" + big + "' is larger than 4 MB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    names.file = c.path;
    ExpectTestAndCreateFail(SCRIPT_ERROR_FILE, c.text);
  }
  // Leaves the written file for TearDown to delete, whatever the order of the cases above.
  names.file = big;
}

// The member pointer picks the one name that a case overwrites with its value; the other names
// stay valid, so the expected kind can come from that name alone.
struct MissingSubCase {
  std::string TestScriptNames::*name;
  const char* value;
  int32_t kind;
  const char* text;
};

TEST_F(ScriptErrorsTest, ASubroutineNameMustMatchExactlyIncludingCase) {
  // Done is a Function, yet it is accepted below as the simulation end subroutine just as a Sub
  // would be.
  names.file = WriteScriptFile("Sub Bet()\nEnd Sub\nSub StartIt()\nEnd Sub\nFunction Done()\nEnd Function\n");
  // VBScript ignores case in names, but this lookup does not: "bet" misses Bet, and "Bet " is not
  // trimmed to fit. An empty betting name is an error because that subroutine is required, while
  // the optional ones may be left blank.
  const MissingSubCase cases[] = {
      {&TestScriptNames::bet, "bet", SCRIPT_ERROR_NO_BET_SUB, "The betting subroutine is not in the script: bet"},
      {&TestScriptNames::bet, "", SCRIPT_ERROR_NO_BET_SUB, "The betting subroutine is not in the script: "},
      {&TestScriptNames::simStart, "startit", SCRIPT_ERROR_NO_SIM_START,
       "The simulation start subroutine is not in the script file: startit"},
      {&TestScriptNames::simEnd, "DONE", SCRIPT_ERROR_NO_SIM_END,
       "The simulation end subroutine is not in the script file: DONE"},
      {&TestScriptNames::walkupStart, "Nope", SCRIPT_ERROR_NO_WALKUP_START,
       "The walkup start subroutine is not in the script file: Nope"},
      {&TestScriptNames::walkupEnd, "Bet ", SCRIPT_ERROR_NO_WALKUP_END,
       "The walkup end subroutine is not in the script file: Bet "},
  };
  for (const MissingSubCase& missing : cases) {
    SCOPED_TRACE(missing.text);
    // The copy undoes the change after each case; otherwise a later case could fail on the name an
    // earlier one had spoiled.
    TestScriptNames saved = names;
    names.*missing.name = missing.value;
    ExpectTestAndCreateFail(missing.kind, missing.text);
    names = saved;
  }
  // Exact names, and blank optional ones, pass.
  names.simStart = "StartIt";
  names.simEnd = "Done";
  names.walkupStart = " \t";
  TestErrorRecord error;
  EXPECT_EQ(SBTestScript(names.Get(), &error.info), 1) << error.Text();
}

TEST_F(ScriptErrorsTest, ACompileErrorOnTheFirstLineHasLineOneAndACaretUnderTheColumn) {
  names.file = WriteScriptFile("Dim 5x\nSub Bet()\nEnd Sub\n");
  TestErrorRecord error;
  ASSERT_EQ(SBTestScript(names.Get(), &error.info), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
  EXPECT_EQ(error.info.line, 1);
  EXPECT_EQ(error.info.column, 5);
  EXPECT_EQ(error.Text(), "Invalid number\r\nDim 5x\r\n" + Caret(5));
}

// Eleven harmless lines, then the failing statement at character 5 of line 12.
constexpr const char* kErrorOnLine12[] = {
    "' line 1",       "Dim zero",   "zero = 0",         "",          "Sub Bet()",       "  Dim a",
    "  a = 1",        "  If a = 1 Then", "    a = 2", "  End If",  "  ' next line fails",
    "    a = 1 / zero", "End Sub"};

std::string JoinLines(const char* lineEnd) {
  std::string text;
  for (const char* line : kErrorOnLine12) text += std::string(line) + lineEnd;
  return text;
}

TEST_F(ScriptErrorsTest, ARunTimeErrorInTheBettingSubIsKindThreeAtUserLineAndPosition) {
  names.file = WriteScriptFile(JoinLines("\n"));
  TestErrorRecord error;
  // Creation succeeds although the script is faulty: the top level only sets zero, and the
  // division is not reached until Bet is called.
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr) << error.Text();
  EXPECT_EQ(SBBet(script, &error.info), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
  EXPECT_EQ(error.info.line, 12);
  // The position is that of the statement, after its four blanks of indentation, not that of the
  // division sign within it.
  EXPECT_EQ(error.info.column, 5);
  EXPECT_EQ(error.Text(), "Division by zero\r\n    a = 1 / zero\r\n" + Caret(5));

  // Without a record of its own the call reports into the one lent at creation.
  error.info.kind = SCRIPT_ERROR_NONE;
  EXPECT_EQ(SBBet(script, nullptr), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
  EXPECT_EQ(error.info.line, 12);
  SBDoneScript(script);
}

TEST_F(ScriptErrorsTest, EveryKindOfLineEndGivesTheSameLineNumbers) {
  for (const char* lineEnd : {"\n", "\r\n", "\r", "\n\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    names.file = WriteScriptFile(JoinLines(lineEnd));
    TestErrorRecord error;
    ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
    ASSERT_NE(script, nullptr) << error.Text();
    EXPECT_EQ(SBBet(script, &error.info), 0);
    EXPECT_EQ(error.info.line, 12);
    EXPECT_EQ(error.info.column, 5);
    SBDoneScript(script);

    // A compile error on the last line too.
    names.file = WriteScriptFile(JoinLines(lineEnd) + "Dim 5x" + lineEnd);
    EXPECT_EQ(SBTestScript(names.Get(), &error.info), 0);
    EXPECT_EQ(error.info.line, 14);
  }
}

TEST_F(ScriptErrorsTest, PercentSignsInErrorTextsAreStoredAsTheyAre) {
  // Taken as a printf format, this text would fetch arguments nobody passed, and %n would even
  // write through one. It has to come back unchanged both in the message and in the quoted source
  // line.
  names.file = WriteScriptFile("Sub Bet()\n  Err.Raise 5, , \"100% of %s %d %n\"\nEnd Sub\n");
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr) << error.Text();
  EXPECT_EQ(SBBet(script, &error.info), 0);
  EXPECT_EQ(error.Text(), "100% of %s %d %n\r\n  Err.Raise 5, , \"100% of %s %d %n\"\r\n" + Caret(3));
  SBDoneScript(script);

  // The same holds for a name given by the caller, since the message quotes it.
  names.bet = "Bet%s%d";
  ExpectTestAndCreateFail(SCRIPT_ERROR_NO_BET_SUB, "The betting subroutine is not in the script: Bet%s%d");
}

TEST_F(ScriptErrorsTest, ATextLongerThanTheBufferIsCutAndZeroTerminated) {
  names.file = "/no/such/folder/a-rather-long-file-name.vbs";
  // Ten bytes hold nine characters and the closing zero, which gives "The scrip". The buffer
  // behind the record is one byte longer than the size it states, so index 10 still holds its
  // filler if the limit was kept.
  TestErrorRecord error(10);
  EXPECT_EQ(SBTestScript(names.Get(), &error.info), 0);
  EXPECT_EQ(error.Text(), "The scrip");
  EXPECT_EQ(error.buffer[10], '#') << "nothing is written past textSize";
  names.file.clear();
}

// The record holds a C string of UTF-8: a NUL in the script's text would end
// it, half a character would be no UTF-8.
TEST_F(ScriptErrorsTest, AnErrorTextIsWholeUtf8AndCutBetweenCharacters) {
  names.file = WriteScriptFile(
      "Sub Bet()\n  Err.Raise 5, , \"a\" & Chr(0) & \"b\" & ChrW(&HD800) & \"c\"\nEnd Sub\n"
      "Sub Euro()\n  Err.Raise 5, , \"ab\" & ChrW(8364)\nEnd Sub\n");
  // Naming Euro as the simulation end subroutine gives the test a second failing Sub to run from
  // the same file, with a text that ends in a character of several bytes.
  names.simEnd = "Euro";
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr) << error.Text();
  EXPECT_EQ(SBBet(script, &error.info), 0);
  // Chr(0) arrives as U+2400, the visible sign for NUL (E2 90 80), and the lone surrogate D800 as
  // the replacement character U+FFFD (EF BF BD). The quoted source line needs no change, as it
  // holds the calls and not their results.
  EXPECT_EQ(error.Text(), "a\xE2\x90\x80" "b\xEF\xBF\xBD" "c\r\n"
                          "  Err.Raise 5, , \"a\" & Chr(0) & \"b\" & ChrW(&HD800) & \"c\"\r\n" + Caret(3));
  SBDoneScript(script);

  // Room for four bytes: the euro sign's three do not fit after "ab".
  TestErrorRecord small(5);
  // SBRunFunc takes no record, so its error can only go to the one lent here; the small record
  // must therefore outlive the script.
  script = SBCreateScript(names.Get(), &small.info, nullptr);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(SBRunFunc(script, SCRIPT_FUNCTION_SIM_END), 0);
  EXPECT_EQ(small.Text(), "ab");
  SBDoneScript(script);
}

TEST_F(ScriptErrorsTest, TheRecordIsZeroedByEveryCallThatTakesIt) {
  names.file = WriteScriptFile(kOneBetSub);
  TestErrorRecord error;
  // A new record starts with -7 in its numbers and '#' in its buffer, so the zeros and the empty
  // text checked below were written by the call itself.
  ASSERT_EQ(SBTestScript(names.Get(), &error.info), 1);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_NONE);
  EXPECT_EQ(error.Text(), "");
  EXPECT_EQ(error.info.line, 0);
  EXPECT_EQ(error.info.column, 0);

  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr);
  // Dirtied on purpose: a call that succeeds has to wipe an old error and not just leave the
  // record alone.
  error.info.kind = SCRIPT_ERROR_SCRIPT;
  error.buffer[0] = 'x';
  EXPECT_EQ(SBBet(script, &error.info), 1);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_NONE);
  EXPECT_EQ(error.Text(), "");
  error.info.kind = SCRIPT_ERROR_SCRIPT;
  // No start subroutine is named, so nothing runs, yet the record lent at creation is still
  // cleared.
  EXPECT_EQ(SBRunFunc(script, SCRIPT_FUNCTION_SIM_START), 1);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_NONE);
  SBDoneScript(script);
}

TEST_F(ScriptErrorsTest, StartEndAndWalkupSubsRunOnlyWhenNamedAndReportTheirErrors) {
  names.file = WriteScriptFile("Sub Bet()\nEnd Sub\nSub Fails()\n  Dim x\n  x = CLng(\"oops\")\nEnd Sub\n");
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr);
  for (int32_t which = SCRIPT_FUNCTION_SIM_START; which <= SCRIPT_FUNCTION_WALKUP_END; ++which) {
    EXPECT_EQ(SBRunFunc(script, which), 1) << "a blank name is not run: " << which;
  }
  SBDoneScript(script);

  for (std::string TestScriptNames::*name : {&TestScriptNames::simStart, &TestScriptNames::simEnd,
                                             &TestScriptNames::walkupStart, &TestScriptNames::walkupEnd}) {
    // Only one name is set per round, and restored afterwards, so exactly one of the four calls is
    // expected to fail.
    TestScriptNames saved = names;
    names.*name = "Fails";
    script = SBCreateScript(names.Get(), &error.info, nullptr);
    ASSERT_NE(script, nullptr);
    for (int32_t which = SCRIPT_FUNCTION_SIM_START; which <= SCRIPT_FUNCTION_WALKUP_END; ++which) {
      // Relies on the four strings lying side by side in TestScriptNames in the order of the
      // SCRIPT_FUNCTION numbers, counted from 0. With walkupStart named, only which = 2 matches.
      // Reordering either side breaks this check.
      const bool named = &(names.*name) == &names.simStart + which;
      SCOPED_TRACE(which);
      EXPECT_EQ(SBRunFunc(script, which), named ? 0 : 1);
      if (named) {
        EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
        EXPECT_EQ(error.info.line, 5);
        EXPECT_EQ(error.info.column, 3);
      }
    }
    SBDoneScript(script);
    names = saved;
  }
}

TEST_F(ScriptErrorsTest, AnErrorOnAPrefixLineIsAnErrorOfThePrefixWithoutAUserLine) {
  names.file = WriteScriptFile("Sub Bet()\n  SetRVState_ \"abc\"\nEnd Sub\n");
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(SBBet(script, &error.info), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_SCRIPT);
  EXPECT_EQ(error.info.line, -1);
  EXPECT_EQ(error.info.column, -1);
  EXPECT_EQ(error.Text(), "Error in the script prefix (line 5): Type mismatch");
  SBDoneScript(script);
}

TEST_F(ScriptErrorsTest, AHookThatCannotHandOverTheSimulationIsInternalErrorTwo) {
  // The prefix has created RVState by the time this top-level line runs, so the script can replace
  // it. The hook then has no object to give the simulation to, and creation fails even though Bet
  // exists.
  names.file = WriteScriptFile("Set RVState = Nothing\nSub Bet()\nEnd Sub\n");
  TestErrorRecord error;
  EXPECT_EQ(SBCreateScript(names.Get(), &error.info, nullptr), nullptr);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_ENGINE);
  EXPECT_EQ(error.Text(), "Internal error #2 with script.");
}

TEST_F(ScriptErrorsTest, AnEmptyBettingSubThatRunsIsSuccessAndNullHandlesAreSafe) {
  // Releasing a null handle counts as success, while betting with one or running a function on one
  // answers 0; SBBet also fills in the record with a kind of its own.
  EXPECT_EQ(SBDoneScript(nullptr), 1);
  TestErrorRecord error;
  EXPECT_EQ(SBBet(nullptr, &error.info), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_BET_FAILED);
  EXPECT_EQ(error.Text(), "The Betting script subroutine failed");
  EXPECT_EQ(SBRunFunc(nullptr, SCRIPT_FUNCTION_SIM_START), 0);
}

}  // namespace

TEST_F(ScriptErrorsTest, CheckingAScriptWhoseTopLevelCodeNeverEndsStopsWithAMessage) {
  ShortScriptTimeLimit limit;
  // Checking a script runs its top-level code, so this loop really is entered, and it is the time
  // limit that ends it. The betting Sub after it is never at fault.
  names.file = WriteScriptFile("Dim n\r\nDo\r\n  n = n + 1\r\nLoop\r\nSub Bet()\r\nEnd Sub\r\n");
  TestErrorRecord error;
  EXPECT_EQ(SBTestScript(names.Get(), &error.info), 0);
  EXPECT_EQ(error.Text(), std::string("The script was stopped: its top-level code did not finish within ") +
                              ShortScriptTimeLimit::kSecondsText + " seconds.");
}

TEST(ScriptTimeLimit, IsTenSecondsUnlessSetAndAtLeastAMillisecond) {
  EXPECT_EQ(orvalin::ScriptTimeLimitText(), "10");
  // The setter answers the limit it replaces, in milliseconds. The second call answers 1, which
  // shows that the 0 was raised to the least value allowed; 1500 then reads as "1.5" seconds.
  const int32_t previous = SBSetTimeLimit(0);
  EXPECT_EQ(previous, 10'000);
  EXPECT_EQ(SBSetTimeLimit(1'500), 1);
  EXPECT_EQ(orvalin::ScriptTimeLimitText(), "1.5");
  // The limit belongs to no script handle, so it has to be put back for the tests that follow.
  SBSetTimeLimit(previous);
}
