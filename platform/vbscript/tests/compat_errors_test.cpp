// Run-time errors as VBScript raises them: Null and bad arguments, argument
// counts, Err.Raise, and On Error Resume Next in block headers.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using Case = vbs::testing::EvalCase;

// Gtest needs fixture names to be unique within a test program, and an unnamed namespace does not
// lift that rule, so another file with the same kind of table must name its fixture differently.
class CompatErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(CompatErrorTest, GivesVBScriptResult) { vbs::testing::expectEval(GetParam()); }

// What Null does depends on where it stands. As the text of Mid or Right it passes through as
// Null, but as a position or length it is error 94. InStrRev and Replace refuse it even as the
// text, unlike InStr. Inside an array given to Join it is 13, not 94. An Empty delimiter counts as
// "", so Join gives "12", while a missing one means a space. Numbers out of range are error 5, and
// a wrong argument count is 450.
const Case kNullAndBadArguments[] = {
    {"InStrRev(Null, \"a\")", "error 94"},
    {"InStrRev(\"abc\", \"c\", 0)", "error 5"},
    {"Mid(Null, 1)", "Null:"},
    {"Mid(\"abc\", Null)", "error 94"},
    {"Mid(\"abc\", 0)", "error 5"},
    {"Mid(\"abc\", 1, -1)", "error 5"},
    {"Mid(\"abc\", 1, Null)", "error 94"},
    {"Right(Null, 1)", "Null:"},
    {"Right(\"abc\", Null)", "error 94"},
    {"Right(\"abc\", -1)", "error 5"},
    {"Left(\"abc\", Null)", "error 94"},
    {"Replace(Null, \"a\", \"b\")", "error 94"},
    {"Replace(\"abc\", Null, \"b\")", "error 94"},
    {"Replace(\"abc\", \"b\", \"x\", 0)", "error 5"},
    {"Split(Null)", "error 94"},
    {"Split(\"a b\", \" \", -2)", "error 5"},
    {"Join(Null)", "error 94"},
    {"Join(Array(1, 2), Null)", "error 94"},
    {"Join(5)", "error 13"},
    {"Join(Array(1, 2), Empty)", "String:12"},
    {"Join(Array(1, 2))", "String:1 2"},
    {"Join(CreateObject(\"Scripting.Dictionary\"))", "error 438"},
    {"Join(Array(1, Null))", "error 13"},
    {"Split(\"a b\", \" \", -1, 2)", "error 5"},
    {"Split(\"aXb\", \"x\", -1, 1)(1)", "String:b"},
    {"Randomize(0)", "error 13"},
    {"Sgn(Null)", "error 94"},
    {"Asc(\"\")", "error 5"},
    {"Chr(256)", "error 5"},
    {"Space(-1)", "error 5"},
    {"CInt(1, 2)", "error 450"},
    {"Len()", "error 450"},
};
INSTANTIATE_TEST_SUITE_P(NullAndBadArguments, CompatErrorTest, ::testing::ValuesIn(kNullAndBadArguments));

using vbs::testing::caseName;
using vbs::testing::ScriptCase;

// A statement under On Error Resume Next and the Err.Number it leaves.
struct StatementCase {
    // May hold several lines, since it is pasted whole into a script. It points at a string
    // literal, which lives as long as the program, so the row owns nothing.
    const char* statement;
    // Zero means that the statement must leave no error. Negative numbers are valid too, as
    // Err.Raise can set them.
    int number;
};

// Has its own row type because a statement yields no value to compare: what it leaves behind is
// the number in Err.
class StatementErrorTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StatementErrorTest, LeavesVBScriptsErrNumber) {
    const StatementCase& row = GetParam();
    // The statement stands between the line that makes errors resume and the line that prints the
    // number, so "CStr Null" prints 94. The first literal is made a std::string because two
    // character pointers cannot be added.
    auto r = vbs::testing::run(std::string("On Error Resume Next\n") + row.statement + "\nPrint Err.Number");
    // An error in the statement is handled inside the script, so the run as a whole must still
    // succeed. A failure here means that the script did not compile or that the error was not
    // caught.
    ASSERT_TRUE(r.ok) << row.statement;
    EXPECT_EQ(r.output, std::to_string(row.number)) << row.statement;
}

