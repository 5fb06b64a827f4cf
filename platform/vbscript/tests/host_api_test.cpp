// The host interface: loading, listing and calling procedures, host objects.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using vbs::Args;
using vbs::ErrorInfo;
using vbs::Interpreter;
using vbs::Value;

// A host object whose state the tests read directly in C++ after a script has changed it through
// the members that tableClass registers. The inherited constructor takes that class description.
struct Table : vbs::HostObject {
    using HostObject::HostObject;
    // Written and read by scripts as RVState, the same name the prefix gives to the variable that
    // holds the object; hence the script line RVState.RVState = state.
    int32_t handle = 0;
    // Scripts can only read it. It is set from C++, as the factory test does to number its
    // objects.
    int32_t point = 0;
    // Also the default member, so a plain x = RVState gives this text and not the object.
    std::string name = "main";
    // One pair for each AddBet call, in call order: first argument, then second.
    std::vector<std::pair<int32_t, int32_t>> bets;
    vbs::Ref<vbs::Object> linked;
};

// Reading, assigning and assigning with Set are registered separately, even under one name. What
// is not registered is refused: Point has no let, so a script that assigns to it gets error 438.
// The callbacks receive a Table&, so only Table objects may be created with this class.
std::shared_ptr<const vbs::HostClass> tableClass() {
    return vbs::HostClassOf<Table>("RVBetScriptCOM")
        .let("RVState", [](Table& t, const Value& v) { t.handle = v.toLong(); })
        .get("RVState", [](Table& t) { return Value(t.handle); })
        .get("Point", [](Table& t) { return Value(t.point); })
        .get("Name", [](Table& t) { return Value(t.name); })
        .let("Name", [](Table& t, const Value& v) { t.name = v.toString(); })
        .set("Linked", [](Table& t, const Value& v) { t.linked = v.rawObject(); })
        .get("Linked", [](Table& t) { return Value(t.linked); })
        .method("AddBet",
                [](Table& t, Args a) {
                    t.bets.emplace_back(vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong());
                    // The count after adding, so the first bet on a table returns 1.
                    return Value(static_cast<int32_t>(t.bets.size()));
                })
        .method("Fail", [](Table&, Args) -> Value { throw vbs::ScriptError(5, "The table refused"); })
        .getIndexed("Die", [](Table&, Args a) { return Value(a.empty() ? 0 : a[0].toLong() * 10); })
        .defaultMember("Name")
        .share();
}

// A host set up as the script host does it: the state object and a prefix.
struct Host {
    Interpreter vb;
    vbs::Ref<Table> table{new Table(tableClass())};
    std::vector<ErrorInfo> errors;
    std::string output;

    // The callbacks capture this, so a Host must stay at the address where it was built; the tests
    // keep it as a local variable and do not copy it. They are registered before load, because the
    // prefix already calls CreateObject while it runs.
    Host() {
        // Gives out the same table at each call, so the script's RVState and the test's h.table
        // are one object and effects can be checked from either side.
        vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1", [this] { return vbs::Ref<vbs::Object>(table); });
        vb.setErrorHandler([this](const ErrorInfo& e) { errors.push_back(e); });
        // The text arrives without a line end, which is added here. The view is copied at once, so
        // nothing depends on how long the interpreter keeps the buffer.
        vb.setOutput([this](std::string_view s) { output += std::string(s) + "\n"; });
    }
    // Ends with a line end, so the user's text starts on a line of its own and its columns are not
    // shifted.
    static constexpr const char* kPrefix =
        "' host prefix\n"
        "Set RVState = CreateObject( \"RVBetScriptCM.RVBetScriptCOM.1\" )\n"
        "Sub SetRVState_( state )\n"
        "RVState.RVState = state\n"
        "End Sub\n"
        "Const BET_TYPE_PASS = 0\n";
    // Has to equal the number of line ends in kPrefix. Every line number the tests expect in user
    // text depends on it.
    static constexpr int kPrefixLines = 6;

