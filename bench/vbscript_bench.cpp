// Calls of a betting Sub that reads host properties and branches.
#include <benchmark/benchmark.h>

#include "vbscript/vbscript.h"

namespace {

// The host object the script sees as RVState. The benchmark writes comeOut, point and lastRoll
// before each call, and the script reads them through the getters registered below. bankroll keeps
// its 1000, so the script's test for more than 500 holds.
struct TableState : vbs::HostObject {
    using HostObject::HostObject;
    int32_t point = 0;
    bool comeOut = true;
    int32_t bankroll = 1000;
    int32_t lastRoll = 7;
    int64_t betsPlaced = 0;
};

// losses and wins are globals of the script and carry over from call to call. A point of 7 matches
// no Case, so such a call places no bet.
constexpr const char* kScript = R"(
Dim unit, losses, wins
unit = 5
Sub Bet()
  If RVState.ComeOut Then
    If losses >= 3 Then
      RVState.PlaceBet BET_TYPE_PASS, unit * 2
    Else
      RVState.PlaceBet BET_TYPE_PASS, unit
    End If
  Else
    Select Case RVState.Point
      Case 4, 10
        If RVState.Bankroll > 500 Then RVState.PlaceBet BET_TYPE_PLACE, unit
      Case 5, 9
        wins = wins + 1
      Case 6, 8
        If RVState.LastRoll = 7 Then losses = losses + 1 Else losses = 0
    End Select
  End If
  If losses > 5 Then losses = 0
End Sub
)";

void BM_BettingSubCall(benchmark::State& state) {
    auto cls = vbs::HostClassOf<TableState>("RVBetScriptCOM")
                   .get("ComeOut", [](TableState& s) { return vbs::Value(s.comeOut); })
                   .get("Point", [](TableState& s) { return vbs::Value(s.point); })
                   .get("Bankroll", [](TableState& s) { return vbs::Value(s.bankroll); })
                   .get("LastRoll", [](TableState& s) { return vbs::Value(s.lastRoll); })
                   .method("PlaceBet",
                           [](TableState& s, vbs::Args) {
                               // The arguments are ignored and the bet is just counted, which
                               // keeps the host's share of the measured time small.
                               ++s.betsPlaced;
                               return vbs::Value();
                           })
                   .share();
    vbs::Ref<TableState> table(new TableState(cls));
    vbs::Interpreter vb;
    // CreateObject gets this same table rather than a new one, so fields set in the loop below are
    // what the script reads.
    vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1", [table] { return vbs::Ref<vbs::Object>(table); });
    vb.setInterruptCheck([] { return false; });
    // RVState and the constants are loaded first, into the same interpreter, because Bet uses
    // them. If that load fails, the second is not tried and lastError still describes the first.
    if (!vb.load("Set RVState = CreateObject(\"RVBetScriptCM.RVBetScriptCOM.1\")\n"
                 "Const BET_TYPE_PASS = 0\nConst BET_TYPE_PLACE = 6\n") ||
        !vb.load(kScript)) {
        state.SkipWithError(vb.lastError() ? vb.lastError()->description.c_str() : "load failed");
        return;
    }
    // Looked up once outside the timed loop, so an iteration does not pay for finding the name.
    int bet = *vb.findProcedure("Bet", true);
    int roll = 0;
    for (auto _ : state) {
        // Walk through come-out and point rolls so every branch is taken.
        table->comeOut = roll % 3 == 0;
        // The remainders by 3, 7 and 5 repeat together every 105 calls. Roll 25, for example, is
        // no come-out (25 % 3 = 1), has point 4 + 4 = 8 and last roll 7, so the script adds one to
        // losses.
        table->point = 4 + roll % 7;
        table->lastRoll = roll % 5 == 0 ? 7 : 6;
        ++roll;
        if (!vb.call(bet)) {
            state.SkipWithError("call failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(table->betsPlaced);
}
BENCHMARK(BM_BettingSubCall);

// A Sub that makes and drops texts, an array and an object on every call:
// each is charged to the script's memory and given back.
constexpr const char* kTextScript = R"(
Dim calls, last
Sub Bet()
  Dim line, parts, d
  calls = calls + 1
  line = "Roll " & calls & ": point " & (calls Mod 7) & ", bankroll " & FormatNumber(calls * 1.5, 2)
  parts = Split(line, " ")
  last = UCase(parts(0)) & Mid(line, 6, 4)
  Set d = CreateObject("Scripting.Dictionary")
  d.Add "k", last
End Sub
)";

// Needs no host class, as the script uses just built-in functions and a dictionary. On the first
// call, parts(0) is "Roll" and Mid(line, 6, 4) is "1: p", so last becomes "ROLL1: p".
void BM_TextBuildingSubCall(benchmark::State& state) {
    vbs::Interpreter vb;
    vb.setInterruptCheck([] { return false; });
    if (!vb.load(kTextScript)) {
        state.SkipWithError(vb.lastError() ? vb.lastError()->description.c_str() : "load failed");
        return;
    }
    int bet = *vb.findProcedure("Bet", true);
    for (auto _ : state) {
        if (!vb.call(bet)) {
            state.SkipWithError("call failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextBuildingSubCall);

}  // namespace