// A conversion called as a statement converts first: its own error wins
// over the refusal of the unused value (458).
const StatementCase kConversionStatements[] = {
    {"Call CInt(\"\")", 13},
    {"CInt \"TRUE\"", 13},
    {"Call CInt(\"#TRUE#\")", 13},
    {"Call CByte(-1)", 6},
    {"Call CInt(32767.5)", 6},
    {"CStr Null", 94},
    {"Call CInt(5)", 458},
    {"CStr 1", 458},
};
// Call CInt(32767.5) rounds to 32768 and overflows, so it leaves 6 and not 458. Only arguments
// that convert, such as 5 and 1, get as far as 458. Writing the statement with or without Call
// makes no difference.
INSTANTIATE_TEST_SUITE_P(ConversionStatements, StatementErrorTest, ::testing::ValuesIn(kConversionStatements));

// Hex literals without a trailing & are 16-bit and signed, which decides most of these rows:
// &hFFFF is -1, and &hFFF0 is -16, so its negation is 16. Negating &h8000, which is -32768, gives
// 32768. Positive numbers are kept up to 65535, and &h10000&, which is 65536, becomes error 5. A
// number too large for a Long is error 6.
const StatementCase kRaiseNumbers[] = {
    {"Err.Raise 0", 5},
    {"Err.Raise", 450},
    {"Err.Raise &h10000&", 5},
    {"Err.Raise 65535", 65535},
    {"Err.Raise -3000000000", 6},
    {"Err.Raise -70000", -70000},
    {"Err.Raise &h8000", -32768},
    {"Err.Raise &hFFFF", -1},
    {"Err.Raise -&hFFF0", 16},
    {"Err.Raise -&h8000", 32768},
};
INSTANTIATE_TEST_SUITE_P(RaiseNumbers, StatementErrorTest, ::testing::ValuesIn(kRaiseNumbers));

// Join takes one dimension only, so the 2-D array is a type mismatch. In the DateAdd row a failed
// assignment must leave x Empty: if x were changed, Err.Raise 1000 would replace the 5 expected.
// Randomize works as a statement, though used as a value in an expression it gives 13.
const StatementCase kBadArgumentStatements[] = {
    {"Dim m(1, 1)\nx = Join(m)", 13},
    {"x = Empty\nx = DateAdd(\"z\", 1, Date)\nIf Not IsEmpty(x) Then Err.Raise 1000", 5},
    {"Randomize 5", 0},
};
INSTANTIATE_TEST_SUITE_P(BadArguments, StatementErrorTest, ::testing::ValuesIn(kBadArgumentStatements));

// Rows here are whole scripts with the text they must print, because resuming after an error shows
// in which later statements run.
class ResumeTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ResumeTest, PrintsWhatVBScriptPrints) { vbs::testing::expectOutput(GetParam()); }

