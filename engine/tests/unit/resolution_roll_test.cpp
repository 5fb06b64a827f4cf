// The walk over the book on one throw: game state, removal order, automatic
// odds, module notification, statistics, debug lines and internal errors.
#include "resolution_table.h"

#include <rolvane/bet_module.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumblecore {

namespace {

// Plays whole throws through ResolutionTable and checks what they leave behind: the phase of the
// hand, the surviving bets, the statistics, the messages and the debug report. A test sets the
// phase, adds bets, throws, and then reads the table; several throws on one table carry phase,
// book and totals forward. The module callbacks are plain functions, so they share state with
// their tests through globals that must be set before the throw. Tests of the debug output write a
// temporary report, which has to be closed before it is read back.
struct GameStateCase {
  GameState before;
  int32_t die1;
  int32_t die2;
  // What Throw returns: 0 on the seven-out, which ends the hand, and 1 in the other rows,
  // including a seven on the come-out.
  int32_t result;
  GameState after;
  bool levelTakenBack;
};

TEST(ResolutionGameState, MovesBetweenComeOutAndPoint) {
  const GameStateCase cases[] = {
      {{1, 0}, 2, 2, 1, {0, 4}, false}, // a point is set
      {{1, 0}, 6, 4, 1, {0, 10}, false},
      {{1, 9}, 3, 4, 1, {1, 9}, true}, // naturals and craps end the come-out
      {{1, 0}, 5, 6, 1, {1, 0}, true},
      {{1, 0}, 1, 1, 1, {1, 0}, true},
      {{1, 0}, 1, 2, 1, {1, 0}, true},
      {{1, 0}, 6, 6, 1, {1, 0}, true},
      {{0, 4}, 1, 3, 1, {1, 4}, true},  // point made; the point value stays
      {{0, 4}, 3, 4, 0, {1, 4}, true},  // seven-out
      {{0, 4}, 2, 3, 1, {0, 4}, false}, // no decision
      {{0, 4}, 5, 6, 1, {0, 4}, false},
      {{0, 6}, 6, 6, 1, {0, 6}, false},
  };
  for (const GameStateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "comeOut " << c.before.comeOut << " point " << c.before.point << ", throw "
                                    << c.die1 << "-" << c.die2);
    ResolutionTable table;
    table.setup().gameState = c.before;
    // Raises the level to 1 so that the check below can tell a throw that takes it back from one
    // that leaves it alone. A come-out craps takes it back even though comeOut stays 1.
    table.sim().report.Indent(); // as the hand does for its come-out
    EXPECT_EQ(table.Throw(c.die1, c.die2), c.result);
    EXPECT_EQ(table.setup().gameState.comeOut, c.after.comeOut);
    EXPECT_EQ(table.setup().gameState.point, c.after.point);
    EXPECT_EQ(table.sim().report.IndentLevel(), c.levelTakenBack ? 0 : 1);
  }
}

// A new come bet treats seven as a natural, so the same 3-4 that ends the hand on point 8 pays
// this bet even money.
TEST(ResolutionGameState, ComeBetWinsWhileTheHandSevensOut) {
  ResolutionTable table;
  table.OnPoint(8);
  const uint32_t come = table.Add({.type = BET_COME, .amount = 30});
  EXPECT_EQ(table.Throw(3, 4), 0);
  EXPECT_EQ(table.Find(come), nullptr);
  EXPECT_DOUBLE_EQ(table.NetWin(), 30);
}

TEST(ResolutionWalk, EveryBetIsLookedAtOnceAndSurvivorsKeepTheirIds) {
  ResolutionTable table;
  table.OnPoint(5);
  table.Add({.type = BET_FIELD});                     // loses on 8
  const uint32_t place = table.Add({.type = BET_PLACE, .number = 6}); // waits
  table.Add({.type = BET_ANY_SEVEN});                 // loses; moved into slot 0 first
  table.Throw(4, 4);
  ASSERT_EQ(table.book().Count(), 1u);
  EXPECT_EQ(table.book().At(0).betId, place);
  // Two bets of $30 are decided, hence two events and -60. A bet skipped after the move would stay
  // in the book, and one settled twice would raise both figures.
  EXPECT_EQ(table.Events(), 2);
  EXPECT_DOUBLE_EQ(table.NetWin(), -60);
}

