// Run-time errors: positions, Err, On Error Resume Next, and the interrupt check.
#include <gtest/gtest.h>

#include <stdexcept>

#include "test_support.h"

namespace {

using vbs::ErrorInfo;
using vbs::ErrorKind;
using vbs::Interpreter;
using vbs::testing::ErrorCase;
using vbs::testing::expectError;
using vbs::testing::run;

// Runs small scripts that fail or get stopped and checks what reaches the host: the error's
// number, text, line, column and source line. Simple scripts go through run(), which hands back
// the printed output together with the collected errors. Tests that need an error handler, an
// interrupt check, a host class or a later call into the script set up an Interpreter themselves
// and read lastError() or a global afterwards. An error caught by On Error Resume Next leaves the
// run successful, so those scripts print Err themselves, whereas an interrupt ends the run
// whatever the script asked for.
class RuntimeErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RuntimeErrorTest, ReportsDescriptionAndPosition) {
    const ErrorCase& c = GetParam();
    auto r = run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    // An uncaught error ends the script, so one report is expected and no follow-up errors. The
    // check has to be an ASSERT, because the next line reads errors[0], which an empty list
    // doesn't have.
    ASSERT_EQ(r.errors.size(), 1u) << c.script;
    expectError(r.errors[0], ErrorKind::Runtime, c);
}

const ErrorCase kRuntimeErrors[] = {
    {"x = 1\ny = x / 0", 11, "Division by zero", 2, 1, "y = x / 0"},
    {"Dim a(2)\n  a(3) = 1", 9, "Subscript out of range", 2, 3, "  a(3) = 1"},
    {"x = \"a\" * 2", 13, "Type mismatch", 1, 1, "x = \"a\" * 2"},
    {"Select Case 5\nCase \"a\" * 2 To 9\nEnd Select", 13, "Type mismatch", 1, 1, "Select Case 5"},
    {"Select Case 5\nCase 1 To \"a\" * 2\nEnd Select", 13, "Type mismatch", 1, 1, "Select Case 5"},
    {"Option Explicit\nDim a\na = 1\nb = a", 500, "Variable is undefined: 'b'", 4, 1, "b = a"},
    {"NoSuchSub 1", 13, "Type mismatch: 'NoSuchSub'", 1, 1, "NoSuchSub 1"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Frobnicate", 438,
     "Object doesn't support this property or method: 'Frobnicate'", 2, 1, "d.Frobnicate"},
    {"Dim o\nx = o.Name", 424, "Object required", 2, 1, "x = o.Name"},
    {"Dim o : Set o = Nothing\nx = o.Name", 91, "Object variable not set", 2, 1, "x = o.Name"},
    {"Set x = 5", 424, "Object required", 1, 1, "Set x = 5"},
    {"Sub S(a) : End Sub\nS 1, 2", 450, "Wrong number of arguments or invalid property assignment: 'S'", 2, 1, "S 1, 2"},
    {"x = CInt(40000)", 6, "Overflow", 1, 1, "x = CInt(40000)"},
    {"x = Null + 1\ny = CStr(x)", 94, "Invalid use of Null", 2, 1, "y = CStr(x)"},
    {"Dim a(1)\nReDim a(3)", 10, "This array is fixed or temporarily locked", 2, 1, "ReDim a(3)"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add 1, 1\nd.Add 1, 2", 457,
     "This key is already associated with an element of this collection", 3, 1, "d.Add 1, 2"},
    {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Remove \"x\"", 32811, "Element not found", 2, 1,
     "d.Remove \"x\""},
    {"For Each x In 5 : Next", 451, "Object not a collection", 1, 1, "For Each x In 5 : Next"},
    {"Set o = New Missing", 506, "Class not defined: 'Missing'", 1, 1, "Set o = New Missing"},
    {"Err.Raise 1234, \"Src\", \"My failure\"", 1234, "My failure", 1, 1, "Err.Raise 1234, \"Src\", \"My failure\""},
    {"Err.Raise 9", 9, "Subscript out of range", 1, 1, "Err.Raise 9"},
    {"Class C\nPrivate secret\nEnd Class\nSet o = New C\no.secret = 1", 438,
     "Object doesn't support this property or method: 'secret'", 5, 1, "o.secret = 1"},
    {"Class C\nPublic Property Get V : V = 1 : End Property\nEnd Class\nSet o = New C\no.V = 2", 438,
     "Object doesn't support this property or method: 'V'", 5, 1, "o.V = 2"},
    {"ReDim a(100000, 100000)", 7, "Out of memory", 1, 1, "ReDim a(100000, 100000)"},
    {"x = Space(-1)", 5, "Invalid procedure call or argument", 1, 1, "x = Space(-1)"},
    {"Function F(n) : F = F(n + 1) : End Function\nx = F(1)", 28, "Out of stack space", 1, 17,
     "Function F(n) : F = F(n + 1) : End Function"},
    // Errors in a text run by Execute or Eval count at the statement that runs it...
    {"x = 1\n  Execute \"y = 1 / 0\"", 11, "Division by zero", 2, 3, "  Execute \"y = 1 / 0\""},
    {"Sub S : Execute \"If x Then\" : End Sub\nS", 1014, "Expected 'End'", 1, 9, "Sub S : Execute \"If x Then\" : End Sub"},
    {"Execute \"Option Explicit\" & vbCrLf & \"zz = 1\"", 500, "Variable is undefined: 'zz'", 1, 1,
     "Execute \"Option Explicit\" & vbCrLf & \"zz = 1\""},
    {"Function F(n) : F = Eval(\"F(n + 1)\") : End Function\nx = F(1)", 28, "Out of stack space", 1, 17,
     "Function F(n) : F = Eval(\"F(n + 1)\") : End Function"},
    // ... those of a procedure it calls at that procedure's line.
    {"Sub Bad : x = 1 / 0 : End Sub\nExecute \"Bad\"", 11, "Division by zero", 1, 11, "Sub Bad : x = 1 / 0 : End Sub"},
    {"Set f = GetRef(\"Nothing\")", 5, "Invalid procedure call or argument", 1, 1, "Set f = GetRef(\"Nothing\")"},
    {"Sub S(a) : End Sub\nSet f = GetRef(\"S\")\nf 1, 2", 450,
     "Wrong number of arguments or invalid property assignment: 'S'", 3, 1, "f 1, 2"},
    {"x = Filter(5, \"a\")", 13, "Type mismatch", 1, 1, "x = Filter(5, \"a\")"},
    {"x = Execute(\"y = 1\")", 13, "Type mismatch", 1, 1, "x = Execute(\"y = 1\")"},
    {"Set o = GetObject(, \"Excel.Application\")", 429, "ActiveX component can't create object: 'GetObject'", 1, 1,
     "Set o = GetObject(, \"Excel.Application\")"},
    {"Set p = LoadPicture(\"dice.bmp\")", 429, "ActiveX component can't create object: 'LoadPicture'", 1, 1,
     "Set p = LoadPicture(\"dice.bmp\")"},
};
// No name function is passed, so GoogleTest numbers these tests by row and a row put in the middle
// renumbers those after it. The script text added to the failure messages tells which row failed.
INSTANTIATE_TEST_SUITE_P(Table, RuntimeErrorTest, ::testing::ValuesIn(kRuntimeErrors));