    bool load(const std::string& user) { return vb.load(std::string(kPrefix) + user, 1 - kPrefixLines); }
    // Asks for the exact case. A name that is not found gives -1, which cannot be mistaken for a
    // procedure, as ids count from 0.
    int id(const char* name) { return vb.findProcedure(name, true).value_or(-1); }
};

TEST(Procedures, AreListedInDeclarationOrderWithDeclaredCase) {
    Host h;
    ASSERT_TRUE(h.load("Sub MyBet()\nEnd Sub\nFunction helper(a, b)\nEnd Function\nSub walkupStart : End Sub"));
    const auto& procs = h.vb.procedures();
    ASSERT_EQ(procs.size(), 4u);
    EXPECT_EQ(procs[0].name, "SetRVState_");
    EXPECT_EQ(procs[1].name, "MyBet");
    EXPECT_FALSE(procs[1].isFunction);
    EXPECT_EQ(procs[2].name, "helper");
    EXPECT_TRUE(procs[2].isFunction);
    EXPECT_EQ(procs[2].parameterCount, 2);
    EXPECT_EQ(procs[3].name, "walkupStart");
    // An id is the index into procedures(), so callers may use what findProcedure returns to look
    // up the entry.
    for (size_t i = 0; i < procs.size(); ++i) EXPECT_EQ(procs[i].id, static_cast<int>(i));
}

// The inner text runs as part of the top-level code, so the function exists once load returns. It
// is the second entry, after SetRVState_ from the prefix.
TEST(Procedures, DeclaredByExecuteGlobalAreListedAndCallable) {
    Host h;
    ASSERT_TRUE(h.load("ExecuteGlobal \"Function Later(n) : Later = n + 1 : End Function\""));
    ASSERT_EQ(h.vb.procedures().size(), 2u);
    EXPECT_EQ(h.vb.procedures()[1].name, "Later");
    Value result;
    ASSERT_TRUE(h.vb.call(h.id("Later"), std::vector<Value>{Value(41)}, &result));
    EXPECT_EQ(result.toLong(), 42);
}

// Each round replaces the body of Q and none may add an entry; otherwise the list would grow to
// 100002. The last body stores 100000, which shows that the call reaches the newest definition
// through the old entry.
TEST(Procedures, RedefinedByExecuteGlobalKeepTheirIdAndEntry) {
    Host h;
    ASSERT_TRUE(h.load("Dim last\nSub Q : End Sub\n"
                       "For i = 1 To 100000 : ExecuteGlobal \"Sub Q : last = \" & i & \" : End Sub\" : Next"));
    int id = h.id("Q");
    ASSERT_TRUE(h.vb.call(id, {}, nullptr));
    EXPECT_EQ(h.vb.global("last").toLong(), 100000);
    EXPECT_EQ(h.vb.procedures().size(), 2u);  // SetRVState_ and Q
}

TEST(Calls, PassArgumentsAndReturnResults) {
    Host h;
    ASSERT_TRUE(h.load("Function Add(a, b)\nAdd = a + b\nEnd Function"));
    Value result;
    std::vector<Value> args = {Value(2), Value(40)};
    ASSERT_TRUE(h.vb.call(h.id("Add"), args, &result));
    EXPECT_EQ(result.toLong(), 42);
}

// One argument too few is filled with Empty, while one too many is an error. An id that belongs to
// no procedure fails as well, and since no script line is involved, the error carries line -1.
TEST(Calls, MissingArgumentsAreEmptyAndExtraOnesFail) {
    Host h;
    ASSERT_TRUE(h.load("Function Kind(a)\nKind = TypeName(a)\nEnd Function"));
    Value result;
    ASSERT_TRUE(h.vb.call(h.id("Kind"), {}, &result));
    EXPECT_EQ(result.toString(), "Empty");
    std::vector<Value> tooMany = {Value(1), Value(2)};
    EXPECT_FALSE(h.vb.call(h.id("Kind"), tooMany));
    EXPECT_EQ(h.vb.lastError()->code, vbs::err::WrongArgumentCount);
    EXPECT_FALSE(h.vb.call(999));
    EXPECT_EQ(h.vb.lastError()->line, -1);
}

