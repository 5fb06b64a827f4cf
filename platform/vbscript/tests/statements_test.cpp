// Each statement of the language, as small scripts and what they print.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using vbs::testing::caseName;
using vbs::testing::ScriptCase;

// Runs short scripts through one parameterized test and compares what they print with the expected
// text. The tables below, grouped by kind of statement, feed the same suite, and a row passes or
// fails on its output alone. Scripts therefore print whatever they want checked, often several
// values joined with & into one string, such as a bound followed by elements. Successive Print
// calls are separated by a line break, with none after the last.
class StatementTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(StatementTest, PrintsExpectedOutput) { vbs::testing::expectOutput(GetParam()); }

// Joined outputs read left to right: "21Empty3" is the bound 2, then 1, an element still Empty,
// and 3, since Dim a(2) has indexes 0 to 2. Erase keeps a fixed array's bounds and empties its
// elements, but takes a dynamic array away altogether. A Sub finds script-level variables it
// doesn't declare, like total, whereas temp, first assigned inside a Sub, stays local to it.
// Assigning an array behaves as a copy: after b(0) = 2, a(0) is still 1, giving "12".
const ScriptCase kDeclarations[] = {
    {"DimScalarStartsEmpty", "Dim a\nPrint TypeName(a)", "Empty"},
    {"DimSeveral", "Dim a, b, c\na = 1 : b = 2 : c = a + b\nPrint c", "3"},
    {"DimFixedArray", "Dim a(2)\na(0) = 1 : a(2) = 3\nPrint UBound(a) & a(0) & TypeName(a(1)) & a(2)", "21Empty3"},
    {"DimTwoDimensions", "Dim m(2, 3)\nm(2, 3) = \"x\"\nPrint UBound(m, 1) & UBound(m, 2) & m(2, 3)", "23x"},
    {"ReDimDynamic", "Dim a()\nReDim a(4)\na(4) = 7\nPrint UBound(a) & a(4)", "47"},
    {"ReDimDropsValues", "ReDim a(2)\na(1) = 5\nReDim a(3)\nPrint TypeName(a(1))", "Empty"},
    {"ReDimPreserveKeepsValues", "ReDim a(2)\na(1) = 5\nReDim Preserve a(5)\nPrint UBound(a) & a(1)", "55"},
    {"ReDimPreserveShrinks", "ReDim a(5)\na(1) = 1 : a(5) = 5\nReDim Preserve a(2)\nPrint UBound(a) & a(1)", "21"},
    {"EraseFixedClearsElements", "Dim a(1)\na(0) = 3\nErase a\nPrint UBound(a) & TypeName(a(0))", "1Empty"},
    {"EraseDynamicFrees", "ReDim a(1)\nErase a\nPrint TypeName(a)", "Empty"},
    {"ConstValues", "Const A = 5, B = \"x\", C = -2.5\nPrint A & B & C", "5x-2.5"},
    {"ConstInsideSub", "Sub S()\nConst K = 3\nPrint K * 2\nEnd Sub\nS", "6"},
    {"PublicPrivateAtTopLevel", "Public p\nPrivate q\np = 1 : q = 2\nPrint p + q", "3"},
    {"ImplicitGlobalSeenBySub", "Sub Show() : Print total : End Sub\ntotal = 42\nShow", "42"},
    {"ImplicitVariableInSubIsLocal", "Sub S() : temp = 5 : End Sub\nS\nPrint TypeName(temp)", "Empty"},
    {"ArraysAreCopiedOnAssignment", "Dim a(1)\na(0) = 1\nb = a\nb(0) = 2\nPrint a(0) & b(0)", "12"},
};
// caseName supplies the test names. GoogleTest accepts names of letters, digits and underscores
// that are unique within an instantiation, so a new row needs such a name. The prefix, here
// Declarations, must also differ between the tables, as they share one suite.
INSTANTIATE_TEST_SUITE_P(Declarations, StatementTest, ::testing::ValuesIn(kDeclarations), caseName<ScriptCase>);

