// Dates, currency and formatting, RegExp and conversions of objects: each a
// table of expressions and VBScript's documented results ("TypeName:CStr").
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using Case = vbs::testing::EvalCase;

// The fixture holds no state. Both tables of this file's first half are instantiated on it, so
// each row becomes a test of its own and a failing row does not stop the ones after it.
class CompatValueTest : public ::testing::TestWithParam<Case> {};

TEST_P(CompatValueTest, GivesVBScriptResult) { vbs::testing::expectEval(GetParam()); }

const Case kDates[] = {
    {"DateSerial(2024, 2, 29)", "Date:2/29/2024"},
    {"CDbl(DateSerial(2024, 2, 29))", "Double:45351"},
    {"DateSerial(2024, 14, 1)", "Date:2/1/2025"},
    {"DateSerial(2024, 3, 0)", "Date:2/29/2024"},
    {"DateSerial(99, 1, 1)", "Date:1/1/1999"},
    // Two-digit years: 0-29 in this century, 30-99 in the last.
    {"DateSerial(0, 2, 1)", "Date:2/1/2000"},
    {"DateSerial(29, 12, 31)", "Date:12/31/2029"},
    {"DateSerial(30, 1, 1)", "Date:1/1/1930"},
    {"CDate(1) = #1899-12-31#", "Boolean:True"},
    {"#2173-10-14#", "Date:10/14/2173"},
    {"#2024-02-29 13:05# = #2/29/2024 1:05 PM#", "Boolean:True"},
    {"Weekday(#1/1/2024#, 10)", "error 5"},
    {"Weekday(#1/1/2024#, -1)", "error 5"},
    {"Weekday(#1/1/2024#, Null)", "error 94"},
    {"Weekday(Null, vbSunday)", "Null:"},
    {"MonthName(Null)", "error 94"},
    {"MonthName(1, Null)", "error 94"},
    {"DateAdd(\"z\", 1, #1/1/2024#)", "error 5"},
    {"DateAdd(Null, 1, #1/1/2024#)", "error 94"},
    {"DateAdd(\"d\", Null, #1/1/2024#)", "error 94"},
    {"DateAdd(\"d\", 1, Null)", "Null:"},
    {"DateSerial(10000, 1, 1)", "error 5"},
    {"TimeSerial(13, 5, 10)", "Date:1:05:10 PM"},
    {"TimeSerial(25, 0, 0)", "Date:12/31/1899 1:00:00 AM"},
    {"TimeSerial(0, -1, 0)", "Date:12/29/1899 11:59:00 PM"},
    {"DateValue(\"1/15/2024 10:00\")", "Date:1/15/2024"},
    {"TimeValue(\"1/15/2024 10:00\")", "Date:10:00:00 AM"},
    {"CDate(\"February 29, 2024\")", "Date:2/29/2024"},
    {"CDate(\"29 Feb 2024\")", "Date:2/29/2024"},
    {"CDate(\"2024-02-29 13:05:10\")", "Date:2/29/2024 1:05:10 PM"},
    {"CDate(\"3:45 PM\")", "Date:3:45:00 PM"},
    {"CDate(\"12/25/99\")", "Date:12/25/1999"},
    {"CDate(\"2/30/2024\")", "error 13"},
    {"CDate(45000.5)", "Date:3/15/2023 12:00:00 PM"},
    {"CDate(-1.25)", "Date:12/29/1899 6:00:00 AM"},
    // Between -1 and 0 the whole part is day 0: -0.25 is 6 AM on 12/30/1899.
    {"Hour(CDate(-0.25)) & \":\" & Day(CDate(-0.25))", "String:6:30"},
    {"Hour(CDate(-1.25)) & \":\" & Day(CDate(-1.25))", "String:6:29"},
    {"IsDate(\"1/31/2024\")", "Boolean:True"},
    {"IsDate(\"2/30/2024\")", "Boolean:False"},
    {"IsDate(\"hello\")", "Boolean:False"},
    {"IsDate(#1/1/2024#)", "Boolean:True"},
    {"IsDate(45000)", "Boolean:False"},
    {"DateAdd(\"m\", 1, #1/31/2024#)", "Date:2/29/2024"},
    {"DateAdd(\"yyyy\", 1, #2/29/2024#)", "Date:2/28/2025"},
    {"DateAdd(\"q\", -1, #5/31/2024#)", "Date:2/29/2024"},
    {"DateAdd(\"d\", -60, #2/29/2024#)", "Date:12/31/2023"},
    {"DateAdd(\"ww\", 2, #1/1/2024#)", "Date:1/15/2024"},
    {"DateAdd(\"h\", 5, #2/29/2024#)", "Date:2/29/2024 5:00:00 AM"},
    {"DateAdd(\"n\", 90, #1/1/2024 11:00 PM#)", "Date:1/2/2024 12:30:00 AM"},
    {"DateAdd(\"s\", 1, #12/31/2023 11:59:59 PM#)", "Date:1/1/2024"},
    {"DateAdd(\"x\", 1, #1/1/2024#)", "error 5"},
    {"DateDiff(\"d\", #1/1/2024#, #2/29/2024#)", "Long:59"},
    {"DateDiff(\"d\", #1/1/2024 11:00 PM#, #1/2/2024 1:00 AM#)", "Long:1"},
    {"DateDiff(\"m\", #12/31/2023#, #1/1/2024#)", "Long:1"},
    {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long:1"},
    {"DateDiff(\"q\", #1/1/2024#, #12/31/2024#)", "Long:3"},
    {"DateDiff(\"ww\", #1/1/2024#, #1/31/2024#)", "Long:4"},
    {"DateDiff(\"w\", #1/1/2024#, #1/31/2024#)", "Long:4"},
    {"DateDiff(\"h\", #1/1/2024 10:59 AM#, #1/1/2024 11:01 AM#)", "Long:1"},
    {"DateDiff(\"n\", #1/1/2024#, #1/2/2024#)", "Long:1440"},
    {"DateDiff(\"d\", #2/29/2024#, #1/1/2024#)", "Long:-59"},
    {"DatePart(\"y\", #2/29/2024#)", "Integer:60"},
    {"DatePart(\"q\", #8/15/2024#)", "Integer:3"},
    {"DatePart(\"ww\", #2/29/2024#)", "Integer:9"},
    {"DatePart(\"w\", #2/29/2024#, vbMonday)", "Integer:4"},
    {"Year(#2/29/2024#) & Month(#2/29/2024#) & Day(#2/29/2024#)", "String:2024229"},
    {"Hour(#1:30:15 PM#) & \":\" & Minute(#1:30:15 PM#) & \":\" & Second(#1:30:15 PM#)", "String:13:30:15"},
    {"Year(Null)", "Null:"},
    {"Weekday(#2/29/2024#)", "Integer:5"},
    {"Weekday(#2/29/2024#, vbMonday)", "Integer:4"},
    {"WeekdayName(1)", "String:Sunday"},
    {"WeekdayName(1, True, vbMonday)", "String:Mon"},
    {"WeekdayName(8)", "error 5"},
    {"MonthName(2)", "String:February"},
    {"MonthName(12, True)", "String:Dec"},
    {"MonthName(13)", "error 5"},
    {"FormatDateTime(#2/29/2024 1:05:10 PM#)", "String:2/29/2024 1:05:10 PM"},
    {"FormatDateTime(#2/29/2024#, vbLongDate)", "String:Thursday, February 29, 2024"},
    {"FormatDateTime(#2/29/2024 1:05:10 PM#, vbShortDate)", "String:2/29/2024"},
    {"FormatDateTime(#1:05:10 PM#, vbLongTime)", "String:1:05:10 PM"},
    {"FormatDateTime(#1:05:10 PM#, vbShortTime)", "String:13:05"},
    {"#2/29/2024# + 1", "Date:3/1/2024"},
    {"#3/1/2024# - #2/29/2024#", "Double:1"},
    {"#2/29/2024# = \"2/29/2024\"", "Boolean:True"},
    {"#2/29/2024# < \"March 1, 2024\"", "Boolean:True"},
    {"TypeName(Date) & TypeName(Time) & TypeName(Now)", "String:DateDateDate"},
    {"Int(Date) = CDbl(Date)", "Boolean:True"},
    {"Time < 1", "Boolean:True"},
    {"Timer >= 0 And Timer < 86400", "Boolean:True"},
};
// No name function is given, so GoogleTest numbers the rows from 0. A row put in the middle shifts
// the test names of all rows after it, which matters to a filter that picks tests by number.
INSTANTIATE_TEST_SUITE_P(Dates, CompatValueTest, ::testing::ValuesIn(kDates));

const Case kCurrencyAndFormatting[] = {
    {"CCur(1.23456)", "Currency:1.2346"},
    {"CCur(\"12.5\") * 2", "Currency:25"},
    {"CCur(1) + 1", "Currency:2"},
    {"CCur(1) + 1.5", "Currency:2.5"},
    {"CCur(1) * 2.5", "Double:2.5"},
    {"Abs(CCur(-2.5))", "Currency:2.5"},
    {"Fix(CCur(-2.5))", "Currency:-2"},
    {"Int(CCur(-2.5))", "Currency:-3"},
    // Null as the number is no number; Null as an option is a Null misused.
    {"FormatCurrency(Null)", "error 13"},
    {"FormatNumber(Null)", "error 13"},
    {"FormatPercent(Null)", "error 13"},
    {"FormatCurrency(1, Null)", "error 94"},
    {"FormatNumber(1, 2, Null)", "error 94"},
    {"FormatPercent(1, 2, 0, 0, Null)", "error 94"},
    {"CCur(1) / 4", "Double:0.25"},
    {"VarType(CCur(1))", "Integer:6"},
    {"CCur(1E+20)", "error 6"},
    {"FormatCurrency(1234.5)", "String:$1,234.50"},
    {"FormatCurrency(-1234.5)", "String:($1,234.50)"},
    {"FormatCurrency(-1234.5, 2, , 0)", "String:-$1,234.50"},
    {"FormatCurrency(1234.5, 0)", "String:$1,235"},
    {"FormatCurrency(0.5, 2, 0)", "String:$.50"},
    {"FormatCurrency(1234567, 0, , , 0)", "String:$1234567"},
    {"FormatPercent(0.256)", "String:25.60%"},
    {"FormatPercent(-0.5, 0)", "String:-50%"},
    {"FormatPercent(-0.5, 1, , -1)", "String:(50.0%)"},
    {"FormatPercent(1234.5, 0)", "String:123,450%"},
    {"FormatNumber(1234.5678)", "String:1,234.57"},
    {"FormatNumber(0.5, 2, 0)", "String:.50"},
    {"FormatNumber(0.5, 2, -1)", "String:0.50"},
    {"FormatNumber(-3, 1, , -1)", "String:(3.0)"},
    {"FormatNumber(-3, 1, , 0)", "String:-3.0"},
    {"FormatNumber(1234567, 0, , , 0)", "String:1234567"},
    {"FormatNumber(1234567, 0, , , -2)", "String:1,234,567"},
    {"FormatNumber(\"12.5\", 1)", "String:12.5"},
    {"FormatNumber(\"abc\")", "error 13"},
    {"FormatNumber(1, -2)", "error 5"},
    {"FormatNumber(1, 2, 5)", "error 5"},
    {"RGB(255, 0, 0)", "Long:255"},
    {"RGB(1, 2, 3)", "Long:197121"},
    {"RGB(300, 0, 0)", "Long:255"},
    {"RGB(-1, 0, 0)", "error 5"},
    {"ScriptEngine", "String:VBScript"},
    {"ScriptEngineMajorVersion & \".\" & ScriptEngineMinorVersion", "String:5.8"},
    {"TypeName(ScriptEngineBuildVersion)", "String:Long"},
    {"vbDatabaseCompare", "Integer:2"},
    {"vbMsgBoxHelpButton", "Long:16384"},
    {"vbMsgBoxSetForeground", "Long:65536"},
};
// The suite name keeps these rows apart from the Dates rows, which run through the same test body.
// Two instantiations of one fixture need different names.
INSTANTIATE_TEST_SUITE_P(CurrencyAndFormatting, CompatValueTest, ::testing::ValuesIn(kCurrencyAndFormatting));

// A script class whose default property holds 7.5 ("7.5" for the text one).
std::string withDefault(const std::string& expression) {
    // The expression is pasted in twice, once for its type and once for its value, so it is
    // evaluated twice and must not change anything the second reading depends on. Parentheses
    // around the second copy keep it whole next to the & operator, which binds tighter than a
    // comparison. With CInt(o) the script prints "Integer:8". Both objects are made anew by the
    // text itself, so no row sees what another one did.
    return "Class DefNum\nPublic Default Property Get V()\nV = 7.5\nEnd Property\nEnd Class\n"
           "Class DefText\nPublic Default Property Get V()\nV = \"42\"\nEnd Property\nEnd Class\n"
           "Set o = New DefNum\nSet t = New DefText\nPrint TypeName(" + expression + ") & \":\" & (" + expression + ")";
}

// Both pointers refer to string literals of the table, which live as long as the program, so
// GoogleTest can copy the cases without anyone owning the text.
struct DefaultCase {
    // May use the variables o (default value 7.5) and t (default value "42"), which the script
    // built by withDefault sets before it prints.
    const char* expression;
    // The whole output of the script, type name, colon and text, with no line end after it.
    const char* expected;
};

class DefaultPropertyTest : public ::testing::TestWithParam<DefaultCase> {};

// Unlike the tables above, these rows need classes declared before the expression can run. A whole
// script is therefore built and run for each row, and its printed line is compared, rather than a
// single expression being evaluated.
TEST_P(DefaultPropertyTest, ConversionsUseTheDefaultProperty) {
    auto r = vbs::testing::run(withDefault(GetParam().expression));
    // A script that failed has no useful output, so the test stops here. The list of errors is
    // checked for being empty before its first entry is read, since the message must not fail on
    // its own.
    ASSERT_TRUE(r.ok) << GetParam().expression << ": " << (r.errors.empty() ? "" : r.errors[0].description);
    EXPECT_EQ(r.output, GetParam().expected) << GetParam().expression;
}

// Most rows convert the object by way of its default property: 7.5 rounds to 8 for CInt, CLng,
// Round and Hex, while Fix and Int cut it to 7 and leave it a Double. The text "42" counts as
// numeric, has length 2 and gives 43 as an Integer after CInt and adding 1. TypeName(o) and
// IsObject(o) are the exceptions: they must look at the object itself, so they answer DefNum and
// True and not Double and False.
const DefaultCase kDefaults[] = {
    {"CInt(o)", "Integer:8"},
    {"CLng(o)", "Long:8"},
    {"CDbl(o)", "Double:7.5"},
    {"CStr(o)", "String:7.5"},
    {"CBool(o)", "Boolean:True"},
    {"CCur(o)", "Currency:7.5"},
    {"Fix(o)", "Double:7"},
    {"Int(o)", "Double:7"},
    {"Abs(o)", "Double:7.5"},
    {"Round(o)", "Double:8"},
    {"Hex(o)", "String:8"},
    {"IsNumeric(o)", "Boolean:True"},
    {"IsNumeric(t)", "Boolean:True"},
    {"Len(t)", "Long:2"},
    {"Left(t, 1)", "String:4"},
    {"CInt(t) + 1", "Integer:43"},
    {"FormatNumber(o, 1)", "String:7.5"},
    {"TypeName(o)", "String:DefNum"},
    {"IsObject(o)", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Conversions, DefaultPropertyTest, ::testing::ValuesIn(kDefaults));

class RegExpTest : public ::testing::TestWithParam<vbs::testing::ScriptCase> {};

// Each case is a complete script with its expected output, since a RegExp has to be created and
// given a pattern before it can be asked anything.
TEST_P(RegExpTest, MatchesAsVBScriptDoes) { vbs::testing::expectOutput(GetParam()); }

// Positions and groups count from 0: in "1-2 33-44" the second match starts at 4 and its first
// group is SubMatches(0). In a replacement, $10 with two groups means group 1 and then a "0", $3
// stays as written, and $` and $' are the text before and after the match. True as replacement
// becomes "-1". The accented letters take two bytes each but count once, so "bb" starts at 2. It
// is joined on with & because a C++ hex escape would swallow a "b" that follows it directly. The
// last rows guard against exponential backtracking and recursion as deep as the text is long.
const vbs::testing::ScriptCase kRegExps[] = {
    {"TestFindsAMatch", "Set re = New RegExp\nre.Pattern = \"\\d+\"\nPrint re.Test(\"abc\") & re.Test(\"a1\")", "FalseTrue"},
    {"ExecuteGlobalListsEveryMatch",
     "Set re = New RegExp\nre.Pattern = \"(\\d+)-(\\d+)\"\nre.Global = True\nSet m = re.Execute(\"1-2 33-44\")\n"
     "Print m.Count\nFor Each x In m\nPrint x.Value & \"@\" & x.FirstIndex & \"+\" & x.Length & \" \" & x.SubMatches(0) & "
     "\"/\" & x.SubMatches.Item(1) & \" \" & x.SubMatches.Count\nNext",
     "2\n1-2@0+3 1/2 2\n33-44@4+5 33/44 2"},
    {"ExecuteWithoutGlobalGivesTheFirst",
     "Set re = New RegExp\nre.Pattern = \"\\w+\"\nSet m = re.Execute(\"one two\")\nPrint m.Count & m(0) & m.Item(0).Value", "1oneone"},
    {"NoMatchIsAnEmptyCollection", "Set re = New RegExp\nre.Pattern = \"z\"\nPrint re.Execute(\"abc\").Count", "0"},
    {"ReplaceGlobalWithGroups", "Set re = New RegExp\nre.Pattern = \"(\\d)-(\\d)\"\nre.Global = True\nPrint re.Replace(\"5-6 and 7-8\", \"$2+$1\")",
     "6+5 and 8+7"},
    {"ReplaceMissingGroupStaysLiteral",
     "Set re = New RegExp\nre.Pattern = \"(a)(b)\"\nPrint re.Replace(\"xaby\", \"[$3|$2$1|$10|$$|$`|$'|$]\")",
     "x[$3|ba|a0|$|x|y|$]y"},
    {"ReplacementConvertsAsHostArgument", "Set re = New RegExp\nre.Pattern = \"a\"\nPrint re.Replace(\"xa\", True) & re.Replace(\"xa\", 2.5)",
     "x-1x2.5"},
    {"ReplaceFirstOnlyWithWholeMatch", "Set re = New RegExp\nre.Pattern = \"\\d\"\nPrint re.Replace(\"1 2 3\", \"[$&]\")", "[1] 2 3"},
    {"IgnoreCase", "Set re = New RegExp\nre.Pattern = \"abc\"\nre.IgnoreCase = True\nPrint re.Test(\"xABCx\")", "True"},
    {"MultilineAnchors",
     "Set re = CreateObject(\"VBScript.RegExp\")\nre.Pattern = \"^b\"\nre.Global = True\nPrint re.Execute(\"a\" & vbLf & \"b\").Count\n"
     "re.Multiline = True\nPrint re.Execute(\"a\" & vbLf & \"b\").Count",
     "0\n1"},
    {"UnmatchedGroupIsEmpty", "Set re = New RegExp\nre.Pattern = \"(a)|(b)\"\nPrint TypeName(re.Execute(\"b\")(0).SubMatches(0))", "Empty"},
    {"PropertiesReadBack", "Set re = New RegExp\nre.Pattern = \"x\"\nre.Global = True\nPrint re.Pattern & re.Global & re.IgnoreCase & re.Multiline",
     "xTrueFalseFalse"},
    {"BadPatternIsError5017", "On Error Resume Next\nSet re = New RegExp\nre.Pattern = \"(\"\nx = re.Test(\"a\")\nPrint Err.Number & \" \" & Err.Description",
     "5017 Syntax error in regular expression"},
    {"ScriptClassOfSameNameDoesNotReplaceIt", "Class RegExp\nPublic Foo\nEnd Class\nSet re = New RegExp\nPrint TypeName(re)", "IRegExp2"},
    {"PositionsCountCharacters", "Set re = New RegExp\nre.Pattern = \"b+\"\nSet m = re.Execute(\"\xC3\xA9\xC3\xA9\" & \"bb\")(0)\nPrint m.FirstIndex & m.Length", "22"},
    {"NestedRepeatsDoNotBacktrackForever", "Set re = New RegExp\nre.Pattern = \"(a*)*b\"\nPrint re.Test(String(40, \"a\"))", "False"},
    {"BackReference", "Set re = New RegExp\nre.Pattern = \"(\\w)\\1\"\nPrint re.Execute(\"abccd\")(0).Value", "cc"},
    {"LargeRepeatCount", "Set re = New RegExp\nre.Pattern = \"(a{100}){50}\"\nPrint re.Test(String(5000, \"a\"))", "True"},
    {"LongTextDoesNotExhaustTheStack", "Set re = New RegExp\nre.Pattern = \"(a|b)*c\"\nPrint re.Test(String(50000, \"a\") & \"c\")", "True"},
};
// Here the last argument names the tests, so a row can be inserted without renaming the others.
// GoogleTest wants such names to be unique in the suite and made of letters, digits and
// underscores, which the first column of the table has to respect.
INSTANTIATE_TEST_SUITE_P(RegExp, RegExpTest, ::testing::ValuesIn(kRegExps), vbs::testing::caseName<vbs::testing::ScriptCase>);

}  // namespace