TEST(ResolutionWalk, BetsOutOfPlayArePassedOverUnlessTheyAreContractBets) {
  ResolutionTable table;
  table.OnPoint(5);
  const uint32_t field = table.Add({.type = BET_FIELD});
  const uint32_t come = table.Add({.type = BET_COME});
  // Takes both bets out of play. The seven still settles the come bet for +30, while the field
  // bet, which would lose on 7, is not touched.
  for (BetRecord& bet : table.book().bets) bet.inPlay = 0;
  table.Throw(3, 4);
  const BetRecord* untouched = table.Find(field);
  ASSERT_NE(untouched, nullptr);
  // Still set, which shows that the walk passed over the bet altogether; a bet it looks at has the
  // flag cleared even when it merely waits.
  EXPECT_EQ(untouched->isNew, 1);
  EXPECT_EQ(table.Find(come), nullptr);
  EXPECT_DOUBLE_EQ(table.NetWin(), 30);
}

struct AutoOddsCase {
  int32_t oddsAllowed;
  int32_t roundOdds;
  int32_t amount;
  int32_t oddsRequest;
  // The odds found on the bet after the throw of 3-3. At 6 to 5, $25 pays $30, a multiple of 5,
  // which is what roundOdds 5 demands in the first row.
  int32_t expectedOdds;
};

TEST(ResolutionAutoOdds, ContractBetTakesItsOddsWhenItMovesToItsNumber) {
  const AutoOddsCase cases[] = {
      {1, 5, 15, RV_ODDS_MAX, 25},  // the most that pays a multiple of $5
      {1, 1, 30, RV_ODDS_MAX, 30},
      {1, 1, 30, 1000, 1000},       // as asked, not clamped
      {1, 1, 30, RV_ODDS_NONE, 0},
      {1, 1, 30, 0, 0},
      {1, 1, 30, -5, 0},            // a negative stake would pay on a loss: none
      {0, 1, 30, RV_ODDS_MAX, 0},   // the table allows no odds
  };
  for (const AutoOddsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "request " << c.oddsRequest << " on $" << c.amount);
    ResolutionTable table;
    table.rules().odds_allowed = c.oddsAllowed;
    table.rules().round_odds = c.roundOdds;
    const uint32_t pass = table.Add({.type = BET_PASS, .amount = c.amount, .oddsRequest = c.oddsRequest});
    table.Throw(3, 3);
    const BetRecord* bet = table.Find(pass);
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->number, 6);
    EXPECT_EQ(bet->oddsAmount, c.expectedOdds);
    // Putting odds down is no betting event. The flat bet has only moved to its number, so nothing
    // is counted yet.
    EXPECT_EQ(table.Events(), 0);
  }
}

// Add puts bets straight into the book without charging for them, so the sum starts at 0 and shows
// just what the throws themselves move.
TEST(ResolutionStake, MoneyMovingOnAndOffTheTable) {
  ResolutionTable table;
  table.Add({.type = BET_PASS, .amount = 30, .oddsRequest = RV_ODDS_MAX});
  table.Throw(3, 3); // $30 odds go down
  EXPECT_DOUBLE_EQ(table.setup().stakeStats.sum, -30);
  table.Throw(2, 4); // flat back with $30, odds back with $36
  // The pass bet returns 30 + 30 and the odds 30 + 36 at 6 to 5, which makes -30 + 60 + 66 = 96.
  EXPECT_DOUBLE_EQ(table.setup().stakeStats.sum, -30 + 60 + 66);

  ResolutionTable offOdds; // odds that are off come back untouched
  // The table is on the come-out and working is 0, so the seven takes the flat bet but leaves the
  // odds out of the decision. The lost flat stake moves no further money; the $30 odds come back.
  offOdds.Add({.type = BET_COME, .number = 6, .isNew = 0, .oddsAmount = 30});
  offOdds.Throw(3, 4);
  EXPECT_DOUBLE_EQ(offOdds.setup().stakeStats.sum, 30);

  ResolutionTable buy; // a vig paid on a loss comes out of pocket
  buy.OnPoint(5);
  buy.Add({.type = BET_BUY, .amount = 20, .number = 4});
  // The lost $20 was already on the table, so the sum changes by the $1 vig alone.
  buy.Throw(3, 4);
  EXPECT_DOUBLE_EQ(buy.setup().stakeStats.sum, -1);
}

