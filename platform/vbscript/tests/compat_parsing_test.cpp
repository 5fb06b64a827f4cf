// Forms of the language that VBScript compiles and runs, as small scripts
// and what they print.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using vbs::testing::caseName;
using vbs::testing::ScriptCase;

// Each row has a name, a script and the text it must print. Accepting an odd form is therefore not
// enough: the script must also do the right thing when it runs.
class CompatParsingTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(CompatParsingTest, RunsAsVBScriptDoes) { vbs::testing::expectOutput(GetParam()); }

// Hex literals without a suffix are 16-bit, so &hFFFF is -1, and with & they are Long, so &hFFFF&
// is 65535. A literal ends at the first character that is no digit of its base, which lets a word
// operator follow directly: &h01or&h02 is 1 Or 2 = 3, and &o17mod 4 is 15 Mod 4 = 3. In "a" &hi
// the i is no hex digit, so the & joins texts. Procedures are defined before the script runs,
// hence one inside a False If can be called.
const ScriptCase kParsing[] = {
    {"CallOnParenthesisedNew", "Class C\nSub S()\nPrint \"s\"\nEnd Sub\nEnd Class\nCall (New C).S()", "s"},
    {"MemberOfParenthesisedNew", "Class C\nFunction M()\nM = 5\nEnd Function\nEnd Class\nx = (New C).M()\nPrint x", "5"},
    {"CallWithParenthesisedNewAsArgument",
     "Class C\nFunction M()\nM = 5\nEnd Function\nEnd Class\nPrint (New C).M()\nPrint (Array(7, 8))(1)", "5\n8"},
    {"IndexOfParenthesisedExpression", "a = Array(1, 2, 3)\nx = (a)(2)\nPrint x", "3"},
    {"EndSubAfterStatementOnLine", "Sub A : Print \"a\" : End Sub\nA", "a"},
    {"EndFunctionAfterStatementOnLine", "Function F(x) : F = x * 2 : End Function\nPrint F(3)", "6"},
    {"EndFunctionRightAfterStatement", "Function G(a) G = a End Function\nPrint G(4)", "4"},
    {"EndSubAfterCallOnItsLine", "Sub S()\nPrint \"s\" End Sub\nS", "s"},
    {"EndClassAfterFieldOnItsLine", "Class K : Public x End Class\nSet obj = New K\nobj.x = 2\nPrint obj.x", "2"},
    {"SubInsideIfBlock", "If True Then\nSub Inner\nPrint \"inner\"\nEnd Sub\nEnd If\nInner", "inner"},
    {"SubInsideFalseIfStillDefined", "If False Then\nFunction G()\nG = 7\nEnd Function\nEnd If\nPrint G()", "7"},
    {"SecondProcedureOfSameNameWins", "Sub Dup : Print \"first\" : End Sub\nSub Dup : Print \"second\" : End Sub\nDup",
     "second"},
    {"OneLineIfEndedByEndIf", "If True Then Print \"one\" End If\nPrint \"two\"", "one\ntwo"},
    {"OneLineIfColonEndIf", "If 1 = 2 Then Print \"no\" : End If\nPrint \"after\"", "after"},
    {"OneLineIfElseEndIf", "If 1 = 2 Then Print \"no\" Else Print \"yes\" End If", "yes"},
    // A colon after Then keeps the If on its line, even with nothing after it.
    {"IfThenColonAtLineEndIsEmptyOneLineIf", "If True Then :\nPrint \"next\"\nIf False Then :\nPrint \"after\"",
     "next\nafter"},
    {"IfThenColonBeforeStatements", "If False Then : Print \"no\" : Print \"no\"\nIf True Then : Print \"a\" : Print \"b\"",
     "a\nb"},
    {"IfThenLineEndOpensBlock", "If False Then\nPrint \"no\"\nPrint \"no\"\nEnd If\nPrint \"after\"", "after"},
    {"GreaterLessIsNotEqual", "Print 1 >< 2 : Print 2 >< 2", "True\nFalse"},
    {"StopDoesNothing", "Print 1\nStop\nPrint 2", "1\n2"},
    {"HexWithoutSuffixIsInteger", "Print TypeName(&h10) & \" \" & &h10", "Integer 16"},
    {"HexWithAmpersandIsLong", "Print TypeName(&h10&) & \" \" & &h10&", "Long 16"},
    {"HexFFFFIsMinusOne", "Print &hFFFF & \" \" & &hFFFF&", "-1 65535"},
    {"HexBeforeOperatorWord", "Print (&h01or&h02) & \" \" & (&hFFxor 1) & \" \" & (&o17mod 4)", "3 254 3"},
    {"AmpersandHBeforeNameIsConcatenation", "hi = \"x\"\nx = \"a\" &hi\nPrint x", "ax"},
    {"ReDimUndeclaredUnderOptionExplicit", "Option Explicit\nReDim a(2)\na(2) = 4\nPrint UBound(a) & a(2)", "24"},
    {"ReDimUndeclaredInSubUnderOptionExplicit",
     "Option Explicit\nSub S()\nReDim b(1)\nb(1) = 3\nPrint b(1)\nEnd Sub\nS", "3"},
    {"DimEmptyParensIsDynamicArray", "Dim a()\nPrint IsArray(a) & TypeName(a)\nReDim Preserve a(2)\nPrint UBound(a)",
     "TrueVariant()\n2"},
    {"DimEmptyParensFieldIsDynamicArray", "Class K\nPublic a()\nEnd Class\nSet obj = New K\nPrint IsArray(obj.a)", "True"},
};
INSTANTIATE_TEST_SUITE_P(Parsing, CompatParsingTest, ::testing::ValuesIn(kParsing), caseName<ScriptCase>);