// n starts as Empty, which counts as 0 in the first addition, so five calls give 5. The lookup as
// "N" shows that global ignores case too.
TEST(Calls, StateSurvivesBetweenCalls) {
    Host h;
    ASSERT_TRUE(h.load("Dim n\nSub Tick()\nn = n + 1\nEnd Sub"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(h.vb.call(h.id("Tick")));
    EXPECT_EQ(h.vb.global("N").toLong(), 5);
}

// Follows 77 from the host through the script procedure into the let callback, then back out
// through the getter into AddBet. The constant from the prefix supplies the 0 of the pair.
TEST(Calls, PassingTheHandleThroughThePrefixHook) {
    Host h;
    ASSERT_TRUE(h.load("Sub Bet()\nRVState.AddBet BET_TYPE_PASS, RVState.RVState\nEnd Sub"));
    std::vector<Value> handle = {Value(77)};
    ASSERT_TRUE(h.vb.call(h.id("SetRVState_"), handle));
    EXPECT_EQ(h.table->handle, 77);
    ASSERT_TRUE(h.vb.call(h.id("Bet")));
    ASSERT_EQ(h.table->bets.size(), 1u);
    EXPECT_EQ(h.table->bets[0], std::make_pair(0, 77));
}

TEST(HostObjects, PropertiesAndMethodsByAnyCase) {
    Host h;
    ASSERT_TRUE(h.load(
        "rvstate.NAME = \"side\"\nn = RVSTATE.addbet(1, 2)\nprint_ = RVState.name & n & RVState.DIE(3)\n"));
    EXPECT_EQ(h.table->name, "side");
    // "side" from the name, 1 as the count after the first bet, and 30 from Die, which returns ten
    // times its index.
    EXPECT_EQ(h.vb.global("print_").toString(), "side130");
}

// Without Set, an assignment takes the default member, so x is the name. With Set, the dictionary
// itself reaches the callback. In Linked("k") the getter takes no index, so the key goes on to the
// dictionary it returns.
TEST(HostObjects, DefaultMemberAndSetProperty) {
    Host h;
    ASSERT_TRUE(h.load(
        "x = RVState\n"
        "Set RVState.Linked = CreateObject(\"Scripting.Dictionary\")\n"
        "RVState.Linked.Add \"k\", 5\n"
        "y = RVState.Linked(\"k\")\n"));
    EXPECT_EQ(h.vb.global("x").toString(), "main") << (h.errors.empty() ? "" : h.errors[0].description);
    EXPECT_EQ(h.vb.global("y").toLong(), 5);
    ASSERT_TRUE(h.table->linked);
    EXPECT_EQ(h.table->linked->typeName(), "Dictionary");
}

TEST(HostObjects, UnknownMemberAndReadOnlyPropertyFail) {
    Host h;
    ASSERT_TRUE(h.load("Sub A() : x = RVState.Nope : End Sub\nSub B() : RVState.Point = 4 : End Sub"));
    EXPECT_FALSE(h.vb.call(h.id("A")));
    EXPECT_EQ(h.vb.lastError()->code, 438);
    EXPECT_EQ(h.vb.lastError()->description, "Object doesn't support this property or method: 'Nope'");
    EXPECT_FALSE(h.vb.call(h.id("B")));
    EXPECT_EQ(h.vb.lastError()->code, 438);
}

// A ScriptError thrown in C++ must behave like an error raised by the script: it reaches the error
// handler once, with the position of the calling statement, and On Error Resume Next can catch it,
// after which the call counts as successful.
TEST(HostObjects, ErrorsThrownByCallbacksAreScriptErrorsAtTheUsersLine) {
    Host h;
    ASSERT_TRUE(h.load("Sub Bet()\n  x = 1\n  RVState.Fail\nEnd Sub\nSub Guarded()\nOn Error Resume Next\nRVState.Fail\n"
                       "msg = Err.Description\nEnd Sub"));
    EXPECT_FALSE(h.vb.call(h.id("Bet")));
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(h.errors[0].kind, vbs::ErrorKind::Runtime);
    EXPECT_EQ(h.errors[0].code, 5);
    EXPECT_EQ(h.errors[0].description, "The table refused");
    EXPECT_EQ(h.errors[0].line, 3);  // in the user's text, after the prefix
    EXPECT_EQ(h.errors[0].column, 3);
    EXPECT_EQ(h.errors[0].sourceLine, "  RVState.Fail");
    EXPECT_TRUE(h.vb.call(h.id("Guarded")));
}

TEST(HostObjects, CompileErrorInUserTextCountsUserLines) {
    Host h;
    EXPECT_FALSE(h.load("Sub Bet()\nIf x Then\nEnd Sub"));
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(h.errors[0].kind, vbs::ErrorKind::Compile);
    EXPECT_EQ(h.errors[0].line, 3);
}

// One call site meeting objects of different kinds must not mix their member ids.
TEST(HostObjects, CallSiteServesObjectsOfDifferentKinds) {
    // The calls alternate, so the site has to switch from dictionary (2) to script class (7) and
    // back again.
    Host h;
    ASSERT_TRUE(h.load(
        "Class Counter\nPublic Count\nSub Class_Initialize : Count = 7 : End Sub\nEnd Class\n"
        "Function CountOf(o) : CountOf = o.Count : End Function\n"
        "Set d = CreateObject(\"Scripting.Dictionary\") : d.Add 1, 1 : d.Add 2, 2\n"
        "Set c = New Counter\n"
        "r = CountOf(d) & CountOf(c) & CountOf(d) & CountOf(c)\n"));
    EXPECT_EQ(h.vb.global("r").toString(), "2727");
}

// The ProgId is matched without regard to case, and each call yields a new object: made goes to 1
// and then 2, which joined give "12". The object is numbered before it is handed over.
TEST(HostObjects, FactoryRunsForEveryCreateObject) {
    Interpreter vb;
    int made = 0;
    auto cls = vbs::HostClassOf<Table>("T").get("Point", [](Table& t) { return Value(t.point); }).share();
    vb.registerProgId("My.Thing", [&] {
        auto* t = new Table(cls);
        t->point = ++made;
        return vbs::Ref<vbs::Object>(t);
    });
    ASSERT_TRUE(vb.load("Set a = CreateObject(\"my.thing\")\nSet b = CreateObject(\"MY.THING\")\nr = a.Point & b.Point"));
    EXPECT_EQ(vb.global("r").toString(), "12");
}

// Only a calls Randomize. The value expected of b is the first number VBScript gives without a
// seed, so a shared generator would show up here, just as a shared x or S would in the other two
// checks.
TEST(Interpreters, ShareNothing) {
    Interpreter a, b;
    ASSERT_TRUE(a.load("x = 1\nSub S() : x = x + 1 : End Sub\nRandomize 1 : r = Rnd"));
    ASSERT_TRUE(b.load("x = 100\nSub S() : x = x * 2 : End Sub\nr = Rnd"));
    ASSERT_TRUE(a.call(*a.findProcedure("S")));
    ASSERT_TRUE(b.call(*b.findProcedure("S")));
    EXPECT_EQ(a.global("x").toLong(), 2);
    EXPECT_EQ(b.global("x").toLong(), 200);
    EXPECT_EQ(b.global("r").toString(), "0.7055475");  // b's sequence did not move with a's
}

// A prompt goes to the same output callback as a message, and with nothing to answer it InputBox
// returns an empty text.
TEST(Output, MsgBoxAndInputBoxGoToTheHost) {
    Host h;
    ASSERT_TRUE(h.load("MsgBox \"Bankroll low\"\nx = InputBox(\"Units?\")"));
    EXPECT_EQ(h.output, "Bankroll low\nUnits?\n");
    EXPECT_EQ(h.vb.global("x").toString(), "");
}

TEST(Loading, LaterTextsSeeEarlierDeclarations) {
    Interpreter vb;
    ASSERT_TRUE(vb.load("Const UNIT = 5\nDim total\nFunction Twice(x) : Twice = 2 * x : End Function"));
    ASSERT_TRUE(vb.load("total = Twice(UNIT)"));
    EXPECT_EQ(vb.global("total").toLong(), 10);
}

// The procedures of a text are declared before its top-level code runs, so Later outlives the
// failed division. A compile error differs: it leaves nothing of its text behind.
TEST(Loading, RunTimeErrorInTopLevelCodeFailsTheLoad) {
    Interpreter vb;
    EXPECT_FALSE(vb.load("Sub Later() : End Sub\nx = 1 / 0"));
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->line, 2);
    EXPECT_TRUE(vb.findProcedure("Later"));  // what was declared stays
}

// Here narrowest means Long or wider: even 5 becomes a Long, not an Integer. 2^40 does not fit in
// 32 bits and becomes a Double, which still prints all its digits. Text that is no number, and
// Null asked for as text, throw.
TEST(Values, HostNumbersTakeTheNarrowestVBScriptType) {
    EXPECT_EQ(Value(int64_t{70000}).type(), vbs::VarType::Long);
    EXPECT_EQ(Value(int64_t{1} << 40).type(), vbs::VarType::Double);
    EXPECT_EQ(Value(int64_t{1} << 40).toString(), "1099511627776");
    EXPECT_EQ(Value(5).type(), vbs::VarType::Long);
    EXPECT_EQ(Value(true).toString(), "True");
    EXPECT_EQ(Value("12").toLong(), 12);
    EXPECT_THROW(Value("x").toLong(), vbs::ScriptError);
    EXPECT_THROW(Value::null().toString(), vbs::ScriptError);
}

}  // namespace