// Set stores the object itself. Without Set, the assignment asks the object for its default
// member, so x = o calls Property Get V and x becomes the number 9.
const ScriptCase kAssignment[] = {
    {"LetKeyword", "Let x = 4\nPrint x", "4"},
    {"SetObject", "Set d = CreateObject(\"Scripting.Dictionary\")\nPrint TypeName(d)", "Dictionary"},
    {"SetNothing", "Set d = Nothing\nPrint TypeName(d)", "Nothing"},
    {"LetUsesDefaultMember",
     "Class C\nPublic Default Property Get V : V = 9 : End Property\nEnd Class\nSet o = New C\nx = o\nPrint x", "9"},
};
INSTANTIATE_TEST_SUITE_P(Assignment, StatementTest, ::testing::ValuesIn(kAssignment), caseName<ScriptCase>);

// Statements joined by colons on a single-line If belong to the branch they stand in: with a true
// condition a = 1 and b = 2 both run and the Else part is skipped, giving "12". A Null condition
// is no error and takes the Else branch. Select Case runs the first matching Case and doesn't fall
// through, so two equal Case 5 entries print just 1. Ranges include their ends, which is why 6
// matches "6 To 10". With neither a match nor a Case Else, execution goes on after End Select.
const ScriptCase kConditionals[] = {
    {"BlockIf", "x = 5\nIf x > 3 Then\nPrint \"big\"\nEnd If", "big"},
    {"IfElse", "x = 1\nIf x > 3 Then\nPrint \"big\"\nElse\nPrint \"small\"\nEnd If", "small"},
    {"ElseIfChain",
     "For Each x In Array(1, 5, 9)\nIf x < 3 Then\nPrint \"a\"\nElseIf x < 7 Then\nPrint \"b\"\nElse\nPrint \"c\"\nEnd If\nNext",
     "a\nb\nc"},
    {"SingleLineIf", "x = 2\nIf x = 2 Then Print \"two\"", "two"},
    {"SingleLineIfElse", "x = 3\nIf x = 2 Then Print \"two\" Else Print \"other\"", "other"},
    {"SingleLineIfSeveralStatements", "If True Then a = 1 : b = 2 Else a = 3\nPrint a & b", "12"},
    {"SingleLineIfElseSeveralStatements", "If False Then a = 1 Else a = 3 : b = 4\nPrint a & b", "34"},
    {"NullConditionIsFalse", "If Null Then Print \"yes\" Else Print \"no\"", "no"},
    {"NestedBlockIf", "a = 1 : b = 2\nIf a = 1 Then\nIf b = 2 Then\nPrint \"both\"\nEnd If\nEnd If", "both"},
    {"SelectCaseList", "x = 4\nSelect Case x\nCase 1, 4, 9\nPrint \"square\"\nCase Else\nPrint \"other\"\nEnd Select",
     "square"},
    {"SelectCaseRange", "x = 6\nSelect Case x\nCase 1 To 5\nPrint \"low\"\nCase 6 To 10\nPrint \"high\"\nEnd Select",
     "high"},
    {"SelectCaseIs", "x = 12\nSelect Case x\nCase Is < 10\nPrint \"lt\"\nCase Is >= 10\nPrint \"ge\"\nEnd Select", "ge"},
    {"SelectCaseElse", "Select Case \"z\"\nCase \"a\"\nPrint 1\nCase Else\nPrint 2\nEnd Select", "2"},
    {"SelectCaseStrings", "Select Case \"b\"\nCase \"a\", \"b\"\nPrint \"ab\"\nEnd Select", "ab"},
    {"SelectCaseFirstMatchOnly", "Select Case 5\nCase 5\nPrint 1\nCase 5\nPrint 2\nEnd Select", "1"},
    {"SelectCaseNoMatch", "Select Case 5\nCase 1\nPrint 1\nEnd Select\nPrint \"after\"", "after"},
};
INSTANTIATE_TEST_SUITE_P(Conditionals, StatementTest, ::testing::ValuesIn(kConditionals), caseName<ScriptCase>);