// The minus sign binds tighter than ^ here, so -3^2 is 9 and -2^3 is -8. Text bounds turn the loop
// variable into a Double. CByte(True) gives 255, the low byte of -1, although CByte(-1) overflows.
// Comparing "abc" with 1 in a Select is a plain mismatch and raises no error. In the last row,
// bound 4 and the kept value 9 print together as "49".
const ScriptCase kNumbersAndStrings[] = {
    {"NegationBeforePower", "Print -3^2 & \" \" & 2^-1 & \" \" & -2^3", "9 0.5 -8"},
    {"ForWithTextBounds", "For i = \"1\" To \"3\"\nPrint TypeName(i) & i\nNext", "Double1\nDouble2\nDouble3"},
    {"UnaryPlusKeepsText", "Print TypeName(+\"true\") & +\"true\"", "Stringtrue"},
    {"HashTrueTextIsBoolean", "Print CBool(\"#TRUE#\") & CBool(\"#false#\")", "TrueFalse"},
    {"RoundOfBooleanStaysBoolean", "Print TypeName(Round(True)) & Round(True)", "BooleanTrue"},
    {"SelectCaseNumberAgainstText", "Select Case \"abc\"\nCase 1\nPrint \"one\"\nCase Else\nPrint \"else\"\nEnd Select",
     "else"},
    {"SelectCaseNumericTextMatchesNumber", "s = \"2\"\nSelect Case s\nCase 1\nPrint \"one\"\nCase 2\nPrint \"two\"\nEnd Select",
     "two"},
    {"RndZeroBeforeAnyRnd", "Print Rnd(0)", "0.01953125"},
    {"RndMinusOneRestartsSequence", "a = Rnd(-1)\nb = Rnd\nc = Rnd(-1)\nPrint a & \" \" & (a = c) & \" \" & (b <> a)",
     "0.224007 True True"},
    {"RndZeroRepeatsLast", "a = Rnd\nPrint (Rnd(0) = a)", "True"},
    {"RandomizeSameSeedSameSequence", "Rnd -1\nRandomize 5\na = Rnd\nRnd -1\nRandomize 5\nPrint (Rnd = a)", "True"},
    {"CByteOfTrue", "Print CByte(True) & TypeName(CByte(True))", "255Byte"},
    {"ReDimPreserveChangesOnlyLastDimension", "ReDim m(1, 2)\nm(1, 2) = 9\nReDim Preserve m(1, 4)\nPrint UBound(m, 2) & m(1, 2)",
     "49"},
};
INSTANTIATE_TEST_SUITE_P(NumbersAndStrings, CompatParsingTest, ::testing::ValuesIn(kNumbersAndStrings), caseName<ScriptCase>);