// ---- Module notification -------------------------------------------------

std::vector<BetContext*> g_resolvedContexts;
// The callback receives nothing but the context, so the test gets at the calls, and at their
// order, through a global list.
void RecordResolved(BetContext* context) { g_resolvedContexts.push_back(context); }

TEST(ResolutionModule, FinishedBetsAreReportedToTheModuleThatPlacedThem) {
  // The list outlives a single test run, and entries left in it would upset the count below.
  g_resolvedContexts.clear();
  BetModule listening{};
  listening.BetResolved = &RecordResolved;
  BetModule silent{}; // BetResolved is optional
  BetSystem listeningSystem{};
  listeningSystem.module = &listening;
  BetSystem silentSystem{};
  silentSystem.module = &silent;
  BetSystem orphanSystem{}; // no module
  BetContext first{};
  first.system = &listeningSystem;
  BetContext second{};
  second.system = &listeningSystem;
  BetContext quiet{};
  quiet.system = &silentSystem;
  BetContext orphan{};
  orphan.system = &orphanSystem;
  BetContext noSystem{};

  ResolutionTable table;
  table.OnPoint(5);
  table.Add({.type = BET_FIELD}, &first);
  table.Add({.type = BET_BIG_6_8, .number = 8}, &second);
  // Shares its context with the big 8 bet on purpose. This bet wins but stays up, so it must not
  // be reported, and the context appears once instead of twice.
  table.Add({.type = BET_PLACE, .number = 8, .leaveUp = 1}, &second);
  table.Add({.type = BET_ANY_SEVEN}, &quiet);
  table.Add({.type = BET_FIELD}, &orphan);
  table.Add({.type = BET_FIELD}, &noSystem);
  table.Add({.type = BET_FIELD}); // no context
  table.Throw(4, 4);              // place 8 wins and stays up; everything else is decided

  ASSERT_EQ(table.book().Count(), 1u);
  EXPECT_EQ(table.book().At(0).number, 8);
  ASSERT_EQ(g_resolvedContexts.size(), 2u);
  // The field bet in slot 0 is decided first. The bets then moved into that slot have no listener,
  // so the big 8 bet gives the second entry.
  EXPECT_EQ(g_resolvedContexts[0], &first);
  EXPECT_EQ(g_resolvedContexts[1], &second);
}

// A module that breaks the rule and takes a bet down while it is told.
BetBook* g_bookToDisturb = nullptr;
void TakeDownLastBet(BetContext*) {
  // The check for an empty book is needed because Count() - 1 would not be a valid index there.
  if (!g_bookToDisturb->bets.empty()) g_bookToDisturb->RemoveAt(g_bookToDisturb->Count() - 1);
}