// The counter keeps the value that failed the test: 4 after 1 To 3, and 0 after 3 To 1 Step -1. It
// is set before the first test, so a loop never entered, 5 To 1, leaves 5. Exit For keeps the
// current value and leaves the innermost loop, while Exit Do inside a For leaves both loops. The
// step 0.25 is exact in binary, so the end value 1 is reached. A test at the bottom lets the body
// run once, turning 10 into 11. Counters never assigned start as Empty, which counts as 0.
const ScriptCase kLoops[] = {
    {"ForStep", "For i = 1 To 10 Step 3 : s = s & i & \" \" : Next\nPrint s", "1 4 7 10 "},
    {"ForNegativeStep", "For i = 3 To 1 Step -1 : s = s & i : Next\nPrint s & \" \" & i", "321 0"},
    {"ForCounterAfterLoop", "For i = 1 To 3 : Next\nPrint i", "4"},
    {"ForNotEntered", "For i = 5 To 1 : Print \"never\" : Next\nPrint i", "5"},
    {"ForFractionalStep", "For x = 0 To 1 Step 0.25 : s = s & x & \";\" : Next\nPrint s", "0;0.25;0.5;0.75;1;"},
    {"ForCounterIsInteger", "For i = 1 To 2 : Next\nPrint TypeName(i)", "Integer"},
    {"ExitFor", "For i = 1 To 10\nIf i = 4 Then Exit For\nNext\nPrint i", "4"},
    {"NestedExitForLeavesInnerOnly",
     "For i = 1 To 2\nFor j = 1 To 5\nIf j = 2 Then Exit For\nNext\ns = s & i & j\nNext\nPrint s", "1222"},
    {"ForEachArray", "For Each v In Array(\"a\", \"b\")\ns = s & v\nNext\nPrint s", "ab"},
    {"ForEachDictionaryKeys",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"k1\", 1 : d.Add \"k2\", 2\nFor Each k In d : s = s & k & d(k) : Next\nPrint s",
     "k11k22"},
    {"DoWhileTop", "Do While i < 3 : i = i + 1 : Loop\nPrint i", "3"},
    {"DoUntilTop", "Do Until i = 5 : i = i + 1 : Loop\nPrint i", "5"},
    {"DoLoopWhileRunsOnce", "i = 10\nDo : i = i + 1 : Loop While i < 5\nPrint i", "11"},
    {"DoLoopUntil", "Do : i = i + 2 : Loop Until i >= 7\nPrint i", "8"},
    {"DoForeverWithExit", "Do\ni = i + 1\nIf i = 6 Then Exit Do\nLoop\nPrint i", "6"},
    {"WhileWend", "While i < 4\ni = i + 1\nWend\nPrint i", "4"},
    {"ExitDoFromInsideFor", "Do\nFor i = 1 To 5\nIf i = 3 Then Exit Do\nNext\nLoop\nPrint i", "3"},
};
INSTANTIATE_TEST_SUITE_P(Loops, StatementTest, ::testing::ValuesIn(kLoops), caseName<ScriptCase>);

