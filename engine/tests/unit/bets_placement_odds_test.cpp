/*
 * Checks the largest odds a flat bet may carry, the true odds behind that figure, and how
 * RVSetOddsBet refuses, clamps or stores a request. The first tests hand a bare record to
 * MaxOddsFor under chosen table rules; the later ones place real bets and set odds on them by id.
 * Odds are refused on a bet that has not seen a roll, so most of those tests start from
 * EstablishedBet. Table rules, warnings and errors live in the one simulation of a test and carry
 * over between the steps of a loop.
 */
#include "bets_placement_fixture.h"

#include "stats/running_stats.h"

#include <climits>

namespace tumblecore {

namespace {

using Texts = std::vector<std::string>;

// The odds multiple and the table maximum are separate limits with separate texts, so the warning
// tells which one cut the bet.
const char* const kOverMaximum =
    "Warning: An odds or lay odds bet was made over the maximum allowed based on the table odds permitted "
    "and original bet. It was decreased to the maximum";
const char* const kBelowMinimum =
    "Warning: An odds bet was placed below the table minimum. It was increased to the table minimum";
const char* const kOverTableMaximum =
    "Warning: An odds bet was placed over the table maximum. It was decreased to the table maximum";

// One question to MaxOddsFor: a flat bet, the table rules it is asked under and the answer in
// whole dollars.
struct MaxOddsCase {
  const char* name;
  int32_t betType;
  int32_t amount;
  int32_t number;
  // Multiple of the flat bet that the odds may reach; 0 means the table takes no odds.
  int32_t oddsAllowed;
  // Rounding of the payout on pass and come odds: 5 or 1 raises the odds until the payout is a
  // multiple of that many dollars, -1 lowers them to a whole payout, and 0 leaves the multiple as
  // it is.
  int32_t roundOdds;
  int32_t expected;
};

// The book's answer for a case, under the case's table rules.
int32_t MaxOddsUnder(CrapsSim& sim, const MaxOddsCase& c) {
  // The rules are written into the simulation and stay there, so each case must set both. The
  // record itself is not added to the book.
  sim.setup.tableRules.odds_allowed = c.oddsAllowed;
  sim.setup.tableRules.round_odds = c.roundOdds;
  BetRecord bet{};
  bet.betType = c.betType;
  bet.amount = c.amount;
  bet.number = c.number;
  return sim.playerBook.MaxOddsFor(bet);
}

class MaxOddsTest : public BetPlacementTest, public ::testing::WithParamInterface<MaxOddsCase> {};

TEST_P(MaxOddsTest, LargestOddsTheTableAllows) {
  const MaxOddsCase& c = GetParam();
  EXPECT_EQ(MaxOddsUnder(sim_, c), c.expected);
  // An answer of 0, for a place bet or a table without odds, is an ordinary result and reports no
  // error.
  EXPECT_TRUE(Errors().empty());
}

// Rounding down: $12 on 6 would pay $14.40, so it drops to $10, which pays $12. Rounding up on 5:
// $15 would pay $22.50, and $20 is the next wager paying a multiple of $5, namely $30. For lays,
// $11 on 8 needs $13.20 at 6 to 5, and the next multiple of 6 is $18, which wins $15. Results
// beyond 32 bits, such as 2e9 times 2 on a don't pass 4, are held at INT32_MAX.
const MaxOddsCase kMaxOddsCases[] = {
        // Up to a payout that is a multiple of $5: $15 on 6 pays $18; $25 pays $30.
        MaxOddsCase{"pass_15_on_6_up_to_5", BET_PASS, 15, 6, 1, 5, 25},
        // $30 pays $36; no whole wager pays $40, $45, $50 or $55: $50 pays $60.
        MaxOddsCase{"pass_30_on_6_up_to_next_whole_wager", BET_PASS, 30, 6, 1, 5, 50},
        MaxOddsCase{"come_15_on_5_up_to_5", BET_COME, 15, 5, 1, 5, 20},
        MaxOddsCase{"pass_10_on_4_up_to_1", BET_PASS, 10, 4, 1, 1, 10},
        MaxOddsCase{"pass_15_on_6_up_to_1", BET_PASS, 15, 6, 1, 1, 15},
        MaxOddsCase{"pass_12_on_6_down", BET_PASS, 12, 6, 1, -1, 10},
        MaxOddsCase{"pass_10_on_5_down", BET_PASS, 10, 5, 1, -1, 10},
        MaxOddsCase{"come_11_on_9_down", BET_COME, 11, 9, 1, -1, 10},
        MaxOddsCase{"pass_12_on_6_as_bet", BET_PASS, 12, 6, 1, 0, 12},
        MaxOddsCase{"pass_10_on_8_double", BET_PASS, 10, 8, 2, 0, 20},
        // Lays win at least the odds multiple of the flat bet.
        MaxOddsCase{"dont_pass_10_on_4", BET_DONT_PASS, 10, 4, 1, 5, 20},
        MaxOddsCase{"dont_pass_10_on_5", BET_DONT_PASS, 10, 5, 1, 5, 15},
        MaxOddsCase{"dont_come_10_on_6", BET_DONT_COME, 10, 6, 1, -1, 12},
        MaxOddsCase{"dont_come_11_on_8", BET_DONT_COME, 11, 8, 1, 0, 18},
        // A 32-bit payout 1e9 x 6 / 5 would overflow on the way to a fitting result.
        MaxOddsCase{"pass_1e9_on_6_in_64_bits", BET_PASS, 1'000'000'000, 6, 1, 5, 1'000'000'000},
        MaxOddsCase{"dont_pass_1e9_on_4_in_64_bits", BET_DONT_PASS, 1'000'000'000, 4, 2, 0, INT32_MAX},
        MaxOddsCase{"pass_2e9_times_100_capped", BET_PASS, 2'000'000'000, 10, 100, 0, INT32_MAX},
        // The largest multiple of the largest bet: rounding it in 64 bits
        // overflowed into a negative maximum.
        MaxOddsCase{"pass_largest_on_5_up_to_5_capped", BET_PASS, INT32_MAX, 5, INT32_MAX, 5, INT32_MAX},
        MaxOddsCase{"dont_pass_largest_on_5_capped", BET_DONT_PASS, INT32_MAX, 5, INT32_MAX, 0, INT32_MAX},
        MaxOddsCase{"no_odds_allowed", BET_PASS, 30, 6, 0, 0, 0},
        MaxOddsCase{"place_bet_has_no_odds", BET_PLACE, 30, 6, 1, 0, 0}};

// The case name becomes part of the test name, so it must be unique in the list and use letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RoundingRules, MaxOddsTest, ::testing::ValuesIn(kMaxOddsCases),
    [](const ::testing::TestParamInfo<MaxOddsCase>& info) { return std::string(info.param.name); });

// One book answers every case in turn, twice over, with the rules changing
// between them: an answer kept from an earlier question never stands in for
// a question that differs in the amount, the number, the side or the rules.
TEST_F(BetPlacementTest, MaxOddsAskedAgainAndAgainKeepsEveryAnswer) {
  // The second pass puts the first case right after the last one, with whatever the book kept from
  // the whole list.
  for (int pass = 0; pass < 2; ++pass) {
    for (const MaxOddsCase& c : kMaxOddsCases) EXPECT_EQ(MaxOddsUnder(sim_, c), c.expected) << c.name;
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, MaxOddsOnAnInvalidNumberIsAnInternalErrorAtOneToOne) {
  // Without rounding, the 30 that comes back is the flat bet at the 1 to 1 fallback and nothing
  // else.
  sim_.setup.tableRules.round_odds = 0;
  BetRecord bet{};
  bet.betType = BET_PASS;
  bet.amount = 30;
  bet.number = 7;
  EXPECT_EQ(sim_.playerBook.MaxOddsFor(bet), 30);
  EXPECT_EQ(Errors(), Texts{"ERROR: Internal error: bad max odds bet, on invalid point"});
}

// The pairs follow from the ways to roll a number against the six ways to roll 7: a 4 has three
// ways, so 2 to 1, and a 2 has one way, so 6 to 1.
TEST_F(BetPlacementTest, TrueOddsOfEveryNumber) {
  struct Case { int32_t number, from, to; bool valid; };
  const Case cases[] = {{4, 2, 1, true}, {10, 2, 1, true}, {5, 3, 2, true}, {9, 3, 2, true}, {6, 6, 5, true},
                        {8, 6, 5, true}, {2, 6, 1, true}, {12, 6, 1, true}, {3, 3, 1, true}, {11, 3, 1, true},
                        {7, 1, 1, false}, {0, 1, 1, false}, {-1, 1, 1, false}, {13, 1, 1, false}};
  for (const Case& c : cases) {
    // The pair starts at zero, so a 1 to 1 after a false result shows that TrueOdds fills it for
    // invalid numbers too.
    OddsPair odds{};
    EXPECT_EQ(TrueOdds(c.number, odds), c.valid) << c.number;
    EXPECT_EQ(odds.from, c.from) << c.number;
    EXPECT_EQ(odds.to, c.to) << c.number;
  }
}

TEST_F(BetPlacementTest, OddsRefusals) {
  const uint32_t fresh = Place(BET_PASS, 30);
  const uint32_t place = Place(BET_PLACE, 30, 6);
  struct Case { uint32_t id; const char* error; };
  const Case cases[] = {
      {77, "ERROR: Odds bet not placed. Could not find source bet"},
      {place, "ERROR: Odds bets can only be placed on existing pass/don't pass/come/don't come bets"},
      {fresh, "ERROR: Odds bets can only be placed one or more rolls after they are made"},
  };
  for (const Case& c : cases) {
    // Errors add up in the simulation, so they are emptied to compare one refusal at a time.
    sim_.errors.clear();
    EXPECT_EQ(RVSetOddsBet(&sim_, c.id, BET_ODDS, 30), 0) << c.error;
    EXPECT_EQ(Errors(), Texts{c.error});
  }
  // The refused request left the pass bet without odds, and the refusals left the cancel flag set.
  EXPECT_EQ(sim_.playerBook.FindById(fresh)->oddsAmount, 0);
  EXPECT_EQ(sim_.setup.cancel, 1);
}

TEST_F(BetPlacementTest, ComeBetTakesOddsOnlyAfterItsFirstRoll) {
  // A come bet is itself refused on the come-out roll, so a point must be on before it is placed.
  PointPhase(5);
  const uint32_t id = Place(BET_COME, 30);
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 30), 0);
  BetRecord* bet = sim_.playerBook.FindById(id);
  // Does by hand what the first roll would do: the bet is no longer new and has moved to its
  // number.
  bet->isNew = 0;
  bet->number = 6;
  sim_.errors.clear();
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 30), 1);
  EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, 30);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, NoOddsAllowedAcceptsAndDoesNothing) {
  sim_.setup.tableRules.odds_allowed = 0;
  const uint32_t id = EstablishedBet(BET_PASS, 30, 6);
  // The call reports success although nothing is stored, so a caller cannot tell from the 1 that
  // odds were placed.
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 30), 1);
  EXPECT_EQ(RVSetOddsBet(&sim_, 4711, BET_ODDS, 30), 1); // not even looked up
  EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, 0);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Warnings().empty());
}