TEST(ResolutionModule, AModuleThatChangesTheBookCannotMakeTheWalkRemoveTheWrongBet) {
  BetModule meddling{};
  meddling.BetResolved = &TakeDownLastBet;
  BetSystem system{};
  system.module = &meddling;
  BetContext context{};
  context.system = &system;

  ResolutionTable table;
  table.OnPoint(5);
  // Must point at this table's book before the throw, as the callback runs inside it and
  // dereferences the pointer without a check.
  g_bookToDisturb = &table.book();
  const uint32_t field = table.Add({.type = BET_FIELD}, &context); // loses on 8
  const uint32_t place = table.Add({.type = BET_PLACE, .number = 6});
  const uint32_t hard = table.Add({.type = BET_HARDWAY, .number = 4});
  // The field bet loses and its callback cuts off the last bet, the hard 4, which an 8 would have
  // left waiting. The place bet on 6 also waits on 8, so losing it would mean that the wrong bet
  // was removed.
  table.Throw(4, 4);
  EXPECT_EQ(table.Find(field), nullptr);
  EXPECT_EQ(table.Find(hard), nullptr); // taken down by the module
  EXPECT_NE(table.Find(place), nullptr);
}

// ---- Statistics -----------------------------------------------------------

TEST(ResolutionStatistics, EveryThrowIsRecordedByPhase) {
  ResolutionTable table;
  table.Throw(2, 3); // come-out: point 5
  table.Throw(6, 6); // point roll
  // The phase that counts is the one before the throw: this 5 ends the point phase but is still
  // recorded as a point roll, giving 1 come-out roll and 2 point rolls.
  table.Throw(4, 1); // point made
  const DiceHistogram& run = table.setup().runDice;
  EXPECT_EQ(run.total, 3);
  // Sums start at 2, so the index is the sum less 2. Both 2-3 and 4-1 land in the cell for 5.
  EXPECT_EQ(run.bySum[5 - 2], 2);
  // Outcomes keep the order of the dice, in rows of six by the first die: 6-6 is cell 35, and 2-3
  // is cell 8, apart from 3-2.
  EXPECT_EQ(run.byOutcome[(6 - 1) * 6 + (6 - 1)], 1);
  EXPECT_EQ(table.shooter.allDice.total, 3);
  EXPECT_EQ(table.shooter.comeOutDice.total, 1);
  EXPECT_EQ(table.shooter.comeOutDice.byOutcome[(2 - 1) * 6 + (3 - 1)], 1);
  EXPECT_EQ(table.shooter.pointDice.total, 2);
  EXPECT_EQ(table.shooter.pointDice.bySum[12 - 2], 1);
  const HandDiceHistogram& hand = table.sim().handDice;
  ASSERT_EQ(hand.counts.total, 3);
  // The log counts from 0, so index 1 is the second throw.
  EXPECT_EQ(hand.rollLog[1].die1, 6);
  EXPECT_EQ(hand.rollLog[2].die1, 4);
  EXPECT_EQ(hand.rollLog[2].sum, 5);
}

TEST(ResolutionStatistics, PushesAreEventsOfZeroAndAddToThePushedSum) {
  ResolutionTable table;
  table.Add({.type = BET_DONT_PASS, .amount = 40});
  table.Throw(6, 6);
  EXPECT_EQ(table.Events(), 1);
  EXPECT_DOUBLE_EQ(table.NetWin(), 0);
  EXPECT_EQ(table.setup().pushedTotal, 40);

  // A lay whose win truncates to nothing: counted as a push, vig still paid.
  ResolutionTable lay;
  lay.OnPoint(5);
  lay.Add({.type = BET_LAY, .amount = 1, .number = 4});
  lay.Throw(3, 4);
  EXPECT_EQ(lay.setup().pushedTotal, 1);
  // $1 at 1 to 2 would win 50 cents, cut to 0. What remains is the $1 vig, so the net is negative
  // although the stake counts as pushed.
  EXPECT_DOUBLE_EQ(lay.NetWin(), -1);
  EXPECT_TRUE(lay.Warned(
      "Warning: A lay bet was made that was not high enough to cover the odds. No win added to bankroll"));
}