// &H800A000D carries the error number in its low 16 bits, &H000D = 13, so Err shows 13 with that
// error's own text. vbObjectError + 1 is no such code and keeps its full value, -2147221503. After
// Err.Clear the texts are still strings: three times VarType 8 gives "888", then come two
// separators around nothing, then the zero context and number, "888||00".
const ScriptCase kErrObject[] = {
    {"RaiseKeepsEveryField",
     "On Error Resume Next\nErr.Raise 1000, \"src\", \"desc\", \"help.chm\", 42\n"
     "Print Err.Number & \"|\" & Err.Source & \"|\" & Err.Description & \"|\" & Err.HelpFile & \"|\" & Err.HelpContext",
     "1000|src|desc|help.chm|42"},
    {"RaiseZeroIsInvalidCall", "On Error Resume Next\nErr.Raise 0\nPrint Err.Number & \" \" & Err.Description",
     "5 Invalid procedure call or argument"},
    {"RaiseVBScriptHresultGivesItsNumber",
     "On Error Resume Next\nErr.Raise &H800A000D\nPrint Err.Number & \" \" & Err.Description", "13 Type mismatch"},
    {"RaiseObjectErrorKeepsNumber", "On Error Resume Next\nErr.Raise vbObjectError + 1\nPrint Err.Number",
     "-2147221503"},
    {"RaiseDefaultsSourceAndDescription",
     "On Error Resume Next\nErr.Raise 11\nPrint Err.Source & \"|\" & Err.Description",
     "Microsoft VBScript runtime error|Division by zero"},
    // Returning from a procedure drops its handler, not the error it met.
    {"ErrKeptWhenResumingProcedureReturns",
     "Sub P()\nOn Error Resume Next\nx = Mid(\"a\", 0)\nEnd Sub\nOn Error Resume Next\nCall P()\nPrint Err.Number",
     "5"},
    {"ProcedureOnErrorClearsCallersError",
     "Sub Quiet()\nOn Error Resume Next\nx = 1 / 0\nEnd Sub\nOn Error Resume Next\nErr.Raise 5\nQuiet\nPrint Err.Number",
     "11"},
    {"ConversionAsStatementIs458", "On Error Resume Next\nCInt 5\nPrint Err.Number", "458"},
    {"ClearLeavesEmptyTexts",
     "On Error Resume Next\nErr.Raise 5, \"s\", \"d\", \"h.chm\", 3\nErr.Clear\n"
     "Print VarType(Err.Source) & VarType(Err.Description) & VarType(Err.HelpFile) & \"|\" & Err.Source & "
     "Err.Description & Err.HelpFile & \"|\" & Err.HelpContext & Err.Number",
     "888||00"},
    // The name of the variable or member belongs to the host's message only.
    {"DescriptionIsVBScriptsTextAlone",
     "Sub S(a)\nEnd Sub\nOn Error Resume Next\nS\nPrint Err.Description\nErr.Clear\n"
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Nope\nPrint Err.Description",
     "Wrong number of arguments or invalid property assignment\nObject doesn't support this property or method"},
};
// The last argument is gtest's name generator, which names each test after its row. Gtest accepts
// only letters, digits and underscores in such names, and they must be unique within the table.
INSTANTIATE_TEST_SUITE_P(ErrObject, ResumeTest, ::testing::ValuesIn(kErrObject), caseName<ScriptCase>);

// An error in a procedure called from a block's header resumes with the
// statement after the header, which is inside the block.
const ScriptCase kHeaders[] = {
    {"IfHeader", "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nIf Bad() Then\nPrint \"inside \" & Err.Number\nEnd If\nPrint \"after\"",
     "inside 11\nafter"},
    {"ElseIfHeader",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nIf False Then\nPrint \"no\"\nElseIf Bad() Then\nPrint \"elseif\"\nEnd If",
     "elseif"},
    {"SelectHeaderSkipsTheWholeSelect",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nSelect Case Bad()\nCase 1\nPrint \"first\"\n"
     "Case Else\nPrint \"else\"\nEnd Select\nPrint \"after \" & Err.Number",
     "after 11"},
    {"CaseExpressionEntersItsCase",
     "On Error Resume Next\nx = 2\nSelect Case x\nCase 1\nPrint \"one\"\nCase 3, 1 / 0\nPrint \"bad \" & Err.Number\n"
     "Case 2\nPrint \"two\"\nEnd Select",
     "bad 11"},
    {"ForEachOverNumberRunsBodyOnce",
     "On Error Resume Next\nFor Each v In 5\nPrint \"body \" & Err.Number\nNext\nFor Each v In Empty\nPrint \"empty\"\nNext\nPrint \"after\"",
     "body 451\nempty\nafter"},
    {"ForTextBoundRunsBodyOnce",
     "On Error Resume Next\nFor i = 1 To \"x\"\nPrint \"body \" & Err.Number\nNext\nPrint \"after\"", "body 13\nafter"},
    {"DoWhileHeader",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nn = 0\nDo While Bad()\nn = n + 1\nIf n = 3 Then Exit Do\nLoop\nPrint n",
     "3"},
    {"LoopUntilFooterLeavesLoop",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nn = 0\nDo\nn = n + 1\nLoop Until Bad()\nPrint n",
     "1"},
    {"ForHeaderRunsBodyOnce",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nFor i = 1 To Bad()\nPrint \"body\"\nNext\nPrint \"after\"",
     "body\nafter"},
};
// Do While fails on every pass and enters its body each time, so only the Exit Do at 3 ends it. A
// failing Loop Until is followed by the statement after the loop, so n stays 1. A failed For
// header leaves no valid bound, so its body runs once. In "Case 3, 1 / 0" the 3 does not match 2,
// the division fails, and that branch is entered, so Case 2 is not tried. An error in the Select
// line itself skips the whole Select.
INSTANTIATE_TEST_SUITE_P(Headers, ResumeTest, ::testing::ValuesIn(kHeaders), caseName<ScriptCase>);