// Arguments go by reference unless the parameter says ByVal or the argument is an expression.
// Parentheses make it one, so Inc (a) and Inc a + 0 leave a at 1 while Inc a makes it 2. A
// reference passes through several calls, as Inner changes the a given to Outer from 2 to 20. On
// the left of an assignment a function's bare name is its result, but with arguments on the right
// it is a call, as in Fact = n * Fact(n - 1).
const ScriptCase kProcedures[] = {
    {"SubCallWithoutParentheses", "Sub Hi(n) : Print \"hi \" & n : End Sub\nHi \"bob\"", "hi bob"},
    {"CallKeyword", "Sub Hi(a, b) : Print a + b : End Sub\nCall Hi(1, 2)", "3"},
    {"FunctionReturnsValue", "Function Sq(x)\nSq = x * x\nEnd Function\nPrint Sq(7)", "49"},
    {"FunctionWithoutAssignmentReturnsEmpty", "Function F() : End Function\nPrint TypeName(F())", "Empty"},
    {"RecursiveFunction", "Function Fact(n)\nIf n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)\nEnd Function\nPrint Fact(10)",
     "3628800"},
    {"ByRefIsDefault", "Sub Inc(x) : x = x + 1 : End Sub\na = 1\nInc a\nPrint a", "2"},
    {"ByValCopies", "Sub Inc(ByVal x) : x = x + 1 : End Sub\na = 1\nInc a\nPrint a", "1"},
    {"ParenthesesPassByValue", "Sub Inc(x) : x = x + 1 : End Sub\na = 1\nInc (a)\nPrint a", "1"},
    {"ByRefThroughTwoCalls",
     "Sub Inner(y) : y = y * 10 : End Sub\nSub Outer(x) : Inner x : End Sub\na = 2\nOuter a\nPrint a", "20"},
    {"ByRefExpressionArgumentIsCopy", "Sub Inc(x) : x = x + 1 : End Sub\na = 1\nInc a + 0\nPrint a", "1"},
    {"ByRefLocalOfCaller",
     "Sub Inc(x) : x = x + 1 : End Sub\nSub Run() : Dim n : n = 5 : Inc n : Print n : End Sub\nRun", "6"},
    {"ByRefArrayElement", "Sub Inc(x) : x = x + 1 : End Sub\nDim a(2) : a(1) = 5\nInc a(1)\nPrint a(1) & a(0)", "6"},
    {"ByRefArrayElementInFunction",
     "Function Press(x) : x = x * 2 : Press = x : End Function\nDim b(1, 1) : b(1, 0) = 3\nr = Press(b(1, 0))\n"
     "Print b(1, 0) & \" \" & r",
     "6 6"},
    {"ByRefArrayElementSwap",
     "Sub Swap(p, q) : t = p : p = q : q = t : End Sub\nv = Array(1, 2, 3)\nSwap v(0), v(2)\nPrint Join(v, \",\")",
     "3,2,1"},
    {"ByRefElementOfSharedArrayLeavesCopy",
     "Sub Inc(x) : x = x + 1 : End Sub\nv = Array(1)\nw = v\nInc v(0)\nPrint v(0) & w(0)", "21"},
    {"ByRefElementInParenthesesIsCopy", "Sub Inc(x) : x = x + 1 : End Sub\nDim a(0)\nInc (a(0))\nPrint a(0) + 0", "0"},
    // The callee resizes the array: the element it was given is gone.
    {"ByRefElementOfShrunkArray",
     "Dim a()\nReDim a(3)\nSub Cut(x) : ReDim a(0) : x = 9 : End Sub\nCut a(3)\nPrint UBound(a) & IsEmpty(a(0))",
     "0True"},
    {"ExitSub", "Sub S()\nPrint 1\nExit Sub\nPrint 2\nEnd Sub\nS", "1"},
    {"ExitFunctionKeepsValue", "Function F()\nF = 3\nExit Function\nF = 4\nEnd Function\nPrint F()", "3"},
    {"CallBeforeDeclaration", "Print Twice(3)\nFunction Twice(x) : Twice = 2 * x : End Function", "6"},
    {"LocalShadowsGlobal", "x = 1\nSub S() : Dim x : x = 2 : End Sub\nS\nPrint x", "1"},
    {"PublicPrivateProcedures", "Public Sub A() : Print \"a\" : End Sub\nPrivate Function B() : B = \"b\" : End Function\nA\nPrint B()",
     "a\nb"},
    {"FunctionCalledAsStatement", "Function F(x) : Print x : End Function\nF 5", "5"},
};
// Array elements are passed by reference too, which constrains how arrays may share storage. After
// w = v, Inc v(0) must change v alone, so the result is "21", not "22". If the callee resizes the
// array, a later write through the parameter must not land in the new storage, so a(0) stays
// Empty. Procedures are declared before the first statement runs, which lets Twice be called above
// its own text.
INSTANTIATE_TEST_SUITE_P(Procedures, StatementTest, ::testing::ValuesIn(kProcedures), caseName<ScriptCase>);

