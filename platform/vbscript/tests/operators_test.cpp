// Operators: result values and types as VBScript gives them.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using Case = vbs::testing::EvalCase;

class OperatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(OperatorTest, GivesVBScriptResult) { vbs::testing::expectEval(GetParam()); }

const Case kArithmetic[] = {
    {"1 + 2", "Integer:3"},
    {"32767 + 1", "Long:32768"},              // Integer overflows into Long
    {"2147483647 + 1", "Double:2147483648"},  // Long overflows into Double
    {"200 * 200", "Long:40000"},
    {"-32768 - 1", "Long:-32769"},
    {"100000 * 100000", "Double:10000000000"},
    {"1.5 + 1", "Double:2.5"},
    {"1.1 + 2.2", "Double:3.3"},
    {"0.1 * 3", "Double:0.3"},
    {"1 / 3", "Double:0.333333333333333"},
    {"1E+20 * 10", "Double:1E+21"},
    {"\"1\" + 2", "Double:3"},
    {"\"a\" + \"b\"", "String:ab"},
    {"\"a\" + 1", "error 13"},
    {"Empty + 1", "Integer:1"},
    {"True + True", "Integer:-2"},
    {"7 / 2", "Double:3.5"},
    {"4 / 2", "Double:2"},
    {"7 \\ 2", "Integer:3"},
    {"-7 \\ 2", "Integer:-3"},
    {"6.5 \\ 1", "Long:6"},                   // operands are rounded half to even
    {"7 Mod 3", "Integer:1"},
    {"-7 Mod 3", "Integer:-1"},
    {"7.5 Mod 2", "Long:0"},
    {"2 ^ 10", "Double:1024"},
    {"2 ^ 3 ^ 2", "Double:64"},
    {"-2 ^ 2", "Double:4"},  // VBScript negates before it raises
    {"2 ^ -1", "Double:0.5"},
    {"1 / 0", "error 11"},
    {"1 \\ 0", "error 11"},
    {"1 Mod 0", "error 11"},
    {"-(-32768)", "Long:32768"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, OperatorTest, ::testing::ValuesIn(kArithmetic));

const Case kPrecedence[] = {
    {"1 + 2 * 3", "Integer:7"},
    {"(1 + 2) * 3", "Integer:9"},
    {"10 - 2 - 3", "Integer:5"},
    {"2 * 3 Mod 4", "Integer:2"},
    {"7 \\ 2 * 2", "Integer:1"},
    {"\"1\" & 2 + 3", "String:15"},
    {"1 = 1 And 2 = 2", "Boolean:True"},
    {"Not 1 = 2", "Boolean:True"},
    {"True Or False And False", "Boolean:True"},
    // Each pair of neighbouring levels, in both orders where the order can
    // tell them apart. Negation and * give the same value either way, and
    // so do Xor and Eqv.
    {"2 * 7 \\ 2", "Integer:7"},                  // * before integer division
    {"9 Mod 4 \\ 2", "Integer:1"},                // integer division before Mod
    {"8 \\ 3 Mod 2", "Integer:0"},
    {"1 + 7 Mod 4", "Integer:4"},                  // Mod before +
    {"7 Mod 4 + 1", "Integer:4"},
    {"2 + 3 & 1", "String:51"},                    // + before &
    {"\"a\" & \"b\" = \"ab\"", "Boolean:True"},    // & before =
    {"\"ab\" = \"a\" & \"b\"", "Boolean:True"},
    {"Not True And False", "Boolean:False"},       // Not before And
    {"False And False Or True", "Boolean:True"},   // And before Or
    {"True Xor True Or True", "Boolean:False"},    // Or before Xor
    {"True Or True Xor True", "Boolean:False"},
    {"False Imp False Eqv False", "Boolean:True"},  // Eqv before Imp
    {"False Eqv False Imp True", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Precedence, OperatorTest, ::testing::ValuesIn(kPrecedence));

const Case kConcatenation[] = {
    {"\"a\" & 1", "String:a1"},
    {"1 & 2", "String:12"},
    {"Null & \"x\"", "String:x"},
    {"\"x\" & Empty", "String:x"},
    {"1.5 & \"\"", "String:1.5"},
    {"True & \"\"", "String:True"},
};
INSTANTIATE_TEST_SUITE_P(Concatenation, OperatorTest, ::testing::ValuesIn(kConcatenation));

const Case kComparison[] = {
    {"1 = 1", "Boolean:True"},
    {"1 <> 1.5", "Boolean:True"},
    {"2 >= 2", "Boolean:True"},
    {"\"abc\" < \"abd\"", "Boolean:True"},
    {"\"a\" < \"B\"", "Boolean:False"},  // binary comparison: "B" sorts before "a"
    {"\"\" = Empty", "Boolean:True"},
    {"0 = Empty", "Boolean:True"},
    {"True = -1", "Boolean:True"},
    {"1 < \"2\"", "Boolean:True"},
    {"Null = 1", "Null:"},
};
INSTANTIATE_TEST_SUITE_P(Comparison, OperatorTest, ::testing::ValuesIn(kComparison));

const Case kLogical[] = {
    {"Not 0", "Integer:-1"},
    {"Not True", "Boolean:False"},
    {"5 And 3", "Integer:1"},
    {"5 Or 3", "Integer:7"},
    {"5 Xor 3", "Integer:6"},
    {"True Eqv False", "Boolean:False"},
    {"False Imp True", "Boolean:True"},
    {"True Imp False", "Boolean:False"},
    {"Null And False", "Boolean:False"},
    {"Null Or True", "Boolean:True"},
    {"Null And True", "Null:"},
    {"Not Null", "Null:"},
    {"100000 And 65535", "Long:34464"},
};
INSTANTIATE_TEST_SUITE_P(Logical, OperatorTest, ::testing::ValuesIn(kLogical));

const Case kLiterals[] = {
    {"&HFF", "Integer:255"},
    {"&HFFFF", "Integer:-1"},
    {"&H8000", "Integer:-32768"},
    {"&H10000", "Long:65536"},
    {"&HFFFFFFFF", "Long:-1"},
    {"&HFFFF&", "Long:65535"},
    {"&O17", "Integer:15"},
    {"32767", "Integer:32767"},
    {"32768", "Long:32768"},
    {"3000000000", "Double:3000000000"},
    {".5", "Double:0.5"},
    {"1.5E3", "Double:1500"},
    {"\"say \"\"hi\"\"\"", "String:say \"hi\""},
    {"#1/2/2003#", "Date:1/2/2003"},
};
INSTANTIATE_TEST_SUITE_P(Literals, OperatorTest, ::testing::ValuesIn(kLiterals));

// A number held in a variable is less than any string; a number typed in
// the source compares with the string's number.
TEST(ComparisonRules, VariableNumberAgainstStringVariableIsLess) {
    auto r = vbs::testing::run(
        "a = 1 : b = \"1\" : c = \"10\"\n"
        "Print a = b\nPrint a < b\nPrint c = 10\nPrint 10 = c");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "False\nTrue\nTrue\nTrue");
}

// A string typed in the source compares with the number's text.
TEST(ComparisonRules, NumberVariableAgainstStringInSourceComparesAsText) {
    auto r = vbs::testing::run(
        "n = 5\n"
        "Print n = \"5\"\nPrint \"5\" = n\nPrint n <> \"5\"\nPrint n < \"10\"\nPrint n = \"5.0\"\n"
        "Select Case n\nCase \"5\" : Print \"case\"\nCase Else : Print \"else\"\nEnd Select");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "True\nTrue\nFalse\nFalse\nFalse\ncase");
}

TEST(ObjectOperators, IsComparesIdentity) {
    auto r = vbs::testing::run(
        "Set a = CreateObject(\"Scripting.Dictionary\")\nSet b = a\n"
        "Set c = CreateObject(\"Scripting.Dictionary\")\nDim n : Set n = Nothing\n"
        "Print a Is b\nPrint a Is c\nPrint n Is Nothing");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "True\nFalse\nTrue");
}

}  // namespace
