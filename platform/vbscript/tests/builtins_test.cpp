// Built-in functions against VBScript's documented results.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using Case = vbs::testing::EvalCase;

// Holds no state of its own: the parameter is one table row, an expression and the result expected
// of it. The tables below share this fixture, so one test body judges all their rows and a new
// expectation needs a new row, not new code.
class BuiltinTest : public ::testing::TestWithParam<Case> {};

// The expected text gives the type before the colon and the value after it, so CInt(2.5) must come
// back as Integer:2, and the same number as a Double would not match. A row that has to fail gives
// "error" and the error number instead.
TEST_P(BuiltinTest, GivesVBScriptResult) { vbs::testing::expectEval(GetParam()); }

// Empty and the empty string are kept apart: IsNumeric(Empty) is True because Empty counts as 0,
// while IsNumeric("") is False. A whole number takes the smallest type that holds it, so 1 is an
// Integer and 100000, above 32767, a Long. VarType of an array is the array flag plus the element
// type: 8192 + 12 for Variant gives 8204.
const Case kTypeTests[] = {
    {"IsEmpty(Empty)", "Boolean:True"},
    {"IsEmpty(\"\")", "Boolean:False"},
    {"IsNull(Null)", "Boolean:True"},
    {"IsNumeric(\"12.5\")", "Boolean:True"},
    {"IsNumeric(\" -3 \")", "Boolean:True"},
    {"IsNumeric(\"&HFF\")", "Boolean:True"},
    {"IsNumeric(\"12a\")", "Boolean:False"},
    {"IsNumeric(\"\")", "Boolean:False"},
    {"IsNumeric(Empty)", "Boolean:True"},
    {"IsArray(Array(1))", "Boolean:True"},
    {"IsArray(1)", "Boolean:False"},
    {"IsObject(1)", "Boolean:False"},
    {"TypeName(1)", "String:Integer"},
    {"TypeName(100000)", "String:Long"},
    {"TypeName(1.5)", "String:Double"},
    {"TypeName(\"\")", "String:String"},
    {"TypeName(True)", "String:Boolean"},
    {"TypeName(Empty)", "String:Empty"},
    {"TypeName(Null)", "String:Null"},
    {"TypeName(Array())", "String:Variant()"},
    {"TypeName(CByte(1))", "String:Byte"},
    {"TypeName(CSng(1))", "String:Single"},
    {"TypeName(Now)", "String:Date"},
    {"VarType(\"x\")", "Integer:8"},
    {"VarType(1)", "Integer:2"},
    {"VarType(Array())", "Integer:8204"},
    {"VarType(Null)", "Integer:1"},
};
// Without a name generator gtest numbers the tests by row position, so a row put in the middle of
// a table shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(TypeTests, BuiltinTest, ::testing::ValuesIn(kTypeTests));

// Rounding comes before the range check. CByte(255.4) rounds to 255 and fits, but CInt(32767.5)
// rounds to the even 32768, one above the largest Integer, and gives error 6, overflow. Text that
// is no number gives 13, type mismatch, and Null gives 94. True converts to -1, and any nonzero
// number converts to True.
const Case kConversions[] = {
    {"CInt(2.5)", "Integer:2"},  // half to even
    {"CInt(3.5)", "Integer:4"},
    {"CInt(-2.5)", "Integer:-2"},
    {"CInt(\"12\")", "Integer:12"},
    {"CInt(32767.5)", "error 6"},
    {"CInt(\"abc\")", "error 13"},
    {"CInt(Null)", "error 94"},
    {"CLng(1.5)", "Long:2"},
    {"CLng(\"-7\")", "Long:-7"},
    {"CLng(3000000000)", "error 6"},
    {"CDbl(\"1.5\")", "Double:1.5"},
    {"CDbl(\"1E3\")", "Double:1000"},
    {"CDbl(True)", "Double:-1"},
    {"CStr(12)", "String:12"},
    {"CStr(1.25)", "String:1.25"},
    {"CStr(True)", "String:True"},
    {"CStr(Empty)", "String:"},
    {"CBool(0)", "Boolean:False"},
    {"CBool(-3)", "Boolean:True"},
    {"CBool(\"True\")", "Boolean:True"},
    {"CBool(\"false\")", "Boolean:False"},
    {"CBool(\"x\")", "error 13"},
    {"CByte(255.4)", "Byte:255"},
    {"CByte(256)", "error 6"},
    {"CSng(1.5)", "Single:1.5"},
    {"CSng(1/3)", "Single:0.3333333"},
};
INSTANTIATE_TEST_SUITE_P(Conversions, BuiltinTest, ::testing::ValuesIn(kConversions));