// Code compiled while the script runs: Execute, ExecuteGlobal, Eval and GetRef.
const ScriptCase kRunTimeCode[] = {
    {"ExecuteChangesTheProceduresVariables",
     "Sub S(a) : Dim n : n = 1 : Execute \"n = n + a : a = 0\" : Print n : End Sub\nb = 41\nS b\nPrint b", "42\n0"},
    {"ExecuteSeesLocalExecuteGlobalSeesGlobal",
     "Dim x : x = \"Global\"\nSub P() : Dim x : x = \"Local\" : Execute \"Print x\" : ExecuteGlobal \"Print x\" : End Sub\nP",
     "Local\nGlobal"},
    {"ExecuteDimStaysInTheCall",
     "Sub S() : Execute \"Dim t : t = 5\" : Execute \"Print t\" : End Sub\nS\nPrint IsEmpty(t)", "5\nTrue"},
    {"ExecuteVariableIsALocalOfTheCall",
     "Sub S : Execute \"t = 5\" : Print Eval(\"t\") : Execute \"t = t + 1 : Print t\" : End Sub\nS\nS\nPrint IsEmpty(Eval(\"t\"))",
     "5\n6\n5\n6\nTrue"},
    {"ExecuteVariablesOfEachRecursiveCall",
     "Sub R(n) : Execute \"v = n\" : If n > 0 Then R n - 1\nPrint Eval(\"v\") : End Sub\nR 2", "0\n1\n2"},
    {"NestedExecuteVariableJoinsTheCall",
     "Sub S : Execute \"Execute \"\"u = 2\"\" : w = u + 1\" : Print Eval(\"u & w\") : End Sub\nS", "23"},
    {"ExecuteAtTopLevelMakesGlobals", "Execute \"g = 7\"\nSub S() : Print g : End Sub\nS\ng = g + 1\nS", "7\n8"},
    {"ExecuteRunsSeveralLines", "Execute \"For i = 1 To 3\" & vbCrLf & \"s = s & i\" & vbCrLf & \"Next\"\nPrint s", "123"},
    {"ExecuteInFunctionSetsItsResult", "Function F() : Execute \"F = 9\" : End Function\nPrint F()", "9"},
    {"NestedExecuteSeesTheProcedure",
     "Sub S() : Dim n : Execute \"Execute \"\"n = 3\"\"\" : Print n : End Sub\nS", "3"},
    {"ExecuteGlobalDeclaresAFunctionCalledLater",
     "ExecuteGlobal \"Function Twice(n) : Twice = 2 * n : End Function\"\nPrint Twice(21)\nCall Twice(1)", "42"},
    {"ExecuteGlobalFromAProcedureDeclaresAClass",
     "Sub Define() : ExecuteGlobal \"Class Pt : Public X : End Class\" : End Sub\nDefine\nSet p = New Pt\np.X = 3\n"
     "Print TypeName(p) & p.X",
     "Pt3"},
    {"EvalSeesParametersAndRecursesByName",
     "Function F(n) : If n = 0 Then F = 0 Else F = n + Eval(\"F(n - 1)\")\nEnd Function\nPrint F(4)", "10"},
    {"EvalInAClassSeesItsFields",
     "Class C : Private secret : Sub Class_Initialize : secret = 6 : End Sub\n"
     "Function Get2() : Get2 = Eval(\"secret * 2 + Me.Seven\") : End Function\n"
     "Function Seven() : Seven = 7 : End Function : End Class\nSet o = New C\nPrint o.Get2()",
     "19"},
    {"EvalGivesAnObject",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"k\", 1\nSet e = Eval(\"d\")\nPrint e.Count", "1"},
    {"OnErrorCatchesAFaultInTheText",
     "On Error Resume Next\nExecute \"x = \"\nPrint Err.Number & \" \" & Err.Description\nErr.Clear\n"
     "y = Eval(\"1 / 0\")\nPrint Err.Number",
     "1023 Expected expression\n11"},
    {"GetRefCallsWithArguments",
     "Function Add(a, b) : Add = a + b : End Function\nSub Hello(n) : Print \"hi \" & n : End Sub\n"
     "Set f = GetRef(\"Add\")\nPrint f(2, 3)\nSet g = GetRef(\"hello\")\ng \"there\"\nCall g(\"again\")",
     "5\nhi there\nhi again"},
    {"ExecuteGlobalReplacesASubForEveryCall",
     "Sub A : Print 1 : End Sub\nExecuteGlobal \"Sub A : Print 2 : End Sub\"\nCall A()\nExecute \"A\"\n"
     "Set f = GetRef(\"A\")\nCall f()\nA",
     "2\n2\n2\n2"},
    {"ExecuteGlobalReplacesAFunctionCompiledIntoAProcedure",
     "Function F(n) : F = n : End Function\nSub Show : Print F(5) : End Sub\n"
     "ExecuteGlobal \"Function F(n) : F = n * 10 : End Function\"\nShow",
     "50"},
    {"ASubReplacedWhileItRunsFinishes",
     "Sub A(n)\nExecuteGlobal \"Sub A(n) : Print \"\"first \"\" & n : End Sub\"\n"
     "ExecuteGlobal \"Sub A(n) : Print \"\"second \"\" & n : End Sub\"\nPrint \"old \" & n\nEnd Sub\nA 1\nA 2",
     "old 1\nsecond 2"},
    {"RedefiningASubManyTimesRunsTheLastBody",
     "For i = 1 To 100000 : ExecuteGlobal \"Sub Q : Print \" & i & \" : End Sub\" : Next\nQ", "100000"},
    {"SetLocaleTakesTheUsualTags",
     "SetLocale \"en-au\"\nPrint SetLocale(\"ru-ru\")\nPrint SetLocale(\"fr-ca\")\nPrint SetLocale(\"DE\")\n"
     "Print SetLocale(\"zh-tw\")\nPrint GetLocale()",
     "3081\n1049\n3084\n7\n1028"},
    {"SetLocaleAnswersThePreviousOne",
     "Print SetLocale(\"en-gb\")\nPrint GetLocale()\nPrint SetLocale(0)\nPrint GetLocale()", "1033\n2057\n2057\n1033"},
};
// Execute works in the running call: it reads and writes parameters and locals, and a variable it
// creates lasts until that call ends. S thus prints 5 and 6 again on its second call, and the
// recursive R prints 0, 1, 2 from separate copies of v. ExecuteGlobal works at script level, so it
// sees the global x past a local one. A redefined procedure replaces the old one even for calls
// compiled earlier, F(5) giving 50, but a body already running finishes first: "old 1", then
// "second 2". SetLocale returns the previous locale, so outputs lag one call behind.
INSTANTIATE_TEST_SUITE_P(RunTimeCode, StatementTest, ::testing::ValuesIn(kRunTimeCode), caseName<ScriptCase>);