// An error inside a procedure is reported where it happened, not at the call.
TEST(ErrorPosition, IsTheInnermostStatement) {
    auto r = run("Sub Inner()\n    x = 1\n    y = x / 0\nEnd Sub\nSub Outer()\n  Inner\nEnd Sub\nOuter");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 3);
    EXPECT_EQ(r.errors[0].column, 5);
    EXPECT_EQ(r.errors[0].sourceLine, "    y = x / 0");
}

TEST(ErrorPosition, CountsFromTheGivenFirstLine) {
    Interpreter vb;
    std::vector<ErrorInfo> errors;
    vb.setErrorHandler([&](const ErrorInfo& e) { errors.push_back(e); });
    // A host prefix of three lines in front of the user's text.
    ASSERT_FALSE(vb.load("' prefix 1\n' prefix 2\nConst K = 1\nx = 1\nx = x / 0", -2));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[0].sourceLine, "x = x / 0");
}

// The failed statement is abandoned and Err keeps the error until Err.Clear sets the number back
// to 0. The later CInt("zz") then fills Err anew with 13, and r.ok stays true because both errors
// were caught.
TEST(OnErrorResumeNext, ContinuesWithTheNextStatementAndSetsErr) {
    auto r = run(
        "On Error Resume Next\n"
        "x = 1 / 0\n"
        "Print \"after \" & Err.Number & \" \" & Err.Description\n"
        "Err.Clear\n"
        "Print Err.Number\n"
        "y = CInt(\"zz\")\n"
        "Print Err.Number & \" \" & Err.Source");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "after 11 Division by zero\n0\n13 Microsoft VBScript runtime error");
}

// Fails has no handler of its own, so the error leaves it at once and is caught in the caller.
// Execution goes on after the call, not after the division, which is why "not reached" isn't
// printed.
TEST(OnErrorResumeNext, CatchesErrorsOfCalledProceduresAtTheCall) {
    auto r = run(
        "Sub Fails()\n  Print \"in\"\n  x = 1 / 0\n  Print \"not reached\"\nEnd Sub\n"
        "On Error Resume Next\nFails\nPrint \"back \" & Err.Number");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "in\nback 11");
}