// Int goes down and Fix goes towards zero, so -1.5 gives -2 and -1. Round sends ties to the even
// digit: 1.125 to two places is a tie between 1.12 and 1.13 and gives 1.12. Abs(-32768) has to be
// a Long because 32768 does not fit an Integer. Hex and Oct show the bits at the width of the
// argument's type: -1 as an Integer is FFFF, as a Long FFFFFFFF.
const Case kMath[] = {
    {"Int(-1.5)", "Double:-2"},
    {"Fix(-1.5)", "Double:-1"},
    {"Int(7)", "Integer:7"},
    {"Int(\"2.7\")", "Double:2"},
    {"Int(Null)", "Null:"},
    {"Abs(-3)", "Integer:3"},
    {"Abs(-2.5)", "Double:2.5"},
    {"Abs(-32768)", "Long:32768"},
    {"Sgn(-7)", "Integer:-1"},
    {"Sgn(0)", "Integer:0"},
    {"Sgn(0.1)", "Integer:1"},
    {"Round(2.5)", "Double:2"},
    {"Round(3.5)", "Double:4"},
    {"Round(-2.5)", "Double:-2"},
    {"Round(1.125, 2)", "Double:1.12"},
    {"Round(2.567, 1)", "Double:2.6"},
    {"Round(7)", "Integer:7"},
    {"Sqr(16)", "Double:4"},
    {"Sqr(-1)", "error 5"},
    {"Exp(0)", "Double:1"},
    {"Log(1)", "Double:0"},
    {"Log(0)", "error 5"},
    {"Atn(1) * 4", "Double:3.14159265358979"},
    {"Sin(0)", "Double:0"},
    {"Cos(0)", "Double:1"},
    {"Tan(0)", "Double:0"},
    {"Hex(255)", "String:FF"},
    {"Hex(-1)", "String:FFFF"},
    {"Hex(65536)", "String:10000"},
    {"Hex(CLng(-1))", "String:FFFFFFFF"},
    {"Oct(8)", "String:10"},
    {"Oct(-1)", "String:177777"},
};
INSTANTIATE_TEST_SUITE_P(Math, BuiltinTest, ::testing::ValuesIn(kMath));

