// A contract bet and its odds settled together against the two settled one
// after the other.
#include "bets/bet_settlement.h"
#include "resolution_table.h"

#include <cstring>

namespace tumblecore {

namespace {

// A copy of what a settlement may change, gathered from the setup, the shooter and the simulation
// so that two tables can be compared.
struct TableState {
  RunningStats setupBets, setupWagers, setupStakes, shooterBets, shooterWagers;
  int64_t pushedTotal;
  std::vector<std::string> warnings;
};

// The values must stand in the order the fields are declared. The five statistics share one type,
// so swapping two of them would still compile and merely mislabel a failure.
TableState StateOf(ResolutionTable& table) {
  const SimSetup& setup = table.setup();
  return TableState{setup.betStats,          setup.wagerStats,           setup.stakeStats,
                    table.shooter.betStats, table.shooter.wagerStats, setup.pushedTotal,
                    table.sim().warnings};
}

// Compares bytes rather than values, so 0.0 and -0.0 count as different, which == on the doubles
// would let pass.
bool SameRecord(const RunningStats& a, const RunningStats& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first table is the reference, settled in two calls, and the second is the one settled in a
// single call.
void ExpectSameState(ResolutionTable& expected, ResolutionTable& actual) {
  const TableState want = StateOf(expected);
  const TableState got = StateOf(actual);
  EXPECT_TRUE(SameRecord(want.setupBets, got.setupBets));
  EXPECT_TRUE(SameRecord(want.setupWagers, got.setupWagers));
  EXPECT_TRUE(SameRecord(want.setupStakes, got.setupStakes));
  EXPECT_TRUE(SameRecord(want.shooterBets, got.shooterBets));
  EXPECT_TRUE(SameRecord(want.shooterWagers, got.shooterWagers));
  EXPECT_EQ(want.pushedTotal, got.pushedTotal);
  EXPECT_EQ(want.warnings, got.warnings);
}

// Leaves the records of both tables holding the same earlier values, so the
// comparison covers records that are not empty.
void SettleEarlierBet(ResolutionTable& table, int32_t from) {
  BetRecord earlier{};
  earlier.betId = 99;
  earlier.betType = BET_FIELD;
  earlier.amount = 12;
  // The from side carries the sign: at -1 to 1 the $12 stake counts as -12, at 1 to 1 as +12.
  SettleBet(table.sim(), earlier, from, 1, table.shooter, false);
}

// Every mix of flat result, odds result, amounts, side and payee is settled both ways, 13824
// combinations in total. The single call must leave the same records as the two calls, bit for
// bit.
TEST(BetSettlement, BetAndOddsTogetherMatchOneAfterTheOther) {
  // A from of -1 is a loss and 0 returns the stake. The flat bet and its odds vary independently,
  // so the lists include pairs that no single roll would produce.
  const OddsPair flatOddsList[] = {{-1, 1}, {1, 1}, {0, 1}, {3, 2}};
  const OddsPair oddsOddsList[] = {{-1, 1}, {1, 1}, {2, 1}, {3, 2}, {6, 5}, {1, 2}, {5, 6}, {0, 1}};
  // Odd amounts make fractions, such as $7 at 3 to 2 giving 10.5, so both ways must treat them
  // alike. Zero and negative amounts are included because the two ways must agree there too.
  const int32_t amounts[] = {0, 1, 7, 10, 25, -5};
  const int32_t oddsAmounts[] = {0, 1, 7, 10, 50, -3};
  const int32_t oddsTypes[] = {BET_ODDS, BET_LAY_ODDS};
  for (const uint8_t toPlayer : {uint8_t{1}, uint8_t{0}}) {
    for (const int32_t earlier : {0, -1, 1}) {
      for (const OddsPair flatOdds : flatOddsList) {
        for (const OddsPair oddsOdds : oddsOddsList) {
          for (const int32_t amount : amounts) {
            for (const int32_t oddsAmount : oddsAmounts) {
              for (const int32_t oddsType : oddsTypes) {
                SCOPED_TRACE(testing::Message()
                             << "player " << int{toPlayer} << ", earlier " << earlier << ", $" << amount << " at "
                             << flatOdds.from << " to " << flatOdds.to << ", odds $" << oddsAmount << " at "
                             << oddsOdds.from << " to " << oddsOdds.to << ", type " << oddsType);
                // New tables for each combination, so no difference can carry over from an earlier
                // one.
                ResolutionTable apart;
                ResolutionTable together;
                BetRecord bet{};
                bet.betId = 3;
                // The odds type decides the side: odds belong to a pass bet and lay odds to a
                // don't pass bet.
                bet.betType = oddsType == BET_ODDS ? BET_PASS : BET_DONT_PASS;
                bet.amount = amount;
                bet.oddsAmount = oddsAmount;
                bet.number = 6;
                for (ResolutionTable* table : {&apart, &together}) {
                  // Runs before betsToPlayer is set, so the earlier bet is settled under the
                  // table's initial setting whichever payee is tested. With earlier at 0 the
                  // records stay empty, which covers the first entry.
                  if (earlier != 0) SettleEarlierBet(*table, earlier);
                  table->sim().betsToPlayer = toPlayer;
                }
                // Each way works on its own copy, so a change made by one could not reach the
                // other.
                BetRecord apartBet = bet;
                const int32_t apartFinished =
                    SettleBet(apart.sim(), apartBet, flatOdds.from, flatOdds.to, apart.shooter, false);
                // The flat bet goes first and the odds second. The combined call has to match that
                // order, since running sums of doubles can depend on it.
                SettleOdds(apart.sim(), apartBet, oddsOdds.from, oddsOdds.to, false, oddsType, apart.shooter);
                BetRecord togetherBet = bet;
                const int32_t togetherFinished =
                    SettleBetAndOdds(together.sim(), togetherBet, flatOdds, oddsOdds, oddsType, together.shooter);
                // The combined call reports what SettleBet reports for the flat bet; the odds
                // settlement adds nothing to this result.
                EXPECT_EQ(apartFinished, togetherFinished);
                // Settling leaves the bet's own fields as they were.
                EXPECT_EQ(togetherBet.betType, bet.betType);
                EXPECT_EQ(togetherBet.amount, bet.amount);
                EXPECT_EQ(togetherBet.oddsAmount, bet.oddsAmount);
                EXPECT_EQ(apartBet.betType, bet.betType);
                EXPECT_EQ(apartBet.amount, bet.amount);
                ExpectSameState(apart, together);
              }
            }
          }
        }
      }
    }
  }
}

} // namespace

}  // namespace tumblecore