// The limit from the odds multiple is applied before the table maximum. A flat 50 asking 300 is
// cut to 250 by the multiple of 5, then to 200 by the table. Asking 220 stays under 250 and meets
// just the table maximum. Asking 10 is raised to the minimum of 30, but 0 is exempt from the
// minimum because it removes the odds.
TEST_F(BetPlacementTest, OddsAreClampedInOrderWithOneWarningEach) {
  TableRules& rules = sim_.setup.tableRules;
  rules.table_min = 30;
  rules.table_max = 200;
  rules.odds_allowed = 5;
  rules.odds_over_max = 0;
  // Rounding is off so that the first limit is exactly five times the flat bet.
  rules.round_odds = 0;
  struct Case { const char* name; int32_t flat, asked, placed; };
  const Case cases[] = {
      {"within limits", 40, 60, 60},
      {"over the odds multiple", 30, 160, 150},
      {"over the multiple, then the table maximum", 50, 300, 200},
      {"below the table minimum", 40, 10, 30},
      {"zero takes the odds down", 40, 0, 0},
      {"over the table maximum only", 50, 220, 200},
  };
  for (const Case& c : cases) {
    const uint32_t id = EstablishedBet(BET_PASS, c.flat, 8);
    EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, c.asked), 1) << c.name;
    EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, c.placed) << c.name;
  }
  // Four requests are adjusted but three warnings appear, in order of first use: a text already
  // recorded is not added again when a later case meets the same limit.
  EXPECT_EQ(Warnings(), (Texts{kOverMaximum, kOverTableMaximum, kBelowMinimum}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, OddsMayPassTheTableMaximumWhenTheTableAllowsIt) {
  TableRules& rules = sim_.setup.tableRules;
  rules.table_max = 100;
  rules.odds_allowed = 10;
  rules.odds_over_max = 1;
  rules.round_odds = 0;
  // Winning ten times the flat 100 at 2 to 1 takes a lay of 2000, exactly the most the multiple
  // permits and twenty times the table maximum.
  const uint32_t id = EstablishedBet(BET_DONT_PASS, 100, 4);
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_LAY_ODDS, 2000), 1);
  EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, 2000);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(BetPlacementTest, SettingOddsTwiceReplacesThemAndMovesTheStakes) {
  // Three times the flat 30 is 90, so both requests below fit without being cut.
  sim_.setup.tableRules.odds_allowed = 3;
  const uint32_t id = EstablishedBet(BET_PASS, 30, 6);
  // Drops the entry for the flat bet, so the counts below cover the odds alone.
  ResetStats(sim_.setup.stakeStats);
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 60), 1);
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 90), 1);
  EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, 90);
  EXPECT_EQ(RVSetOddsBet(&sim_, id, BET_ODDS, 0), 1);
  EXPECT_EQ(sim_.playerBook.FindById(id)->oddsAmount, 0);
  // -60; +60 -90; +90.
  EXPECT_EQ(sim_.setup.stakeStats.count, 4);
  EXPECT_EQ(sim_.setup.stakeStats.sum, 0.0);
  // Replacing odds gives the old stake back in full and then takes the new one. Booking just the
  // difference of -30 would leave -60 as the minimum and three entries.
  EXPECT_EQ(sim_.setup.stakeStats.minimum, -90.0);
}

} // namespace

}  // namespace tumblecore