// Non-ASCII text: the string functions count characters.
const ScriptCase kCharacters[] = {
    {"LenCountsCharacters", "Print Len(\"h\xC3\xA9llo\")", "5"},
    {"MidTakesCharacters", "Print Mid(\"h\xC3\xA9llo\", 2, 2)", "\xC3\xA9l"},
    {"LeftRightTakeCharacters", "Print Left(\"\xC3\xA9t\xC3\xA9\", 2) & \"|\" & Right(\"\xC3\xA9t\xC3\xA9\", 1)",
     "\xC3\xA9t|\xC3\xA9"},
    {"InStrAnswersCharacterPosition", "Print InStr(\"h\xC3\xA9llo\", \"l\") & InStrRev(\"\xC3\xA9\xC3\xA9x\", \"x\")",
     "33"},
    {"AscIsWesternCode", "Print Asc(\"\xC3\xA9\") & \" \" & Asc(\"\xE2\x82\xAC\")", "233 128"},
    {"AscWIsUnicode", "Print AscW(\"\xE2\x82\xAC\") & \" \" & AscW(\"A\")", "8364 65"},
    {"ChrAndChrWGiveCharacters", "Print Chr(233) & Chr(128) & ChrW(8364) & Len(ChrW(8364))",
     "\xC3\xA9\xE2\x82\xAC\xE2\x82\xAC" "1"},
    {"StrReverseKeepsCharacters", "Print StrReverse(\"a\xC3\xA9\")", "\xC3\xA9" "a"},
};
// C3 A9 and E2 82 AC are the UTF-8 bytes of one character each, so byte counting would give Len 6
// instead of 5. Asc answers with the Windows Western code, 128 for the euro sign, and AscW with
// the Unicode value, 8364. Some expected texts are split in two literals because a hex escape in
// C++ takes all the hex digits after it: an "a" or "1" written directly behind would become part
// of the byte.
INSTANTIATE_TEST_SUITE_P(Characters, CompatParsingTest, ::testing::ValuesIn(kCharacters), caseName<ScriptCase>);

TEST(DeepExpressions, LongFlatSumRunsOrIsTooComplexNeverCrashes) {
    // Each 1 adds one to x, so the sum equals the number of terms. Either outcome is accepted for
    // both lengths; what must not happen is that a long chain overflows the native stack and ends
    // the process.
    for (int terms : {1000, 40000}) {
        std::string script = "x = 1";
        for (int i = 1; i < terms; ++i) script += " + 1";
        script += "\nPrint x";
        auto r = vbs::testing::run(script);
        if (r.ok) {
            EXPECT_EQ(r.output, std::to_string(terms));
        } else {
            ASSERT_EQ(r.errors.size(), 1u);
            EXPECT_EQ(r.errors[0].description, "Expression too complex");
            EXPECT_EQ(r.errors[0].kind, vbs::ErrorKind::Compile);
        }
    }
    // A sum of the length real scripts write runs.
    std::string script = "x = 1";
    // The loop above would also accept a refusal of 1000 terms, so this demands that they run.
    // Counting from 1 adds 999 terms to the first.
    for (int i = 1; i < 1000; ++i) script += " + 1";
    EXPECT_TRUE(vbs::testing::run(script).ok);
}

// Gives an empty string for a count of zero or less, so a nesting of depth 0 would be the bare
// operand.
std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// A failed ASSERT in here returns only from this helper, and the calling test goes on. The
// caller's label in what is therefore needed to tell which case failed.
void expectTooComplex(const vbs::testing::RunResult& r, const std::string& what) {
    EXPECT_FALSE(r.ok) << what;
    ASSERT_EQ(r.errors.size(), 1u) << what;
    EXPECT_EQ(r.errors[0].kind, vbs::ErrorKind::Compile) << what;
    EXPECT_EQ(r.errors[0].code, 1001) << what;
    EXPECT_EQ(r.errors[0].description, "Expression too complex") << what;
}

