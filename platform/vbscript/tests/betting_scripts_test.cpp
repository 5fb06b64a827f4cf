// Realistic betting scripts, run unchanged behind the script host's prefix
// against a small simulated table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "vbscript/vbscript.h"

namespace {

using vbs::Args;
using vbs::Value;

// These must equal the positions of PASS, DONT_PASS and PLACE in betTypes below, since scripts
// place bets through those constants.
constexpr int kPass = 0, kDontPass = 1, kPlace = 6;

// The text the script host puts in front of every script: 79 lines.
std::string hostPrefix() {
    std::ostringstream p;
    p << "' This code is the automatic prefix code for the Rolvane Script Betting Module.\n"
      << "' This is where the COM Object for the state info is stored\n"
      << "Set RVState = CreateObject( \"RVBetScriptCM.RVBetScriptCOM.1\" )\n"
      << "Sub SetRVState_( state )\nRVState.RVState = state\nEnd Sub\n";
    // A name's position is its constant's value, so reordering this list changes what the scripts
    // pass to AddBet.
    const char* betTypes[] = {"PASS", "DONT_PASS", "ODDS", "LAY_ODDS", "COME", "DONT_COME", "PLACE",
                              "BUY", "LAY", "FIELD", "BIG_68", "HARDWAY", "ANY_SEVEN", "ANY_CRAPS",
                              "CRAPS_2", "CRAPS_3", "CRAPS_12", "YO_11", "HOP"};
    for (int i = 0; i < 19; ++i) p << "Const BET_TYPE_" << betTypes[i] << " = " << i << "\n";
    const char* left[] = {"T1_L2", "T1_L3", "T1_L5", "T1_L4", "T2_L1", "T2_L4", "T2_L6", "T2_L3",
                          "T3_L1", "T3_L2", "T3_L6", "T3_L5", "T4_L1", "T4_L5", "T4_L6", "T4_L2",
                          "T5_L1", "T5_L3", "T5_L6", "T5_L4", "T6_L2", "T6_L4", "T6_L5", "T6_L3"};
    for (int i = 0; i < 24; ++i) p << "Const DIE_SET_" << left[i] << " = " << i << "\n";
    const char* front[] = {"T1_F3", "T1_F5", "T1_F4", "T1_F2", "T2_F4", "T2_F6", "T2_F3", "T2_F1",
                           "T3_F2", "T3_F6", "T3_F5", "T3_F1", "T4_F5", "T4_F6", "T4_F2", "T4_F1",
                           "T5_F3", "T5_F6", "T5_F4", "T5_F1", "T6_F4", "T6_F5", "T6_F3", "T6_F2"};
    // Numbering starts at 0 again, so an L name and an F name can share a value. The dice set test
    // relies on these positions.
    for (int i = 0; i < 24; ++i) p << "Const DIE_SET_" << front[i] << " = " << i << "\n";
    p << "Const SRR_ROLL_TYPE_MIN = 0\nConst SRR_ROLL_TYPE_MAX = 1\nConst SRR_ROLL_TYPE_RANDOM = 2\n"
      << "Const ROLL_RANDOM = 0\nConst ROLL_PROTEST = 1\nConst ROLL_SRR = 2\n";
    return p.str();
}

// Must match what hostPrefix writes: 6 lines of comments and setup, 19 bet types, 24 + 24 dice
// sets and 6 roll constants make 79.
constexpr int kPrefixLines = 79;

// A craps table reduced to line bets and place bets.
struct FakeTable : vbs::HostObject {
    using HostObject::HostObject;
    struct Bet {
        int type, amount, point;
    };
    int32_t handle = 0;
    bool comeOut = true;
    bool sevenOut = false;
    int point = 0;
    int lastRoll = 0;
    // AddBet takes the stake from here at once, so a lost bet needs no further booking.
    int64_t bankroll = 100000;
    int rollType = 0;
    std::vector<Bet> onTable;
    std::vector<Bet> placed;                  // every AddBet
    std::vector<int> lineResults;             // +1 won, -1 lost, 0 push, per line bet decision
    std::vector<std::pair<int, int>> wonLast;  // (type, point) that won on the last roll
    std::pair<int, int> diceSet{-1, -1};