#include <thread>

namespace {

// Interpreters on different threads share nothing: each gets its own results.
TEST(Interpreters, RunSideBySideOnThreads) {
    constexpr int kThreads = 4;
    // Sized before the threads start and never resized, so each thread writes only its own element
    // and no lock is needed.
    std::vector<std::string> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([t, &results] {
            Interpreter vb;
            // Keeps a sliding window: at 51 letters the first is dropped, leaving 50, and the line
            // end makes 52. The many short-lived strings and the random sequence would differ if
            // threads disturbed each other.
            std::string script =
                "Randomize " + std::to_string(t) +
                "\nDim s, i\nFor i = 1 To 2000\ns = s & Chr(65 + Int(Rnd * 26))\nIf Len(s) > 50 Then s = Mid(s, 2)\nNext\n"
                "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"k\", s & vbCrLf\nr = d(\"k\")";
            // A failed load leaves the element empty, which the size check below reports from the
            // main thread.
            if (vb.load(script)) results[t] = vb.global("r").toString();
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        // Repeats the work alone, with the same seed, as the value to compare with.
        Interpreter vb;
        ASSERT_TRUE(vb.load("Randomize " + std::to_string(t) +
                            "\nDim s, i\nFor i = 1 To 2000\ns = s & Chr(65 + Int(Rnd * 26))\nIf Len(s) > 50 Then s = Mid(s, 2)\nNext\n"
                            "r = s & vbCrLf"));
        EXPECT_EQ(results[t], vb.global("r").toString()) << "thread " << t;
        EXPECT_EQ(results[t].size(), 52u);
    }
}

}  // namespace

namespace {

// Option Explicit must come before other statements, so it could not follow a prefix in one joined
// text. As two loads, each text starts afresh, while the constant stays visible and the second
// text's lines count from 1.
TEST(Loading, PrefixAndUserFileAsTwoTextsAllowOptionExplicit) {
    Interpreter vb;
    ASSERT_TRUE(vb.load("' prefix\nConst BET_TYPE_PASS = 0\n", -1));
    EXPECT_TRUE(vb.load("Option Explicit\nDim bet\nbet = BET_TYPE_PASS"));
    EXPECT_FALSE(vb.load("Option Explicit\nundeclared = 1"));
    EXPECT_EQ(vb.lastError()->code, vbs::err::VariableUndefined);
    EXPECT_EQ(vb.lastError()->line, 2);
}

}  // namespace