TEST(OnErrorResumeNext, IsPerProcedure) {
    auto r = run(
        "Sub Guarded()\n  On Error Resume Next\n  x = 1 / 0\n  Print \"guarded \" & Err.Number\nEnd Sub\n"
        "Guarded\nx = 1 / 0\nPrint \"not reached\"");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "guarded 11");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 7);
}

TEST(OnErrorResumeNext, GoToZeroTurnsItOff) {
    auto r = run("On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nPrint Err.Number\ny = 1 / 0\nPrint \"no\"");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "0");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 5);
}

// Subtracting vbObjectError gives back the script's own 7. "If Err" reads the object's default
// member, Number, and any nonzero number counts as true.
TEST(OnErrorResumeNext, ErrRaiseWithOwnNumberIsCaught) {
    auto r = run(
        "On Error Resume Next\nErr.Raise vbObjectError + 7, \"Mine\", \"Custom\"\n"
        "Print (Err.Number - vbObjectError) & Err.Source & Err.Description\n"
        "If Err Then Print \"Err is its Number\"");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "7MineCustom\nErr is its Number");
}

// When the condition itself fails, the next statement is the first one inside the block, so
// "inside" is printed although the condition never had a value.
TEST(OnErrorResumeNext, FailingIfTestEntersTheBlock) {
    auto r = run("On Error Resume Next\nIf 1 / 0 Then\nPrint \"inside\"\nEnd If\nPrint Err.Number");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "inside\n11");
}

// Only i = 2 divides by zero. The increment after it still runs, so n reaches 3, and the
// successful division at i = 3 doesn't reset Err, which stays 11.
TEST(OnErrorResumeNext, ErrorsInsideLoopsContinueTheLoop) {
    auto r = run("On Error Resume Next\nFor i = 1 To 3\nx = 1 / (i - 2)\nn = n + 1\nNext\nPrint n & \" \" & Err.Number");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.output, "3 11");
}

// --- Interrupt check ---------------------------------------------------------

TEST(Interrupt, StopsAnEndlessLoopWithARuntimeError) {
    Interpreter vb;
    int polls = 0;
    // The check is asked once per 100 steps and says stop at its third call.
    vb.setInterruptCheck([&] { return ++polls >= 3; }, 100);
    EXPECT_FALSE(vb.load("x = 0\nDo\n  x = x + 1\nLoop"));
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->kind, ErrorKind::Runtime);
    EXPECT_EQ(vb.lastError()->code, vbs::err::Interrupted);
    EXPECT_EQ(vb.lastError()->line, 2);
    EXPECT_EQ(polls, 3);
    // The third check falls in round 300 and stops the loop before that round's addition, so x has
    // been raised 299 times.
    EXPECT_EQ(vb.global("x").toLong(), 299);  // polled every 100 iterations
}

// The check says stop the first time it is asked. If the handler could swallow the interrupt, the
// script would go on to set x, so an empty x proves that it ended there.
TEST(Interrupt, IsNotCaughtByOnErrorResumeNext) {
    Interpreter vb;
    vb.setInterruptCheck([] { return true; }, 1);
    EXPECT_FALSE(vb.load("On Error Resume Next\nWhile True\nWend\nx = \"reached\""));
    EXPECT_TRUE(vb.global("x").isEmpty());
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->code, vbs::err::Interrupted);
}

// Spin contains no loop, so it is the calls that must count towards the check. The sixth check,
// after about 60 steps at an interval of 10, says stop, well before the 500 levels would run out
// by themselves. Loading just declares Spin and must succeed before findProcedure's result is
// used.
TEST(Interrupt, StopsEndlessRecursionThroughCalls) {
    Interpreter vb;
    int polls = 0;
    vb.setInterruptCheck([&] { return ++polls > 5; }, 10);
    ASSERT_TRUE(vb.load("Sub Spin(n)\nIf n > 0 Then Spin n - 1\nEnd Sub"));
    EXPECT_FALSE(vb.call(*vb.findProcedure("Spin"), std::vector<vbs::Value>{vbs::Value(500)}));
    EXPECT_EQ(vb.lastError()->code, vbs::err::Interrupted);
}