TEST(ResolutionStatistics, BetsForTheShooterAloneAreNotCounted) {
  ResolutionTable table;
  table.sim().betsToPlayer = 0;
  table.Add({.type = BET_FIELD});
  // The field wins on 2, so the zeros below are not for want of a decision: the bet is settled and
  // removed, but neither the shooter's nor the run's statistics take it in.
  table.Throw(1, 1);
  EXPECT_TRUE(table.book().bets.empty());
  EXPECT_EQ(table.Events(), 0);
  EXPECT_EQ(table.shooter.betStats.count, 0);
  EXPECT_EQ(table.setup().wagerStats.count, 0);
}

TEST(ResolutionStatistics, VigWithoutAPercentIsStillOneIncrement) {
  for (const int32_t inDollars : {1, 0}) {
    ResolutionTable table;
    table.rules().vig_percent = 0;
    table.rules().vig_in_dollars = inDollars;
    table.OnPoint(5);
    table.Add({.type = BET_BUY, .amount = 20, .number = 4});
    table.Throw(2, 2);
    // $20 on 4 wins $40 at 2 to 1. The smallest vig step is $1 in whole dollars and 50 cents
    // otherwise, leaving 39 or 39.5.
    EXPECT_DOUBLE_EQ(table.NetWin(), inDollars ? 39 : 39.5);
  }
}