// Positions count from 1, so a start of 0 is error 5, while a start past the end gives an empty
// string. Replace with a start drops the text before it: "abcabc" from 3 is "cabc", which becomes
// "caxc". StrComp compares character codes by default, so "a" (97) is above "B" (66); mode 1
// ignores case and turns the answer round. FormatNumber takes ties away from zero, 1234.5 to 1235,
// where Round would go to the even 1234.
const Case kStrings[] = {
    {"Len(\"hello\")", "Long:5"},
    {"Len(123)", "Long:3"},
    {"Len(Null)", "Null:"},
    {"Left(\"hello\", 2)", "String:he"},
    {"Left(\"hi\", 5)", "String:hi"},
    {"Left(\"hi\", -1)", "error 5"},
    {"Right(\"hello\", 3)", "String:llo"},
    {"Mid(\"hello\", 2, 3)", "String:ell"},
    {"Mid(\"hello\", 3)", "String:llo"},
    {"Mid(\"hello\", 9)", "String:"},
    {"Mid(\"hello\", 0)", "error 5"},
    {"InStr(\"hello\", \"l\")", "Long:3"},
    {"InStr(4, \"hello\", \"l\")", "Long:4"},
    {"InStr(\"hello\", \"z\")", "Long:0"},
    {"InStr(\"HELLO\", \"l\")", "Long:0"},
    {"InStr(1, \"HELLO\", \"l\", 1)", "Long:3"},
    {"InStr(\"abc\", \"\")", "Long:1"},
    {"InStr(Null, \"a\")", "Null:"},
    {"InStrRev(\"hello\", \"l\")", "Long:4"},
    {"InStrRev(\"hello\", \"l\", 3)", "Long:3"},
    {"InStrRev(\"hello\", \"z\")", "Long:0"},
    {"UCase(\"abC1\")", "String:ABC1"},
    {"LCase(\"ABc\")", "String:abc"},
    {"Trim(\"  a b  \")", "String:a b"},
    {"LTrim(\"  a  \")", "String:a  "},
    {"RTrim(\"  a  \")", "String:  a"},
    {"Space(3) & \"|\"", "String:   |"},
    {"String(3, \"xy\")", "String:xxx"},
    {"String(2, 65)", "String:AA"},
    {"Replace(\"Hello World\", \"o\", \"0\")", "String:Hell0 W0rld"},
    {"Replace(\"aaaa\", \"a\", \"b\", 1, 2)", "String:bbaa"},
    {"Replace(\"abcabc\", \"b\", \"x\", 3)", "String:caxc"},
    {"Replace(\"ABab\", \"a\", \"-\", 1, -1, 1)", "String:-B-b"},
    {"Join(Split(\"a,b,,c\", \",\"), \"|\")", "String:a|b||c"},
    {"UBound(Split(\"a b c\"))", "Long:2"},
    {"UBound(Split(\"\"))", "Long:-1"},
    {"Join(Split(\"a,b,c\", \",\", 2), \"|\")", "String:a|b,c"},
    {"Join(Split(\"aXbxc\", \"x\", -1, 1), \"|\")", "String:a|b|c"},
    {"Join(Array(1, 2, 3))", "String:1 2 3"},
    {"Join(Array(1, 2, 3), \"+\")", "String:1+2+3"},
    {"StrComp(\"a\", \"B\")", "Integer:1"},
    {"StrComp(\"a\", \"B\", 1)", "Integer:-1"},
    {"StrComp(\"x\", \"x\")", "Integer:0"},
    {"StrComp(Null, \"x\")", "Null:"},
    {"StrReverse(\"abc\")", "String:cba"},
    {"Chr(65)", "String:A"},
    {"Chr(256)", "error 5"},
    {"Asc(\"Abc\")", "Integer:65"},
    {"Asc(\"\")", "error 5"},
    {"FormatNumber(1234.5)", "String:1,234.50"},
    {"FormatNumber(1234567.891)", "String:1,234,567.89"},
    {"FormatNumber(-1234.567, 1)", "String:-1,234.6"},
    {"FormatNumber(0.25, 2, 0)", "String:.25"},
    {"FormatNumber(-5, 0, -1, -1)", "String:(5)"},
    {"FormatNumber(1234.5, 0, -1, 0, 0)", "String:1235"},
};
INSTANTIATE_TEST_SUITE_P(Strings, BuiltinTest, ::testing::ValuesIn(kStrings));