const ScriptCase kWithAndClasses[] = {
    {"WithMembers",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nWith d\n.Add \"a\", 1\n.Item(\"b\") = 2\nPrint .Count\nEnd With", "2"},
    {"NestedWith",
     "Set a = CreateObject(\"Scripting.Dictionary\")\nSet b = CreateObject(\"Scripting.Dictionary\")\n"
     "With a\n.Add 1, 1\nWith b\n.Add 1, 1 : .Add 2, 2\nEnd With\nPrint .Count\nEnd With\nPrint b.Count",
     "1\n2"},
    {"ClassFieldsAndMethods",
     "Class Counter\nPublic Count\nSub Add(n) : Count = Count + n : End Sub\nEnd Class\n"
     "Set c = New Counter\nc.Add 2 : c.Add 3\nPrint c.Count",
     "5"},
    {"ClassProperties",
     "Class Box\nPrivate v_\nPublic Property Get Value : Value = v_ : End Property\n"
     "Public Property Let Value(x) : v_ = x * 2 : End Property\nEnd Class\n"
     "Set b = New Box\nb.Value = 4\nPrint b.Value",
     "8"},
    {"ClassPropertySet",
     "Class Holder\nPrivate o_\nPublic Property Set Obj(x) : Set o_ = x : End Property\n"
     "Public Property Get Obj : Set Obj = o_ : End Property\nEnd Class\n"
     "Set h = New Holder\nSet h.Obj = CreateObject(\"Scripting.Dictionary\")\nPrint TypeName(h.Obj)",
     "Dictionary"},
    {"ClassInitializeAndTerminate",
     "Class T\nSub Class_Initialize : Print \"init\" : End Sub\nSub Class_Terminate : Print \"term\" : End Sub\nEnd Class\n"
     "Set obj = New T\nPrint \"use\"\nSet obj = Nothing\nPrint \"done\"",
     "init\nuse\nterm\ndone"},
    {"ClassMe",
     "Class P\nPublic Name\nFunction Self() : Set Self = Me : End Function\nSub Greet() : Print \"I am \" & Me.Name : End Sub\nEnd Class\n"
     "Set who = New P\nwho.Name = \"Al\"\nwho.Self().Greet",
     "I am Al"},
    {"ClassMethodCallsSibling",
     "Class M\nFunction Half(x) : Half = x / 2 : End Function\nFunction Quarter(x) : Quarter = Half(Half(x)) : End Function\nEnd Class\n"
     "Set calc = New M\nPrint calc.Quarter(8)",
     "2"},
    {"ClassInstancesAreSeparate",
     "Class C\nPublic V\nEnd Class\nSet a = New C\nSet b = New C\na.V = 1 : b.V = 2\nPrint a.V & b.V", "12"},
    {"ClassArrayField",
     "Class C\nPublic Items(2)\nEnd Class\nSet obj = New C\nobj.Items(1) = \"x\"\nPrint UBound(obj.Items) & obj.Items(1)", "2x"},
    {"ClassTypeName", "Class Thing\nEnd Class\nSet t = New Thing\nPrint TypeName(t)", "Thing"},
    {"ClassIndexedDefaultProperty",
     "Class Row\nPrivate cells(3)\nPublic Default Property Get Cell(i) : Cell = cells(i) : End Property\n"
     "Public Property Let Cell(i, v) : cells(i) = v : End Property\nEnd Class\n"
     "Set r = New Row\nr.Cell(2) = \"b\"\nr(1) = \"a\"\nPrint r(1) & r.Cell(2) & TypeName(r(3))",
     "abEmpty"},
    {"ExitProperty",
     "Class C\nPublic Property Get P\nP = 1\nExit Property\nP = 2\nEnd Property\nEnd Class\nSet o = New C\nPrint o.P", "1"},
    {"ObjectsPassedToProceduresShareState",
     "Class C\nPublic N\nEnd Class\nSub Bump(ByVal o) : o.N = o.N + 1 : End Sub\nSet x = New C\nBump x : Bump x\nPrint x.N", "2"},
};
// For an indexed property, the last parameter of Property Let is the assigned value and those
// before it are the indexes. r(1) = "a" reaches Cell through the default member and arrives as i =
// 1, v = "a". ByVal on an object copies the reference, not the object, so two Bump calls raise the
// same N to 2.
INSTANTIATE_TEST_SUITE_P(WithAndClasses, StatementTest, ::testing::ValuesIn(kWithAndClasses), caseName<ScriptCase>);