TEST(ResolutionStatistics, LargeStakesAndWinsStayExact) {
  ResolutionTable table;
  table.Add({.type = BET_CRAPS_2, .amount = 2'000'000'000});
  table.Add({.type = BET_DONT_PASS, .amount = 2'000'000'000});
  table.Throw(6, 6); // craps 2 loses, don't pass pushes
  table.Add({.type = BET_CRAPS_2, .amount = 2'000'000'000});
  // Pays 30 times the stake, 60 billion, which no 32-bit integer can hold. The earlier craps 2
  // loss takes off 2 billion, and the three stakes add up to 6 billion wagered.
  table.Throw(1, 1);
  EXPECT_DOUBLE_EQ(table.NetWin(), 60'000'000'000.0 - 2'000'000'000.0);
  EXPECT_EQ(table.setup().pushedTotal, 2'000'000'000);
  EXPECT_DOUBLE_EQ(table.Wagered(), 6'000'000'000.0);
}

// ---- Internal errors ------------------------------------------------------

struct ImpossibleCase {
  BetSpec bet;
  int32_t die1;
  int32_t die2;
  // The complete list in order, so a surplus message fails too. A lay on 13 has two entries while
  // a lay on 7 has one.
  std::vector<std::string> errors;
};

TEST(ResolutionErrors, ANumberTheBetCannotHaveIsAnInternalErrorAndPaysEvenMoney) {
  const ImpossibleCase cases[] = {
      {{.type = BET_PLACE, .number = 7}, 3, 4, {"ERROR: Internal error: place bet on impossible point"}},
      {{.type = BET_BUY, .number = 7}, 1, 1, {"ERROR: Internal error: buy bet on impossible point"}},
      {{.type = BET_LAY, .number = 7}, 3, 4, {"ERROR: Internal error: buy bet on impossible point"}},
      {{.type = BET_LAY, .number = 13},
       3,
       4,
       {"ERROR: Internal error: buy bet on impossible point", "ERROR: Internal error: lay bet on impossible point"}},
      {{.type = BET_HARDWAY, .number = 5}, 1, 1, {"ERROR: Internal error: hardway bet on impossible point"}},
  };
  for (const ImpossibleCase& c : cases) {
    SCOPED_TRACE(RVGetBetTypeStr(c.bet.type));
    ResolutionTable table;
    // Leaves the come-out, where buy, place and hardway bets would be off and might not be
    // examined.
    table.OnPoint(6);
    table.Add(c.bet);
    // The buy and hardway rows throw 1-1, which hits neither their number nor a seven: the number
    // is rejected even when the throw would not decide the bet.
    table.Throw(c.die1, c.die2);
    EXPECT_EQ(table.sim().errors, c.errors);
    EXPECT_EQ(table.setup().cancel, 1) << "the run is asked to stop";
  }
  ResolutionTable table; // a place bet on 7 that "wins" is paid 1 to 1
  table.OnPoint(6);
  table.Add({.type = BET_PLACE, .number = 7});
  table.Throw(3, 4);
  // The thrown 7 matches the bet's number and is taken as a win, not as the seven that beats place
  // bets. With no odds for 7, $30 wins $30.
  EXPECT_DOUBLE_EQ(table.NetWin(), 30);
}

// ---- Table rules check ----------------------------------------------------

TEST(ResolutionTableRules, DefaultRulesAreSound) {
  ResolutionTable table;
  EXPECT_TRUE(ValidateTableRules(table.sim()));
  EXPECT_TRUE(table.sim().errors.empty());
}

TEST(ResolutionTableRules, EveryPairThatCannotPayIsNamed) {
  ResolutionTable table;
  table.rules().place_68_odds_to = 0;
  table.rules().hop_pair_odds_to = -1;
  table.rules().field_2_odds_from = -2;
  table.rules().any_7_odds_from = 0; // pays nothing, but is no fault
  EXPECT_FALSE(ValidateTableRules(table.sim()));
  // The messages follow the order of the check, not of the assignments above, and all of the
  // faults are listed instead of just the first. The hop pair goes without field names.
  const std::vector<std::string> expected = {
      "ERROR: Simulation stopped: the payout odds for place 6 or 8 (place_68_odds_from, place_68_odds_to) are 7 "
      "to 0. The first number must be 0 or more and the second above 0",
      "ERROR: Simulation stopped: the payout odds for field on 2 (field_2_odds_from, field_2_odds_to) are -2 to 1. "
      "The first number must be 0 or more and the second above 0",
      "ERROR: Simulation stopped: the payout odds for hop on a pair are 30 to -1. The first number must be 0 or "
      "more and the second above 0",
  };
  EXPECT_EQ(table.sim().errors, expected);
  EXPECT_EQ(table.setup().cancel, 1);
}

TEST(ResolutionTableRules, ATableMinimumBelowOneDollarIsRefused) {
  for (int32_t minimum : {0, -1, -30}) {
    ResolutionTable table;
    table.rules().table_min = minimum;
    EXPECT_FALSE(ValidateTableRules(table.sim()));
    // Stops the test on a wrong size, because the next line reads the first entry.
    ASSERT_EQ(table.sim().errors.size(), 1u);
    EXPECT_EQ(table.sim().errors[0], "ERROR: Simulation stopped: the table minimum is $" + std::to_string(minimum) +
                                         ". It must be at least $1 (table_min)");
  }
  ResolutionTable table;
  // The lowest minimum that passes, right beside the refused 0.
  table.rules().table_min = 1;
  EXPECT_TRUE(ValidateTableRules(table.sim()));
}

TEST(ResolutionTableRules, AZeroDivisorThatSlipsThroughDoesNotCrashResolution) {
  ResolutionTable table;
  // ValidateTableRules is deliberately not called here, so the zero reaches the payout
  // calculation. The 6 then wins nothing, yet the bet is still taken off the table.
  table.rules().place_68_odds_to = 0;
  table.OnPoint(5);
  table.Add({.type = BET_PLACE, .number = 6});
  table.Throw(3, 3);
  EXPECT_DOUBLE_EQ(table.NetWin(), 0);
  EXPECT_TRUE(table.book().bets.empty());
}

// ---- Debug lines ----------------------------------------------------------

class ResolutionDebugLines : public testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side from writing to the same
    // report.
    path_ = std::filesystem::temp_directory_path() /
            ("resolution_debug_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    ASSERT_TRUE(table_.sim().report.OpenReportNew(path_.c_str()));
    table_.sim().report.SetDebugOutput(true);
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // The report's lines without their indentation.
  std::vector<std::string> Lines() {
    // Closing comes first so that buffered text is in the file before it is read. It also ends the
    // report, so call this after the last throw.
    table_.sim().report.CloseReport();
    std::ifstream in(path_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find_first_not_of(' ')));
    return lines;
  }

  ResolutionTable table_;
  std::filesystem::path path_;
};

TEST_F(ResolutionDebugLines, SettlementAndRemovalUseTheExactTexts) {
  table_.Add({.type = BET_PASS, .amount = 30, .oddsRequest = 25});
  table_.Add({.type = BET_DONT_PASS, .amount = 20});
  table_.Throw(2, 3); // both move to 5; $25 odds behind the pass bet
  table_.Add({.type = BET_LAY, .amount = 40, .number = 10});
  table_.Add({.type = BET_PLACE, .amount = 10, .number = 6});
  // $10 at 7 to 6 would be $11.67 and is cut to $11, which brings the warning lines. This bet, id
  // 4, sits in the last slot, so its removal leaves the order of the others alone.
  table_.Throw(3, 3); // place 6 wins, truncated
  // The book holds ids 1, 2, 3. Once 1 is removed, 3 moves into its slot and is settled before 2,
  // which fixes the order of the lines expected below.
  table_.Throw(3, 4); // seven-out
  const std::vector<std::string> expected = {
      "Starting debug simulation output",
      "Simulation roll # 1: shooter 'Ann' rolled (2, 3)",
      "Adding automatic odds wager: $25.00",
      "Simulation roll # 2: shooter 'Ann' rolled (3, 3)",
      "Warning: A $10 wager is being paid out and truncated at 7 to 6 odds",
      "Wager payout is uneven",
      "- wager: $10",
      "- odds: 7 to 6",
      "- win: $11",
      "place bet won at 7 to 6 odds (bet id 4): adding $11.00 to bankroll",
      "Deleting place bet, id: 4",
      "Simulation roll # 3: shooter 'Ann' rolled (3, 4)",
      "pass bet lost (bet id 1): deducting $30.00 from bankroll",
      "odds bet lost (bet id 1): deducting $25.00 from bankroll",
      "Deleting pass bet, id: 1",
      // the last bet moved into the freed slot is decided next
      "lay bet won at 1 to 2 odds (bet id 3): adding $20.00 to bankroll",
      "Bet had a vig. $1.00 deducted from bankroll",
      "Deleting lay bet, id: 3",
      "don't pass bet won at 1 to 1 odds (bet id 2): adding $20.00 to bankroll",
      "Deleting don't pass bet, id: 2",
      "Shooter sevened out. Passing the dice to next shooter",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(ResolutionDebugLines, PushUsesTheExactText) {
  table_.Add({.type = BET_DONT_PASS, .amount = 20});
  table_.Throw(6, 6);
  const std::vector<std::string> lines = Lines();
  // The start line, the roll, the push and the deletion. A wrong count must stop the test before
  // the lines are indexed.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "don't pass bet pushed (bet id 1): no change to bankroll (zero win)");
  EXPECT_EQ(lines[3], "Deleting don't pass bet, id: 1");
}

} // namespace

namespace {

TEST(ResolutionDebugHtml, TheShootersNameIsEscapedInAnHtmlReport) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("resolution_debug_html_" + std::to_string(::getpid()) + ".html");
  ResolutionTable table;
  // Contains both angle brackets and an ampersand, so the check covers each of these escapes.
  std::strcpy(table.shooter.shooter_name, "<b>Al & Bo</b>");
  table.sim().report.SetMode(OUTPUT_HTML);
  ASSERT_TRUE(table.sim().report.OpenReportNew(path.c_str()));
  table.sim().report.SetDebugOutput(true);
  table.Throw(1, 2);
  table.sim().report.CloseReport();
  std::ifstream in(path);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  EXPECT_NE(html.find("shooter '&lt;b&gt;Al &amp; Bo&lt;/b&gt;' rolled (1, 2)"), std::string::npos) << html;
  // Finding the escaped name is not enough: this rules out the raw markup anywhere else in the
  // report.
  EXPECT_EQ(html.find("<b>Al"), std::string::npos);
}

} // namespace

}  // namespace tumblecore