    // Settles the bets first, against the comeOut and point that held before the roll, and only
    // then moves the table to its new state. Swapping the two would judge a point-making roll as a
    // come-out roll.
    void roll(int total) {
        wonLast.clear();
        lastRoll = total;
        sevenOut = false;
        for (auto it = onTable.begin(); it != onTable.end();) {
            int outcome = 2;  // 2: stays
            if (it->type == kPass || it->type == kDontPass) {
                bool pass = it->type == kPass;
                if (comeOut) {
                    // On the come-out a 12 loses for pass but is a push for don't pass, which is
                    // how a 0 gets into lineResults. Any total not named here leaves the bet
                    // standing.
                    if (total == 7 || total == 11) outcome = pass ? 1 : -1;
                    else if (total == 2 || total == 3) outcome = pass ? -1 : 1;
                    else if (total == 12) outcome = pass ? -1 : 0;
                } else if (total == point) {
                    outcome = pass ? 1 : -1;
                } else if (total == 7) {
                    outcome = pass ? -1 : 1;
                }
                if (outcome != 2) lineResults.push_back(outcome);
            } else if (it->type == kPlace && !comeOut) {
                if (total == it->point) {
                    // A winning place bet is paid 7 to 6 and stays on the table, so only the
                    // profit is added: 12 earns 14. Integer division drops fractions, so 10 earns
                    // 11.
                    bankroll += it->amount * 7 / 6;
                    wonLast.emplace_back(kPlace, it->point);
                } else if (total == 7) {
                    outcome = -1;
                }
            }
            // The stake left the bankroll when the bet was made, so a win returns it plus the same
            // again: 10 staked brings back 20. A push returns just the stake.
            if (outcome == 1) bankroll += 2 * it->amount;
            if (outcome == 0) bankroll += it->amount;
            // erase gives the iterator after the removed bet, so the loop must not advance again
            // in that case.
            it = outcome == 2 ? it + 1 : onTable.erase(it);
        }
        if (comeOut) {
            // What remains is 4, 5, 6, 8, 9 or 10, which becomes the point.
            if (total != 2 && total != 3 && total != 7 && total != 11 && total != 12) {
                point = total;
                comeOut = false;
            }
        } else if (total == point || total == 7) {
            // Set only when a 7 falls with a point on. A come-out 7 leaves it false, so
            // Session::run keeps the same shooter.
            sevenOut = total == 7;
            comeOut = true;
            point = 0;
        }
    }