// Looking up a missing key adds it with an Empty item, so Count becomes 1 after a mere read;
// Exists answers without adding. Assigning to a missing key adds it as well. Keys and Items come
// in the order of insertion, "z,a" rather than sorted. Numeric keys match by value, so 1.0 finds
// 1, but the string "1" is another key. CompareMode is set before the first Add, since it can't be
// changed once the Dictionary has entries. Changing a key keeps its item.
const ScriptCase kDictionary[] = {
    {"AddItemCountExists",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 10\nd(\"b\") = 20\nPrint d.Count & d.Exists(\"a\") & d.Exists(\"z\") & d.Item(\"b\")",
     "2TrueFalse20"},
    {"KeysAndItemsInOrder",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"z\", 1 : d.Add \"a\", 2\nPrint Join(d.Keys, \",\") & \"|\" & Join(d.Items, \",\")",
     "z,a|1,2"},
    {"RemoveAndRemoveAll",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add 1, \"x\" : d.Add 2, \"y\"\nd.Remove 1\nPrint d.Count & d(2)\nd.RemoveAll\nPrint d.Count",
     "1y\n0"},
    {"ReadingMissingKeyAddsIt",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nx = d(\"missing\")\nPrint d.Count & TypeName(x)", "1Empty"},
    {"TextCompareMode",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.CompareMode = 1\nd.Add \"Key\", 1\nPrint d.Exists(\"KEY\")", "True"},
    {"BinaryCompareByDefault",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"Key\", 1\nPrint d.Exists(\"KEY\")", "False"},
    {"NumericKeysByValue",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add 1, \"one\"\nPrint d(1.0) & d.Exists(\"1\")", "oneFalse"},
    {"RenameKey",
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"a\", 1\nd.Key(\"a\") = \"b\"\nPrint d.Exists(\"a\") & d(\"b\")", "False1"},
};
INSTANTIATE_TEST_SUITE_P(Dictionary, StatementTest, ::testing::ValuesIn(kDictionary), caseName<ScriptCase>);

// Values nested deeper than the native stack could free by recursion: each
// is freed whole, and Class_Terminate runs for every object, outermost first.
const ScriptCase kDeepValues[] = {
    {"ArraysNestedAMillionDeepInALocal",
     "Sub StartRun() : Dim a, i : For i = 1 To 1000000 : a = Array(a) : Next : End Sub\nStartRun\nPrint \"freed\"",
     "freed"},
    {"ArraysThatHoldTheLevelBelowTwice",
     "For i = 1 To 1000000 : a = Array(a, a) : Next\na = Empty\nPrint \"freed\"", "freed"},
    {"ChainOfAMillionClassObjects",
     "Class Node : Public nxt : End Class\nSet h = Nothing\n"
     "For i = 1 To 1000000 : Set n = New Node : Set n.nxt = h : Set h = n : Next\n"
     "Set n = Nothing : Set h = Nothing\nPrint \"freed\"",
     "freed"},
    {"ChainOfHalfAMillionDictionaries",
     "Set h = Nothing\nFor i = 1 To 500000\nSet d = CreateObject(\"Scripting.Dictionary\") : d.Add \"next\", h : Set h = d\nNext\n"
     "Set d = Nothing : Set h = Nothing\nPrint \"freed\"",
     "freed"},
    {"ArraysObjectsAndDictionariesInTurn",
     "Class Node : Public nxt : End Class\n"
     "For i = 1 To 200000\nSet n = New Node : n.nxt = Array(v)\n"
     "Set d = CreateObject(\"Scripting.Dictionary\") : d.Add n, 0 : Set v = d\nNext\n"
     "Set n = Nothing : Set d = Nothing : Set v = Nothing\nPrint \"freed\"",
     "freed"},
    {"TerminateRunsForEveryLinkOfALongChainInOrder",
     "Class Node\nPublic id, nxt\nSub Class_Terminate\nIf id = expected Then expected = expected - 1\nEnd Sub\nEnd Class\n"
     "Set h = Nothing\nFor i = 1 To 100000 : Set n = New Node : n.id = i : Set n.nxt = h : Set h = n : Next\n"
     "Set n = Nothing\nexpected = 100000\nSet h = Nothing\nPrint expected",
     "0"},
    // Held values go before the next sibling; a Dictionary entry frees its item, then its key.
    {"TerminateOrderAtTheBottomOfADeepValue",
     "Class T\nPublic name, child\nSub Class_Terminate : Print name : End Sub\nEnd Class\n"
     "Function Make(n) : Set Make = New T : Make.name = n : End Function\n"
     "a = Array(Make(\"a\"), 5, Array(Make(\"c\"), Make(\"d\")))\nSet a(0).child = Make(\"a1\")\n"
     "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add Make(\"key\"), Make(\"item\")\nSet a(0).child.child = d\n"
     "Set d = Nothing\nFor i = 1 To 1000000 : a = Array(a) : Next\na = Empty",
     "a\na1\nitem\nkey\nc\nd"},
};
// Array(a, a) repeated a million times works only if both slots share one array, as real copies
// would double at each level. The Terminate chain counts down from 100000 and moves on just when
// the id equals expected, so a single object out of turn would leave a number above 0. n is
// cleared first, so that h holds the last reference to the head. In the final row, a goes first,
// then its child a1 with the Dictionary below it, and then the siblings c and d. Clearing d
// beforehand leaves that Dictionary held by a1 alone.
INSTANTIATE_TEST_SUITE_P(DeepValues, StatementTest, ::testing::ValuesIn(kDeepValues), caseName<ScriptCase>);

// No one answers a dialog here, so it must return at once. The prompt joins the Print output,
// without the title. MsgBox then answers 1, the value of vbOK, and InputBox returns its third
// argument, the default "25".
const ScriptCase kDialogs[] = {
    {"MsgBoxWritesAndAnswersOk", "r = MsgBox(\"Hello\", vbOKOnly, \"Title\")\nPrint r", "Hello\n1"},
    {"MsgBoxAsStatement", "MsgBox \"note\"", "note"},
    {"InputBoxGivesDefault", "r = InputBox(\"Amount?\", \"T\", \"25\")\nPrint r", "Amount?\n25"},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, StatementTest, ::testing::ValuesIn(kDialogs), caseName<ScriptCase>);

}  // namespace
