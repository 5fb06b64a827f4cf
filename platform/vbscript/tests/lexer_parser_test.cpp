// Compile errors with their positions, line ends, names, comments and continuation.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using vbs::ErrorInfo;
using vbs::ErrorKind;
using vbs::Interpreter;
using vbs::testing::ErrorCase;
using vbs::testing::expectError;
using vbs::testing::run;

// Copies the error out before the interpreter goes away. If the load succeeds by mistake, the test
// is marked as failed but goes on with an empty ErrorInfo, so callers can compare fields without
// checking first.
ErrorInfo compileError(const std::string& script) {
    Interpreter vb;
    EXPECT_FALSE(vb.load(script)) << script;
    return vb.lastError().value_or(ErrorInfo{});
}

class CompileErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrorTest, ReportsDescriptionAndPosition) {
    const ErrorCase& c = GetParam();
    expectError(compileError(c.script), ErrorKind::Compile, c);
}

// Each row gives the script, code, description, line, column and source line; lines and columns
// count from 1. An error at the end of a line stands one past its last character: "x = (1 + 2" has
// 10 characters, so column 11. When a block is still open at the end of the text, the position is
// the empty line after the last line end, which is why those rows expect column 1 and no source
// line.
const ErrorCase kCompileErrors[] = {
    {"x = (1 + 2", 1006, "Expected ')'", 1, 11, "x = (1 + 2"},
    {"a = 1\nx = a +\n", 1023, "Expected expression", 2, 8, "x = a +"},
    {"If x Then\n  y = 1\n", 1014, "Expected 'End'", 3, 1, ""},
    {"Sub Foo()\nEnd Function", 1016, "Expected 'Sub'", 2, 5, "End Function"},
    {"x = \"open", 1033, "Unterminated string constant", 1, 5, "x = \"open"},
    {"For i = 1 10\nNext", 1013, "Expected 'To'", 1, 11, "For i = 1 10"},
    {"Do\nx = 1\n", 1019, "Expected 'Loop'", 3, 1, ""},
    {"While x\nx = 1\n", 1018, "Expected 'Wend'", 3, 1, ""},
    {"For i = 1 To 2\n", 1020, "Expected 'Next'", 2, 1, ""},
    {"If x y = 1", 1017, "Expected 'Then'", 1, 6, "If x y = 1"},
    {"Select x\nEnd Select", 1021, "Expected 'Case'", 1, 8, "Select x"},
    {"x = 1 2", 1025, "Expected end of statement", 1, 7, "x = 1 2"},
    {"Dim 5", 1010, "Expected identifier", 1, 5, "Dim 5"},
    {"x = 1x", 1031, "Invalid number", 1, 5, "x = 1x"},
    {"Exit Do", 1039, "Invalid 'exit' statement", 1, 1, "Exit Do"},
    {"Loop", 1038, "'loop' without 'do'", 1, 1, "Loop"},
    {"Next", 1055, "Unexpected 'Next'", 1, 1, "Next"},
    {"Dim a\nDim a", 1041, "Name redefined", 2, 5, "Dim a"},
    {"Const c = x", 1045, "Expected literal constant", 1, 11, "Const c = x"},
    {"x = 1 ?", 1032, "Invalid character", 1, 7, "x = 1 ?"},
    {"Foo(1, 2)", 1044, "Cannot use parentheses when calling a Sub", 1, 1, "Foo(1, 2)"},
    {"x = Me", 1037, "Invalid use of 'Me' keyword", 1, 5, "x = Me"},
    {"Class A\nSub F()\nEnd Sub\n", 1014, "Expected 'End'", 4, 1, ""},
    {"  Then", 1024, "Expected statement", 1, 3, "  Then"},
    {"Dim a\nOption Explicit", 1024, "Expected statement", 2, 1, "Option Explicit"},
    {"x = .Count", 1024, "Expected statement", 1, 5, "x = .Count"},
    {"Const K = 1\nDim x\nDim K", 1041, "Name redefined", 3, 5, "Dim K"},
    {"Class S\nEnd Class\nSub S() : End Sub", 1041, "Name redefined", 3, 5, "Sub S() : End Sub"},
};
INSTANTIATE_TEST_SUITE_P(Table, CompileErrorTest, ::testing::ValuesIn(kCompileErrors));