TEST(ArgumentCounts, WrongCountToBuiltinIsRunTimeErrorNotCompileError) {
    auto r = vbs::testing::run("Print \"before\"\nx = Left(\"abc\")");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "before");  // the script compiled and ran up to the call
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].kind, vbs::ErrorKind::Runtime);
    EXPECT_EQ(r.errors[0].code, 450);
    EXPECT_EQ(r.errors[0].line, 2);
}

TEST(SizeLimit, EveryBuildingOperationRefusesOversizedResults) {
    // Each script starts from pieces of moderate size and lets one operation make them too big:
    // Replace turns 5,000,000 characters into 50,000,000, and joining four copies makes
    // 20,000,000. The failing line is not checked, so a row passes whichever of its statements
    // hits the limit.
    const char* scripts[] = {
        "s = Space(5000000)\nt = Replace(s, \" \", \"xxxxxxxxxx\")",
        "s = Space(5000000)\nt = s & s & s & s",
        "s = Space(5000000)\nt = s + s + s + s",
        "a = Split(Space(3000000), \" \")\nb = Split(Space(3000000), \" \")\nc = Join(a, \"xxxxxxxxx\")",
        "s = String(20000000, \"a\")",
        "ReDim a(20000000)",
    };
    for (const char* script : scripts) {
        auto r = vbs::testing::run(script);
        EXPECT_FALSE(r.ok) << script;
        // A failed ASSERT leaves the whole test, not just this round of the loop, so the scripts
        // after it are not tried.
        ASSERT_EQ(r.errors.size(), 1u) << script;
        EXPECT_EQ(r.errors[0].code, 7) << script;
        EXPECT_EQ(r.errors[0].description, "Out of memory") << script;
    }
}

TEST(SizeLimit, LongOperationsSeeTheInterruptCheck) {
    vbs::Interpreter vb;
    int polls = 0;
    // The check answers False twice and True from the third call on. As the script is a single
    // statement, the stop has to come while that statement is still working. The counter is
    // captured by reference so that it lasts from one call to the next.
    vb.setInterruptCheck([&polls] { return ++polls > 2; }, 1000);
    // The interpreter is passed in because the interrupt check is set on this very object.
    auto r = vbs::testing::run("a = Split(Space(1000000), \" \")", &vb);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].code, vbs::err::Interrupted);
}

}  // namespace

namespace {

TEST(ReDimPreserve, ChangingTheDimensionsIsSubscriptOutOfRange) {
    // The first script changes the number of dimensions from one to two. The second keeps two but
    // changes the first bound from 1 to 3, and Preserve allows only the last dimension to change.
    for (const char* script : {"ReDim a(2)\nReDim Preserve a(2, 2)", "ReDim m(1, 2)\nReDim Preserve m(3, 2)"}) {
        auto r = vbs::testing::run(script);
        EXPECT_FALSE(r.ok) << script;
        ASSERT_EQ(r.errors.size(), 1u) << script;
        EXPECT_EQ(r.errors[0].code, 9) << script;
        EXPECT_EQ(r.errors[0].line, 2) << script;
    }
}

}  // namespace
