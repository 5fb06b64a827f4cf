// The module's entries as the host calls them outside a run.
#include "bet_script.h"

#include <module_support/module_entries.h>
#include <test_support/module_record_expectations.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora {

namespace {

TEST(ScriptModuleInitTest, OtherInterfaceVersionsAreRefusedAndTheRecordIsUntouched) {
  ExpectOtherInterfaceVersionsRefused(RVBetSystemInit);
}

// The record starts zeroed, so a null BetResolved means that the module left the entry unset and a
// host must test it before a call.
TEST(ScriptModuleInitTest, VersionTwoFillsThirteenEntriesAndLeavesBetResolvedNull) {
  BetModule record{};
  ASSERT_EQ(RVBetSystemInit(RV_INTERFACE_VERSION, &record), RV_BET_MODULE_ACCEPTED);
  EXPECT_STREQ(record.name, "Script Betting Module");
  ExpectRecordHoldsTheEntries(record);
  EXPECT_EQ(record.BetResolved, nullptr);
}

// Compared word for word and by length below, so a change to the module's description has to be
// made here too.
const std::string kDescription =
    "This is an advanced betting module that allows you to use VBScript (BASIC) to program betting and dice sets. "
    "The VBScript language is extended to allow you access to every aspect of the craps game simulation. You must "
    "be comfortable programming in BASIC to use this betting module.";

TEST(ScriptModuleInfoTest, ASmallBufferGetsATruncatedTextAndTheFullLength) {
  ExpectASmallBufferGetsATruncatedText(RVBetSystemInfo, kDescription);
  // The buffer is larger than the text, so nothing is cut. The returned length leaves out the
  // terminating zero, and the comparison goes through c_str() because the string itself still
  // holds 1000 characters.
  std::string whole(1000, '\0');
  EXPECT_EQ(RVBetSystemInfo(whole.data(), 1000), static_cast<int32_t>(kDescription.size()));
  EXPECT_EQ(std::string(whole.c_str()), kDescription);
}

// Follows a system from creation to deletion: InstNew puts a BetScript into the instance pointer,
// and InstDel clears that pointer, which is what lets the later edit and the second delete succeed
// with nothing to work on.
TEST(ScriptModuleSystemTest, ANewSystemHasEmptyNamesAndTakesNoDiceSets) {
  BetSystem system{};
  ASSERT_EQ(RVBetSystemInstNew(&system), 1);
  BetScript& script = *static_cast<BetScript*>(system.instance);
  for (const std::string* name : {&script.scriptFile, &script.betFn, &script.simStartFn, &script.simEndFn,
                                  &script.walkupStartFn, &script.walkupEndFn}) {
    EXPECT_EQ(*name, "");
  }
  // The error record points into the script's own buffer, so a text written through the record is
  // the text found in errorBuffer. The size of 5000 includes the terminating zero.
  EXPECT_EQ(script.errorInfo.text, script.errorBuffer);
  EXPECT_EQ(script.errorInfo.textSize, 5000);
  EXPECT_EQ(RVBetSystemSets(&system, 1, 2, 3, 4, 5, 6, 7, 8), 0);
  EXPECT_EQ(RVBetSystemInstDel(&system), 1);
  EXPECT_EQ(system.instance, nullptr);
  EXPECT_EQ(RVBetSystemInstEdit(0, &system, nullptr), 1) << "a system without settings is never edited";
  EXPECT_EQ(RVBetSystemInstDel(&system), 1) << "deleting twice is harmless";
}

// One error as the engine reports it and the lines the module makes of it; -1 stands for an
// unknown line or column.
struct ErrorLinesCase {
  int32_t kind;
  int32_t line;
  int32_t column;
  const char* text;
  std::vector<std::string> lines;
};

// A script error's heading names line and column, the line alone, or neither, depending on which
// are known. File and engine errors get no heading, so their text is the single line. The text
// "100% %s" must come out unchanged, which it would not if it were used as a format.
TEST(ScriptModuleErrorLinesTest, ScriptErrorsGetAHeadingByWhatIsKnownOfThePosition) {
  const ErrorLinesCase cases[] = {
      {SCRIPT_ERROR_SCRIPT, 12, 5, "Division by zero", {"- Error in betting script on line 12, character position 5.", "Division by zero"}},
      {SCRIPT_ERROR_SCRIPT, 7, -1, "Oops", {"- Error in betting script on line 7", "Oops"}},
      {SCRIPT_ERROR_SCRIPT, -1, -1, "100% %s", {"- Generic error in betting script (no line number)", "100% %s"}},
      {SCRIPT_ERROR_FILE, -1, -1, "The script file 'x' could not be opened.", {"The script file 'x' could not be opened."}},
      {SCRIPT_ERROR_ENGINE, -1, -1, "Internal error #2 with script.", {"Internal error #2 with script."}},
  };
  // One script serves the whole table, so each pass sets kind, line, column and text anew; a field
  // left out would carry over from the case before.
  BetScript script;
  for (const ErrorLinesCase& c : cases) {
    script.errorInfo.kind = c.kind;
    script.errorInfo.line = c.line;
    script.errorInfo.column = c.column;
    std::strcpy(script.errorBuffer, c.text);
    EXPECT_EQ(script.ErrorLines(), c.lines) << c.text;
    // ErrorText is the same list with CR LF after each line, the last one included.
    std::string joined;
    for (const std::string& line : c.lines) joined += line + "\r\n";
    EXPECT_EQ(script.ErrorText(), joined);
  }
}

// Fills the buffer to its limit, 4999 characters and the terminating zero, and expects the text
// back whole as the second line, after the heading.
TEST(ScriptModuleErrorLinesTest, TheHostsTextIsCutAt4999Characters) {
  BetScript script;
  script.errorInfo.kind = SCRIPT_ERROR_SCRIPT;
  script.errorInfo.line = 1;
  script.errorInfo.column = 1;
  std::memset(script.errorBuffer, 'e', sizeof script.errorBuffer - 1);
  script.errorBuffer[sizeof script.errorBuffer - 1] = '\0';
  ASSERT_EQ(script.ErrorLines().size(), 2u);
  EXPECT_EQ(script.ErrorLines()[1].size(), 4999u);
}

}  // namespace

}  // namespace velmora