// The same script with each line-end form reports the same line.
TEST(LineEnds, EveryFormCountsLinesTheSame) {
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        std::string script = std::string("Dim a") + eol + "a = 1" + eol + eol + "x = a +" + eol + "y = 2";
        ErrorInfo e = compileError(script);
        // For a single character, eol[1] is the terminating zero, which tells CR from CRLF.
        EXPECT_EQ(e.line, 4) << "line end " << (eol[0] == '\r' ? (eol[1] ? "CRLF" : "CR") : "LF");
        EXPECT_EQ(e.column, 8);
        EXPECT_EQ(e.sourceLine, "x = a +");
    }
}

// The mark is three bytes, so counting it would give column 8 instead of 5. It must be skipped at
// the start of a later line too, and left out of the reported source line.
TEST(LineEnds, ByteOrderMarkIsSkipped) {
    auto r = run("\xEF\xBB\xBFPrint \"bom\"");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "bom");
    ErrorInfo e = compileError("\xEF\xBB\xBFx = )");
    EXPECT_EQ(e.column, 5);  // columns count from after the mark
    EXPECT_EQ(e.sourceLine, "x = )");
    ErrorInfo joined = compileError("Const K = 1\n\xEF\xBB\xBFx = )");  // a host prefix, then the file
    EXPECT_EQ(joined.line, 2);
    EXPECT_EQ(joined.column, 5);
    EXPECT_EQ(joined.sourceLine, "x = )");
}

TEST(LineEnds, ContinuedLinesStillCount) {
    ErrorInfo e = compileError("x = 1 + _\n    2 + _\r\n    3\nx = )");
    EXPECT_EQ(e.line, 4);
    EXPECT_EQ(e.column, 5);
}

// Line numbers pass through 0, giving -1, 0 and 1. A host uses this to hide its prefix from the
// user's count.
TEST(LineEnds, FirstLineOffsetShiftsReportedLines) {
    Interpreter vb;
    EXPECT_FALSE(vb.load("' prefix\n' prefix\nx = (", -1));
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->line, 1);  // third line of a text whose first line is -1
}

// Lookup ignores case unless asked not to, but the list keeps the spelling of the declaration and
// not that of a later call.
TEST(Names, AreCaseInsensitiveAndKeepDeclaredCase) {
    Interpreter vb;
    auto r = run("DIM Total\ntotal = 3\nSub AddOne() : TOTAL = toTal + 1 : End Sub\nadDONE\nPrint ToTaL\n"
                 "FUNCTION twice(X) : Twice = x * 2 : END function\nPrint TWICE(4)",
                 &vb);
    ASSERT_TRUE(r.ok) << r.errors.at(0).description;
    EXPECT_EQ(r.output, "4\n8");
    ASSERT_TRUE(vb.findProcedure("ADDONE"));
    EXPECT_EQ(vb.procedures().at(vb.findProcedure("addone").value()).name, "AddOne");
    EXPECT_EQ(vb.procedures().at(vb.findProcedure("TWICE").value()).name, "twice");
    EXPECT_FALSE(vb.findProcedure("ADDONE", /*caseSensitive=*/true));
    EXPECT_TRUE(vb.findProcedure("AddOne", /*caseSensitive=*/true));
}

// A colon does not end a comment: the Print after Rem must not run.
TEST(Comments, RemAndApostropheRunToLineEnd) {
    auto r = run("' a comment\nRem another : Print \"no\"\nPrint \"a\" ' trailing\nx = 1 : REM rest\nPrint x");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "a\n1");
}

TEST(Separators, ColonJoinsStatementsOnOneLine) {
    auto r = run("a = 1 : b = 2 : Print a + b");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "3");
}

TEST(Continuation, UnderscoreJoinsLines) {
    auto r = run("x = \"a\" & _\n    \"b\" & _\r\n    \"c\"\nPrint x");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "abc");
}

TEST(CompileErrors, KeepNothingOfTheFailedText) {
    Interpreter vb;
    ASSERT_TRUE(vb.load("Sub Kept() : End Sub"));
    EXPECT_FALSE(vb.load("Sub Dropped() : End Sub\nx = ("));
    EXPECT_TRUE(vb.findProcedure("Kept"));
    EXPECT_FALSE(vb.findProcedure("Dropped"));
    EXPECT_TRUE(vb.load("Sub Dropped() : End Sub"));  // the name is free again
}

// A parser that recurses for each parenthesis could use up the stack at 5000 levels. The text is
// well formed, so the error can only come from a limit on depth.
TEST(Nesting, DeepExpressionsAreRefusedNotCrashing) {
    std::string deep = "x = " + std::string(5000, '(') + "1" + std::string(5000, ')');
    ErrorInfo e = compileError(deep);
    EXPECT_EQ(e.kind, ErrorKind::Compile);
    EXPECT_EQ(e.line, 1);
}

}  // namespace