// Filter, the byte functions (bytes of the UTF-16 form), Escape and Unescape.
const Case kFilterBytesAndEscapes[] = {
    {"Join(Filter(Array(\"apple\", \"Banana\", \"cherry\"), \"an\"), \",\")", "String:Banana"},
    {"Join(Filter(Array(\"Ant\", \"bat\", \"cow\"), \"A\"), \",\")", "String:Ant"},
    {"Join(Filter(Array(\"Ant\", \"bat\", \"cow\"), \"A\", True, vbTextCompare), \",\")", "String:Ant,bat"},
    {"Join(Filter(Array(\"Ant\", \"bat\", \"cow\"), \"a\", False), \",\")", "String:Ant,cow"},
    {"Join(Filter(Array(1, 22, 3), 2), \",\")", "String:22"},
    {"TypeName(Filter(Array(1, 22), 2)(0))", "String:String"},
    {"UBound(Filter(Array(\"x\", \"y\"), \"z\"))", "Long:-1"},
    {"Filter(Array(\"a\"), \"a\", True, 3)", "error 5"},
    {"LenB(\"abc\")", "Long:6"},
    {"LenB(\"\")", "Long:0"},
    {"LenB(ChrW(233))", "Long:2"},
    {"LenB(Null)", "Null:"},
    {"LeftB(\"abcd\", 4)", "String:ab"},
    {"LeftB(\"abcd\", 3)", "String:a"},
    {"LeftB(\"abcd\", -1)", "error 5"},
    {"RightB(\"abcd\", 2)", "String:d"},
    {"RightB(\"abcd\", 20)", "String:abcd"},
    {"MidB(\"abcd\", 3, 4)", "String:bc"},
    {"MidB(\"abcd\", 3)", "String:bcd"},
    {"MidB(\"abcd\", 0)", "error 5"},
    // A start past the end finds nothing, however far past.
    {"MidB(\"abc\", 100, 2)", "String:"},
    {"MidB(String(7, \"x\"), 16)", "String:"},
    {"MidB(\"abc\", 8)", "String:"},
    {"MidB(\"abc\", 7)", "String:"},
    {"MidB(\"abc\", 5, 100)", "String:c"},
    {"LeftB(\"abc\", 100)", "String:abc"},
    {"InStrB(\"abcd\", \"c\")", "Long:5"},
    {"InStrB(3, \"abcabc\", \"a\")", "Long:7"},
    {"InStrB(\"abc\", \"z\")", "Long:0"},
    {"InStrB(1, \"ABC\", \"b\", 1)", "Long:3"},
    {"InStrB(Null, \"a\")", "Null:"},
    {"InStrB(7, \"abc\", \"c\")", "Long:0"},
    // Bytes that are not UTF-8 may match inside a character: the position is that character's.
    {"InStrB(\"x\xE9\xA9\", \"\xA9\")", "Long:3"},
    {"Escape(\"a b+c/d@e*f_g-h.i\")", "String:a%20b+c/d@e*f_g-h.i"},
    {"Escape(\"100%\" & ChrW(233) & ChrW(8364))", "String:100%25%E9%u20AC"},
    // Only the ASCII digits stay: a character whose low byte is a digit's is escaped.
    {"Escape(ChrW(&H130) & ChrW(&H2039))", "String:%u0130%u2039"},
    {"Escape(Null)", "Null:"},
    {"Unescape(\"a%20b%u20AC\") = \"a b\" & ChrW(8364)", "Boolean:True"},
    {"Unescape(\"%E9\") = ChrW(233)", "Boolean:True"},
    {"Unescape(\"50%zz%4\")", "String:50%zz%4"},
    {"LenB(Unescape(\"%uD83D%uDE00\"))", "Long:4"},
    {"Escape(Unescape(\"%uD83D%uDE00\"))", "String:%uD83D%uDE00"},
    {"Unescape(\"%uD83D%uDE00\") = ChrW(&HD83D) & ChrW(&HDE00)", "Boolean:True"},
    {"Len(Unescape(\"%uD83D%uDE00\"))", "Long:2"},
};
// Each UTF-16 unit is two bytes, so character n starts at byte 2n - 1: "c" in "abcd" is at byte 5,
// and the second "a" of "abcabc" at byte 7. MidB from byte 3 for 4 bytes takes characters 2 and 3,
// "bc". An odd count loses the half character: LeftB of 3 bytes gives "a". A character outside the
// 16-bit range is two units, hence Len 2 and LenB 4. Malformed escapes such as %zz and %4 stay as
// they are.
INSTANTIATE_TEST_SUITE_P(FilterBytesAndEscapes, BuiltinTest, ::testing::ValuesIn(kFilterBytesAndEscapes));

// Eval, GetRef, the locale and the objects that cannot be made here.
const Case kCodeAndEnvironment[] = {
    {"Eval(\"1 + 2 * 3\")", "Integer:7"},
    {"Eval(\"2 = 2\")", "Boolean:True"},
    {"Eval(\"\"\"a\"\" & 1\")", "String:a1"},
    {"Eval(\"1 +\")", "error 1023"},
    {"Eval(\"1 2\")", "error 1025"},
    {"TypeName(GetRef(\"Print\"))", "String:Object"},
    {"GetRef(\"NoSuchProcedure\")", "error 5"},
    {"GetRef(\"vbCrLf\")", "error 5"},
    {"GetLocale()", "Long:1033"},
    {"SetLocale(2057)", "Long:1033"},
    {"SetLocale(\"xx-yy\")", "error 5"},
    {"SetLocale(-1)", "error 5"},
    {"GetObject(\"winmgmts:\")", "error 429"},
    {"LoadPicture(\"dice.bmp\")", "error 429"},
};
// Eval reads "2 = 2" as a comparison, not an assignment. The two syntax errors differ: "1 +" lacks
// an operand and gives 1023, while "1 2" has text left over after a complete expression and gives
// 1025. SetLocale answers with the locale in force before the call, so setting 2057 still returns
// 1033. GetRef accepts the name of a built-in procedure but refuses that of a constant.
INSTANTIATE_TEST_SUITE_P(CodeAndEnvironment, BuiltinTest, ::testing::ValuesIn(kCodeAndEnvironment));

// An empty array has an upper bound of -1, so a loop from 0 to UBound does not run. A value that
// is no array gives error 13, while asking a one-dimensional array for its second dimension gives
// error 9.
const Case kArrays[] = {
    {"UBound(Array(1, 2, 3))", "Long:2"},
    {"LBound(Array(1, 2, 3))", "Long:0"},
    {"UBound(Array())", "Long:-1"},
    {"Array(\"a\", \"b\")(1)", "String:b"},
    {"UBound(1)", "error 13"},
    {"UBound(Array(1), 2)", "error 9"},
};
INSTANTIATE_TEST_SUITE_P(Arrays, BuiltinTest, ::testing::ValuesIn(kArrays));