TEST(Interrupt, StopsEndlessLoopsInCodeRunByExecuteAndEval) {
    struct Case {
        const char* script;
        int line;  // a line of the script, not of the text it ran
    };
    const Case cases[] = {
        {"x = 1\nExecute \"Do : Loop\"", 2},
        {"Function Spin() : Do : Loop : End Function\nx = 1\ny = Eval(\"Spin()\")", 1},
        {"x = 1\nSub S : ExecuteGlobal \"While True : Wend\" : End Sub\nS", 2},
    };
    for (const Case& c : cases) {
        Interpreter vb;
        int polls = 0;
        vb.setInterruptCheck([&] { return ++polls >= 3; }, 10);
        EXPECT_FALSE(vb.load(c.script)) << c.script;
        ASSERT_TRUE(vb.lastError()) << c.script;
        EXPECT_EQ(vb.lastError()->code, vbs::err::Interrupted) << c.script;
        EXPECT_EQ(vb.lastError()->line, c.line) << c.script;
    }
}

// The flag must be true just while Loopy runs. Set before load it could stop the declarations, and
// left on afterwards it could stop Two, whose result of 2 shows that the stop left nothing behind.
TEST(Interrupt, InterpreterStaysUsableAfterAStop) {
    Interpreter vb;
    bool stop = false;
    vb.setInterruptCheck([&] { return stop; }, 1);
    ASSERT_TRUE(vb.load("Sub Loopy()\nDo : Loop\nEnd Sub\nFunction Two() : Two = 2 : End Function"));
    stop = true;
    EXPECT_FALSE(vb.call(*vb.findProcedure("Loopy")));
    stop = false;
    vbs::Value result;
    EXPECT_TRUE(vb.call(*vb.findProcedure("Two"), {}, &result));
    EXPECT_EQ(result.toLong(), 2);
}

}  // namespace

namespace {

// Deep recursion with deep expressions ends with "Out of stack space", not a crash.
TEST(StackSpace, DeepRecursionThroughNestedExpressionsIsStopped) {
    // F has no end condition and n only grows, so the stack limit is the one thing that ends it.
    // The 200 pairs of parentheses add expression depth to each script call, which the limit must
    // allow for.
    std::string nested = std::string(200, '(') + "F(n + 1)" + std::string(200, ')');
    auto r = vbs::testing::run("Function F(n)\nF = " + nested + "\nEnd Function\nx = F(1)");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, vbs::err::OutOfStackSpace);
}

// The blocks are properly closed, so depth alone is the error. It has to be found while compiling,
// before a statement runs.
TEST(StackSpace, DeeplyNestedBlocksAreACompileError) {
    std::string script;
    for (int i = 0; i < 2000; ++i) script += "If True Then\n";
    for (int i = 0; i < 2000; ++i) script += "End If\n";
    auto r = vbs::testing::run(script);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].kind, vbs::ErrorKind::Compile);
}

// Holds the stack limit from the other side: 201 nested calls, n from 200 down to 0, must still
// fit. The sum is 200 * 201 / 2 = 20100.
TEST(StackSpace, ModerateRecursionWorks) {
    auto r = vbs::testing::run("Function Sum(n)\nIf n = 0 Then Sum = 0 Else Sum = n + Sum(n - 1)\nEnd Function\nPrint Sum(200)");
    ASSERT_TRUE(r.ok) << r.errors.at(0).description;
    EXPECT_EQ(r.output, "20100");
}

}  // namespace

namespace {

// A C++ exception thrown by a host method must not escape through load. It becomes error 51 at the
// calling statement, with the exception's text after "Internal error: ".
TEST(HostFailures, ExceptionsOfHostCodeBecomeRunTimeErrors) {
    struct Thing : vbs::HostObject {
        using HostObject::HostObject;
    };
    auto cls = vbs::HostClassOf<Thing>("Thing")
                   .method("Boom", [](Thing&, vbs::Args) -> vbs::Value { throw std::out_of_range("no such roll"); })
                   .share();
    Interpreter vb;
    // The factory captures cls by value, so it can go on making objects for as long as it is
    // registered.
    vb.registerProgId("T.Thing", [cls] { return vbs::Ref<vbs::Object>(new Thing(cls)); });
    EXPECT_FALSE(vb.load("Set t = CreateObject(\"T.Thing\")\nt.Boom"));
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->code, 51);
    EXPECT_EQ(vb.lastError()->description, "Internal error: no such roll");
    EXPECT_EQ(vb.lastError()->line, 2);
    // Unlike an interrupt, this error can be caught by the script, and the same interpreter takes
    // a second load after the failed one.
    EXPECT_TRUE(vb.load("On Error Resume Next\nSet t = CreateObject(\"T.Thing\")\nt.Boom\nn = Err.Number"));
    EXPECT_EQ(vb.global("n").toLong(), 51);
}

TEST(HostFailures, RunawayStringGrowthIsOutOfMemory) {
    auto r = vbs::testing::run("s = \"x\"\nFor i = 1 To 40\ns = s & s\nNext");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].code, 7);
    EXPECT_EQ(r.errors[0].line, 3);
}

}  // namespace