// Parentheses, arguments, Not and signs nest up to 255 deep in an
// expression, wherever it stands; one more is refused.
TEST(DeepExpressions, NestUpTo255DeepInAnyBlock) {
    struct Nesting {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        std::string (*expression)(int depth);
        const char* value;  // of the expression nested 255 deep
    };
    // The values follow from 255 being odd: Not applied 255 times to True gives False, and 255
    // minus signs turn 7 into -7. F returns its argument, so nested calls leave 7 unchanged, as
    // parentheses do. The signs are spaced so that each is a separate token.
    const Nesting kinds[] = {
        {"parentheses", [](int n) { return repeated("(", n) + "7" + repeated(")", n); }, "7"},
        {"arguments", [](int n) { return repeated("F(", n) + "7" + repeated(")", n); }, "7"},
        {"Not", [](int n) { return repeated("Not ", n) + "True"; }, "False"},
        {"signs", [](int n) { return repeated("- ", n) + "7"; }, "-7"},
    };
    const std::string function = "Function F(a) : F = a : End Function\n";
    for (const Nesting& kind : kinds) {
        // The second round puts the same statement inside a Sub, an If and a For. The limit must
        // stay at 255 there, so the blocks around an expression must not use up any of its depth.
        for (bool inBlocks : {false, true}) {
            auto script = [&](int depth) {
                const std::string statement = "x = " + kind.expression(depth) + " : Print x\n";
                if (!inBlocks) return function + statement;
                // The final S calls the procedure. Without it the statement would be compiled but
                // not run, and nothing would be printed.
                return function + "Sub S\nIf True Then\nFor i = 1 To 1\n" + statement + "Next\nEnd If\nEnd Sub\nS";
            };
            const std::string what = std::string(kind.what) + (inBlocks ? " in blocks" : "");
            const auto deepest = vbs::testing::run(script(255));
            // Stops the test if the deepest permitted form fails, since checking its output or the
            // refusal at 256 would then say little about the limit.
            ASSERT_TRUE(deepest.ok) << what << ": " << deepest.errors.at(0).description;
            EXPECT_EQ(deepest.output, kind.value) << what;
            expectTooComplex(vbs::testing::run(script(256)), what);
        }
    }
}

// A chain of operators makes a tree as high as it has terms: 2,000 are the most.
TEST(DeepExpressions, ChainUpTo2000Terms) {
    // The leading 1 and 1999 additions make exactly 2000 terms, so the printed sum also confirms
    // the count. The case below has one addition more and needs no Print, since it must be refused
    // before anything runs.
    const auto longest = vbs::testing::run("x = 1" + repeated(" + 1", 1999) + " : Print x");
    ASSERT_TRUE(longest.ok) << longest.errors.at(0).description;
    EXPECT_EQ(longest.output, "2000");
    expectTooComplex(vbs::testing::run("x = 1" + repeated(" + 1", 2000)), "2001 terms");
}

// Blocks and expressions each at their deepest: the native stack holds both,
// in the parser and when the code runs.
TEST(DeepExpressions, DeepestExpressionInTheDeepestBlocksRuns) {
    // The 255 If blocks and 255 parentheses are opened and closed in equal numbers, so the only
    // strain is depth. With True in every If the assignment is reached, which tests execution at
    // that depth as well as parsing.
    const std::string script = repeated("If True Then\n", 255) + "x = " + repeated("(", 255) + "7" +
                               repeated(")", 255) + " : Print x\n" + repeated("End If\n", 255);
    const auto r = vbs::testing::run(script);
    ASSERT_TRUE(r.ok) << r.errors.at(0).description;
    EXPECT_EQ(r.output, "7");
}

}  // namespace
