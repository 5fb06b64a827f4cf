// Run-time errors as VBScript raises them: Null and bad arguments, argument
// counts, Err.Raise, and On Error Resume Next in block headers.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using Case = vbs::testing::EvalCase;

class CompatErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(CompatErrorTest, GivesVBScriptResult) { vbs::testing::expectEval(GetParam()); }

const Case kNullAndBadArguments[] = {
    {"InStrRev(Null, \"a\")", "error 94"},
    {"InStrRev(\"abc\", \"c\", 0)", "error 5"},
    {"Mid(Null, 1)", "Null:"},
    {"Mid(\"abc\", Null)", "error 94"},
    {"Mid(\"abc\", 0)", "error 5"},
    {"Mid(\"abc\", 1, -1)", "error 5"},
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

class ResumeTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ResumeTest, PrintsWhatVBScriptPrints) { vbs::testing::expectOutput(GetParam()); }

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
    {"ErrClearedWhenResumingProcedureReturns",
     "Sub Quiet()\nOn Error Resume Next\nx = 1 / 0\nEnd Sub\nOn Error Resume Next\nErr.Raise 5\nQuiet\nPrint Err.Number",
     "0"},
    {"ConversionAsStatementIs458", "On Error Resume Next\nCInt 5\nPrint Err.Number", "458"},
};
INSTANTIATE_TEST_SUITE_P(ErrObject, ResumeTest, ::testing::ValuesIn(kErrObject), caseName<ScriptCase>);

// An error in a procedure called from a block's header resumes with the
// statement after the header, which is inside the block.
const ScriptCase kHeaders[] = {
    {"IfHeader", "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nIf Bad() Then\nPrint \"inside \" & Err.Number\nEnd If\nPrint \"after\"",
     "inside 11\nafter"},
    {"ElseIfHeader",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nIf False Then\nPrint \"no\"\nElseIf Bad() Then\nPrint \"elseif\"\nEnd If",
     "elseif"},
    {"SelectHeader",
     "Function Bad()\nBad = 1 / 0\nEnd Function\nOn Error Resume Next\nSelect Case Bad()\nCase 1\nPrint \"first\"\nCase 2\nPrint \"second\"\nEnd Select",
     "first"},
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
        ASSERT_EQ(r.errors.size(), 1u) << script;
        EXPECT_EQ(r.errors[0].code, 7) << script;
        EXPECT_EQ(r.errors[0].description, "Out of memory") << script;
    }
}

TEST(SizeLimit, LongOperationsSeeTheInterruptCheck) {
    vbs::Interpreter vb;
    int polls = 0;
    vb.setInterruptCheck([&polls] { return ++polls > 2; }, 1000);
    auto r = vbs::testing::run("a = Split(Space(1000000), \" \")", &vb);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors[0].code, vbs::err::Interrupted);
}

}  // namespace

namespace {

TEST(ReDimPreserve, ChangingTheDimensionsIsSubscriptOutOfRange) {
    for (const char* script : {"ReDim a(2)\nReDim Preserve a(2, 2)", "ReDim m(1, 2)\nReDim Preserve m(3, 2)"}) {
        auto r = vbs::testing::run(script);
        EXPECT_FALSE(r.ok) << script;
        ASSERT_EQ(r.errors.size(), 1u) << script;
        EXPECT_EQ(r.errors[0].code, 9) << script;
        EXPECT_EQ(r.errors[0].line, 2) << script;
    }
}

}  // namespace