// vbObjectError is &H80040000 read as a signed 32-bit number: -2147483648 + 262144 = -2147221504.
// It has to stay a Long, since scripts add their own error numbers to it.
const Case kConstants[] = {
    {"vbCrLf = Chr(13) & Chr(10)", "Boolean:True"},
    {"vbTab = Chr(9)", "Boolean:True"},
    {"Len(vbNullString)", "Long:0"},
    {"vbTrue", "Integer:-1"},
    {"vbTextCompare", "Integer:1"},
    {"vbString", "Integer:8"},
    {"vbYes", "Integer:6"},
    {"vbObjectError", "Long:-2147221504"},
};
INSTANTIATE_TEST_SUITE_P(Constants, BuiltinTest, ::testing::ValuesIn(kConstants));

// Without Randomize, Rnd gives VBScript's fixed start of its sequence.
TEST(Rnd, StartsWithVBScriptsSequence) {
    // Rnd(0) repeats the last number without moving the sequence on, so the fourth line equals the
    // third. All four calls share one script because a new run could start the sequence again.
    auto r = vbs::testing::run("Print Rnd : Print Rnd : Print Rnd : Print Rnd(0)");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "0.7055475\n0.533424\n0.5795186\n0.5795186");
}

TEST(Rnd, NegativeArgumentAndRandomizeRepeatASequence) {
    // A negative argument puts the generator in a state that depends on that argument alone, and
    // Randomize then seeds from there, so a and b match. The third pair has another seed and no
    // reset, so it must differ. For the same reason Rnd(-5) gives one number both times. After
    // Print, the = sign compares.
    auto r = vbs::testing::run(
        "Rnd -1 : Randomize 42 : a = Rnd & \",\" & Rnd\n"
        "Rnd -1 : Randomize 42 : b = Rnd & \",\" & Rnd\n"
        "Randomize 7 : c = Rnd & \",\" & Rnd\n"
        "Print a = b : Print a = c\n"
        "x = Rnd(-5) : y = Rnd(-5) : Print x = y");
    // The message is evaluated only when the assertion fails, so errors.at(0) is not reached on
    // success, when there may be no error to read.
    ASSERT_TRUE(r.ok) << r.errors.at(0).description;
    EXPECT_EQ(r.output, "True\nFalse\nTrue");
}

TEST(Rnd, StaysInUnitInterval) {
    // The upper end is excluded because scripts write Int(Rnd * n) to pick from 0 to n - 1, and a
    // result of exactly 1 would give n. Once ok turns False nothing sets it back, so one bad draw
    // among the 5000 shows in the single line printed.
    auto r = vbs::testing::run(
        "Randomize 3\nok = True\nFor i = 1 To 5000\nx = Rnd\nIf x < 0 Or x >= 1 Then ok = False\nNext\nPrint ok");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "True");
}

TEST(Time, NowAndTimerAreCurrent) {
    // Timer counts seconds since midnight, so it stays below 24 * 3600 = 86400. Comparisons bind
    // tighter than And, so the range needs no parentheses. The second check relies on the
    // machine's clock being set later than the date in the script.
    auto r = vbs::testing::run("t = Timer\nPrint t >= 0 And t < 86400\nPrint Now > #1/1/2020#");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "True\nTrue");
}

TEST(Objects, CreateObjectOfUnknownProgIdFails) {
    auto r = vbs::testing::run("Set x = CreateObject(\"No.Such.Thing\")");
    ASSERT_FALSE(r.ok);
    // ASSERT rather than EXPECT, because the lines below index the list and reading errors[0] of
    // an empty vector is undefined.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, 429);
    EXPECT_EQ(r.errors[0].description, "ActiveX component can't create object: 'No.Such.Thing'");
}

TEST(Objects, TypeTestsOfObjects) {
    // The ProgID is in capitals to show that its lookup ignores case. Nothing still counts as an
    // object, so IsObject is True for it. The five answers are joined without separators, and the
    // final 9 is the VarType of an object.
    auto r = vbs::testing::run(
        "Set d = CreateObject(\"SCRIPTING.DICTIONARY\")\nDim n : Set n = Nothing\n"
        "Print IsObject(d) & IsObject(n) & TypeName(d) & TypeName(n) & VarType(d)");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "TrueTrueDictionaryNothing9");
}

}  // namespace