    int betOnTable(int type, int pointOf) const {
        // Gives the first matching bet's amount, not a sum over several; 0 means there is none.
        for (const Bet& b : onTable)
            if (b.type == type && b.point == pointOf) return b.amount;
        return 0;
    }
};

std::shared_ptr<const vbs::HostClass> fakeTableClass() {
    return vbs::HostClassOf<FakeTable>("RVBetScriptCOM")
        .let("RVState", [](FakeTable& t, const Value& v) { t.handle = v.toLong(); })
        .get("ComeOut", [](FakeTable& t) { return Value(t.comeOut); })
        .get("Point", [](FakeTable& t) { return Value(t.point); })
        .get("LastRoll", [](FakeTable& t) { return Value(t.lastRoll); })
        .get("Bankroll", [](FakeTable& t) { return Value(static_cast<int32_t>(t.bankroll)); })
        .get("TableMin", [](FakeTable&) { return Value(5); })
        .method("AddBet",
                [](FakeTable& t, Args a) {
                    // The point is optional and defaults to 0, the value line bets carry. A script
                    // must pass it for place bets, because roll compares it with the total.
                    FakeTable::Bet b{vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong(), a.size() > 2 ? a[2].toLong() : 0};
                    t.bankroll -= b.amount;
                    t.onTable.push_back(b);
                    t.placed.push_back(b);
                    return Value(1);
                })
        .method("RemoveBet",
                [](FakeTable& t, Args a) {
                    int type = vbs::argAt(a, 0).toLong(), pointOf = vbs::argAt(a, 1).toLong();
                    for (auto it = t.onTable.begin(); it != t.onTable.end(); ++it)
                        if (it->type == type && it->point == pointOf) {
                            t.bankroll += it->amount;
                            t.onTable.erase(it);
                            // Needed for more than speed: the erase has invalidated the iterator.
                            // It also limits one call to one bet, even when several match.
                            break;
                        }
                    return Value();
                })
        .method("BetOnTable", [](FakeTable& t, Args a) { return Value(t.betOnTable(vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong())); })
        .method("WonLastRoll",
                [](FakeTable& t, Args a) {
                    std::pair<int, int> key(vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong());
                    // Only place bets are entered in wonLast, so asking about a line bet gives
                    // False even after it won.
                    return Value(std::find(t.wonLast.begin(), t.wonLast.end(), key) != t.wonLast.end());
                })
        .method("SetDiceSet",
                [](FakeTable& t, Args a) {
                    t.diceSet = {vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong()};
                    return Value();
                })
        .method("SetRollType",
                [](FakeTable& t, Args a) {
                    t.rollType = vbs::argAt(a, 0).toLong();
                    return Value();
                })
        .share();
}

std::string readScript(const std::string& name) {
    // Binary mode keeps line ends as stored, which matters to the test that searches for a whole
    // line. A file that cannot be opened yields an empty string.
    std::ifstream in(std::string(VBS_TEST_SCRIPTS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a script as the betting module does: create, start, bet every roll,
// walkup calls per shooter, end.
struct Session {
    vbs::Interpreter vb;
    vbs::Ref<FakeTable> table{new FakeTable(fakeTableClass())};
    std::vector<vbs::ErrorInfo> errors;
    std::function<void()> afterBet = [] {};
    std::function<void()> onWalkup = [] {};

    explicit Session(const std::string& script) {
        // The factory captures this and hands out the same table each time, so the test and the
        // script see one state. It must be registered before the prefix's CreateObject line runs,
        // and the Session must stay at its address.
        vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1", [this] { return vbs::Ref<vbs::Object>(table); });
        vb.setErrorHandler([this](const vbs::ErrorInfo& e) { errors.push_back(e); });
        EXPECT_TRUE(vb.load(hostPrefix() + readScript(script), 1 - kPrefixLines))
            << (errors.empty() ? "" : errors[0].description + " line " + std::to_string(errors[0].line));
    }

    void callIfPresent(const char* name) {
        if (auto id = vb.findProcedure(name, true)) {
            // A failed assertion returns from this helper only; the calling run carries on.
            ASSERT_TRUE(vb.call(*id)) << name << ": " << errors.at(0).description;
        }
    }

    void run(int rolls) {
        // An arbitrary number that must travel through SetRVState_ and the RVState property into
        // the table, proving that the prefix is wired to this object.
        std::vector<Value> handle = {Value(41)};
        ASSERT_TRUE(vb.call(*vb.findProcedure("SetRVState_", true), handle));
        ASSERT_EQ(table->handle, 41);
        callIfPresent("SimStart");
        // The fixed seed makes each run produce the same rolls, so the thresholds in the tests are
        // repeatable.
        std::mt19937 dice(2024);
        int bet = *vb.findProcedure("Bet", true);
        // n is counted inside the inner loop, which stops only on a seven-out. The last shooter
        // always finishes, so the total can exceed rolls.
        for (int n = 0; n < rolls;) {
            callIfPresent("WalkupStart");
            onWalkup();
            do {
                ASSERT_TRUE(vb.call(bet)) << errors.at(0).description << " line " << errors.at(0).line;
                // Runs between the script's bets and the roll, while wonLast still describes the
                // previous roll.
                afterBet();
                // The two dice may be drawn in either order, but their sum is the same.
                table->roll(static_cast<int>(dice() % 6 + 1 + dice() % 6 + 1));
                ++n;
            } while (!table->sevenOut);
            callIfPresent("WalkupEnd");
        }
        callIfPresent("SimEnd");
    }
};

std::vector<int> amountsOf(const std::vector<FakeTable::Bet>& bets, int type) {
    std::vector<int> out;
    for (const auto& b : bets)
        if (b.type == type) out.push_back(b.amount);
    return out;
}

TEST(BettingScripts, MartingaleDoublesAfterLossesAndResetsAfterWins) {
    Session s("martingale.vbs");
    s.run(3000);
    std::vector<int> bets = amountsOf(s.table->placed, kPass);
    ASSERT_GT(bets.size(), 500u);
    std::vector<int> expected{10};
    for (int result : s.table->lineResults) {
        // Pass bets never push, so a result that is not a win is a loss. From 10 the stakes go 20,
        // 40, 80, 160, 320; a sixth loss would ask for 640, above the limit of 500, so the
        // sequence returns to 10.
        int next = result > 0 ? 10 : expected.back() * 2;
        expected.push_back(next > 500 ? 10 : next);
    }
    // The last decision may predict a bet that was never placed, so the surplus is cut. If the
    // script had placed too many bets, the zeros added here would fail the comparison.
    expected.resize(bets.size());
    EXPECT_EQ(bets, expected);
    // A stake of 320 takes five losses in a row, so finding one shows that the doubling was tested
    // well up its range.
    EXPECT_NE(std::count(bets.begin(), bets.end(), 320), 0);  // long losing runs happened
}

TEST(BettingScripts, FibonacciStepsThroughItsSequence) {
    Session s("fibonacci.vbs");
    s.run(3000);
    std::vector<int> bets = amountsOf(s.table->placed, kDontPass);
    ASSERT_GT(bets.size(), 500u);
    std::vector<int> fib{1, 1};
    int pos = 0;
    std::vector<int> expected{5};
    for (int result : s.table->lineResults) {
        // A loss moves one step up, a win two steps back but not below the start, and a push
        // repeats the stake. Three losses from 5 give 5, 10, 15; a win then goes back to position
        // 1 and 5.
        if (result < 0) {
            ++pos;
            // pos grows by one at a time, so adding a single term is enough to keep the index
            // valid.
            if (pos >= static_cast<int>(fib.size())) fib.push_back(fib[pos - 1] + fib[pos - 2]);
        } else if (result > 0) {
            pos = std::max(0, pos - 2);
        }
        expected.push_back(5 * fib[pos]);
    }
    expected.resize(bets.size());
    EXPECT_EQ(bets, expected);
    // Stakes are 5 times a term, so more than 20 means at least 25, the fifth term: the sequence
    // was really climbed.
    EXPECT_GT(*std::max_element(bets.begin(), bets.end()), 20);
}

TEST(BettingScripts, PressAndRegressFollowsTheHits) {
    Session s("press_regress.vbs");
    int hits = 0;
    int amounts[2] = {12, 12};
    int checkedRolls = 0, presses = 0;
    // Each new shooter starts again at 12 on both numbers with no hits counted.
    s.onWalkup = [&] {
        hits = 0;
        amounts[0] = amounts[1] = 12;
    };
    // The same rule, kept beside the script, says what must be on the table.
    const int numbers[2] = {6, 8};
    auto* table = s.table.get();
    std::vector<std::pair<int, int>> lastWins;
    s.afterBet = [&] {
        // A win on the roll that made the point is not counted: the table is back on the come-out
        // when this next runs, and the following roll clears wonLast.
        if (table->comeOut) return;
        for (int i = 0; i < 2; ++i) {
            bool won = std::find(lastWins.begin(), lastWins.end(), std::make_pair(kPlace, numbers[i])) != lastWins.end();
            if (!won) continue;
            // The first hit cuts both bets to 6; each later hit raises only the number that hit,
            // up to 30. From 12 and 12, a 6 gives 6 and 6, then an 8 gives 6 and 12.
            if (++hits == 1) amounts[0] = amounts[1] = 6;
            else if (amounts[i] + 6 <= 30) amounts[i] += 6, ++presses;
        }
        EXPECT_EQ(table->betOnTable(kPlace, 6), amounts[0]);
        EXPECT_EQ(table->betOnTable(kPlace, 8), amounts[1]);
        ++checkedRolls;
    };
    // Remember the wins of each roll before the next Bet call sees them.
    auto roll = s.afterBet;
    // The first callback is captured as a copy because this assignment replaces s.afterBet;
    // calling that member from here would recurse. lastWins must be filled before the check reads
    // it.
    s.afterBet = [&, roll] {
        lastWins = table->wonLast;
        roll();
    };
    s.run(3000);
    // The comparisons sit in a callback that often returns early, so these counts show that enough
    // of them ran and that presses occurred.
    EXPECT_GT(checkedRolls, 1000);
    EXPECT_GT(presses, 10);
}

TEST(BettingScripts, DiceSetsSwitchWithTheTableState) {
    Session s("dice_sets.vbs");
    auto* table = s.table.get();
    int checked = 0;
    s.afterBet = [&] {
        std::pair<int, int> expected;
        // The pairs are positions in the prefix's front list: 8 is T3_F2, 6 is T2_F3, 5 is T2_F6
        // and 10 is T3_F5.
        if (table->comeOut) expected = {8, 8};                                    // T3 F2 both
        else if (table->point == 4 || table->point == 10) expected = {6, 6};     // T2 F3
        else if (table->point == 5 || table->point == 9) expected = {5, 10};     // T2 F6, T3 F5
        else expected = {10, 10};                                                // T3 F5
        EXPECT_EQ(table->diceSet, expected) << "point " << table->point;
        EXPECT_EQ(table->rollType, 1);
        ++checked;
    };
    s.run(2000);
    // afterBet runs once a roll, so fewer than 2000 checks would mean run stopped early.
    EXPECT_GE(checked, 2000);
    EXPECT_EQ(amountsOf(table->placed, kPass).front(), 5);
}

TEST(BettingScripts, ErrorInAScriptIsReportedInTheUsersLines) {
    // The dice-set script raises its own error for a point it has no set for.
    std::string text = readScript("dice_sets.vbs");
    // Without this line the script has no set for point 6 and must reach its own Err.Raise. The
    // search text has to match the script exactly, spaces and line end included.
    size_t at = text.find("        Case 6, 8 : SetFor = sets(6)\n");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, std::string("        Case 6, 8 : SetFor = sets(6)\n").size());
    vbs::Interpreter vb;
    vbs::Ref<FakeTable> table(new FakeTable(fakeTableClass()));
    // The table is captured by value, so the factory holds a reference of its own.
    vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1", [table] { return vbs::Ref<vbs::Object>(table); });
    ASSERT_TRUE(vb.load(hostPrefix() + text, 1 - kPrefixLines));
    ASSERT_TRUE(vb.call(*vb.findProcedure("SimStart", true)));
    // The state is set by hand instead of rolled, so the next Bet call meets point 6 for certain.
    table->comeOut = false;
    table->point = 6;
    EXPECT_FALSE(vb.call(*vb.findProcedure("Bet", true)));
    ASSERT_TRUE(vb.lastError());
    EXPECT_EQ(vb.lastError()->description, "No dice set for point 6");
    EXPECT_EQ(vb.lastError()->sourceLine, "            Err.Raise vbObjectError + 1, \"dice_sets\", \"No dice set for point \" & point");
    EXPECT_EQ(vb.lastError()->line, 20);
    EXPECT_EQ(vb.lastError()->column, 13);
}

}  // namespace
