// What a flat system bets, against the real engine.
#include "flat_bet_run_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pondrel {

namespace {

// Runs a flat system through the engine's own throws, then judges it by the recorded rolls. The
// tests set the system's fields first, start the run, check its result code and only then walk the
// rolls, comparing the new bets, dice and roll type with what the table state calls for. Most of
// the limit tests also compare the number of bets open before a roll with what was placed on it. A
// table of bet types drives the frequency test, while single tests cover the limit, refused bet
// types, dice sets and a repeated run.
constexpr int64_t kThrows = 400;

// Guards the roll loops against passing without having tested anything: they branch on comeOut, so
// a run holding one kind of roll would leave a branch unchecked. With 400 rolls the count must lie
// from 1 to 399, and an empty list fails the first check. The cast keeps the comparison between
// signed numbers.
void ExpectBothKindsOfRolls(const std::vector<RecordedRoll>& rolls) {
  const auto comeOuts = std::count_if(rolls.begin(), rolls.end(), [](const RecordedRoll& r) { return r.comeOut; });
  EXPECT_GT(comeOuts, 0);
  EXPECT_LT(comeOuts, static_cast<long>(rolls.size()));
}

TEST(FlatBettingTest, ADefaultSystemBetsTheMinimumOnThePassLineOnComeOutRollsOnly) {
  FlatBetRun run;
  ASSERT_EQ(run.RunThrows(kThrows), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
  const std::vector<RecordedRoll> rolls = run.RollsOf(0);
  // A lower bound, so the run may record more than 400 rolls but not fewer.
  ASSERT_GE(rolls.size(), static_cast<std::size_t>(kThrows));
  ExpectBothKindsOfRolls(rolls);
  // The default bet amount is -1, which stands for the table minimum. The expected figure
  // therefore comes from the run's own setup and follows any change to the table rules there.
  const int32_t tableMinimum = run.Setup().tableRules.table_min;
  for (const RecordedRoll& roll : rolls) {
    // The answer is 1 on point rolls too, where nothing is bet, so it is not a count of bets.
    EXPECT_EQ(roll.answer, 1);
    EXPECT_EQ(roll.leftDie, 0);
    EXPECT_EQ(roll.rightDie, 0);
    EXPECT_EQ(roll.srrRollType, roll.comeOut ? SRR_ROLL_MINIMUM : SRR_ROLL_MAXIMUM);
    // With bet_always left at false, a point roll must add nothing. The continue is needed because
    // newBets[0] does not exist on such a roll.
    if (!roll.comeOut) {
      EXPECT_TRUE(roll.newBets.empty()) << "point " << roll.point;
      continue;
    }
    // An assertion rather than an expectation, because the next line reads element 0 and an empty
    // list must end the test first.
    ASSERT_EQ(roll.newBets.size(), 1u);
    const BetRecord& bet = roll.newBets[0];
    EXPECT_EQ(bet.betType, BET_PASS);
    EXPECT_EQ(bet.amount, tableMinimum);
    // The record carries the odds request as its code, not as an amount worked out from the bet.
    EXPECT_EQ(bet.oddsRequest, RV_ODDS_MAX);
    EXPECT_EQ(bet.working, 0);
  }
}

// Outside the numbers 2 to 12 that the settings accept, so it cannot clash with a real one. A row
// with this value leaves the system's point at its default of 6 and skips the check of the bet's
// number.
constexpr int32_t kAnyNumber = -1;  // the bet type has no number of its own

// One row of settings with the outcome they should give. The last two fields have defaults, so a
// row may stop after betsOnPointRolls, but a row that names a result must also name a number,
// since the values are given by position.
struct FrequencyCase {
  const char* what;
  int32_t betType;
  bool betAlways;
  bool workingOnComeOut;
  // Kept apart from betAlways because the two can differ: the pass and don't pass rows ask for
  // every roll and still expect bets on come-out rolls only.
  bool betsOnPointRolls;
  int32_t number = kAnyNumber;  // the system's number, and the bet's
  // For the place rows, 40 times 7 divided by 6 is about 46.67, which is not a whole dollar
  // amount.
  int32_t result = SIM_RESULT_DONE;  // a $40 place bet on 6 wins 7 to 6 with the cents cut: the run warns
};

// Come and don't come have no row here, since they stop the run and a later test covers them. The
// field and craps 2 rows are the ones with betAlways off, which shows that the flag holds back
// bets that could be made on point rolls.
const FrequencyCase kFrequencyCases[] = {
    {"pass, every roll asked", BET_PASS, true, false, false},
    {"don't pass, every roll asked", BET_DONT_PASS, true, false, false},
    {"place 6, every roll, off on the come-out", BET_PLACE, true, false, true, 6, SIM_RESULT_WARNINGS},
    {"place 6, every roll, working on the come-out", BET_PLACE, true, true, true, 6, SIM_RESULT_WARNINGS},
    {"field, come-out rolls only", BET_FIELD, false, false, false},
    {"hop, every roll", BET_HOP, true, false, true},
    {"big 6, every roll", BET_BIG_6_8, true, false, true, 6},
    {"big 8, every roll", BET_BIG_6_8, true, false, true, 8},
    {"hard 8, every roll", BET_HARDWAY, true, false, true, 8},
    {"any craps, every roll", BET_ANY_CRAPS, true, false, true},
    {"craps 2, come-out rolls only", BET_CRAPS_2, false, false, false},
    {"craps 3, every roll", BET_CRAPS_3, true, false, true},
    {"craps 12, every roll", BET_CRAPS_12, true, false, true},
    {"yo 11, every roll", BET_YO_11, true, false, true},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FrequencyCase.
// Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << c.what; }

class FlatBetFrequencyTest : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FlatBetFrequencyTest, BetsOnTheRollsItShould) {
  const FrequencyCase& c = GetParam();
  FlatBetRun run;
  run.Bet().bet_type = c.betType;
  run.Bet().bet_always = c.betAlways;
  run.Bet().working_on_come_out = c.workingOnComeOut;
  // A fixed amount makes the expected bet 40 whatever the table minimum is; the warning expected
  // by the place rows depends on it as well.
  run.Bet().bet_amount = 40;
  run.Bet().bet_odds = RV_ODDS_NONE;
  if (c.number != kAnyNumber) run.Bet().point = c.number;
  // The result must match exactly, so a place row also fails if its run ends without the warning.
  ASSERT_EQ(run.RunThrows(kThrows), c.result) << ::testing::PrintToString(run.Errors());
  const std::vector<RecordedRoll> rolls = run.RollsOf(0);
  ExpectBothKindsOfRolls(rolls);
  for (const RecordedRoll& roll : rolls) {
    // A come-out roll takes a bet in every row; the row decides only about point rolls. On a point
    // roll the big 6 row therefore expects one new bet and the field row none.
    const bool bets = roll.comeOut || c.betsOnPointRolls;
    ASSERT_EQ(roll.newBets.size(), bets ? 1u : 0u) << (roll.comeOut ? "come-out" : "point roll");
    if (!bets) continue;
    const BetRecord& bet = roll.newBets[0];
    EXPECT_EQ(bet.betType, c.betType);
    EXPECT_EQ(bet.amount, 40);
    EXPECT_EQ(bet.oddsRequest, RV_ODDS_NONE);
    // The flag is recorded as given on every bet, whichever kind of roll it was made on, so the
    // working place row expects 1 on point rolls too.
    EXPECT_EQ(bet.working, c.workingOnComeOut ? 1 : 0);
    if (c.number != kAnyNumber) {
      EXPECT_EQ(bet.number, c.number);
    }
    // The test does not set the hop dice, so the bet must carry the system's defaults, 4 and 5.
    if (c.betType == BET_HOP) {
      EXPECT_EQ(bet.hopDie1, 4);
      EXPECT_EQ(bet.hopDie2, 5);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frequencies, FlatBetFrequencyTest, ::testing::ValuesIn(kFrequencyCases));

// With a limit of one open bet, a new bet follows only once the last one was
// settled: a standing place bet waits for its 6 or 7, a field bet is settled
// on every roll.
TEST(FlatBettingTest, MaxBetsWaitsForTheOpenBetToBeSettled) {
  for (const int32_t betType : {BET_PLACE, BET_FIELD}) {
    SCOPED_TRACE(RVGetBetTypeStr(betType));
    FlatBetRun run;
    run.Bet().bet_type = betType;
    run.Bet().bet_always = true;
    run.Bet().working_on_come_out = true;
    run.Bet().max_bets = 1;
    ASSERT_EQ(run.RunThrows(kThrows), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
    int placed = 0;
    int waited = 0;
    for (const RecordedRoll& roll : run.RollsOf(0)) {
      ASSERT_LE(roll.openBefore, 1);
      // Checks the limit in both directions: a second bet beside an open one fails, and so does a
      // roll that starts with no open bet and gets none.
      EXPECT_EQ(roll.newBets.size(), roll.openBefore == 0 ? 1u : 0u);
      placed += static_cast<int>(roll.newBets.size());
      // openBefore is 0 or 1 here, so the sum counts the rolls that began with a bet still
      // standing.
      waited += roll.openBefore;
    }
    // One bet would be placed even if the system's count never came down again; a second proves
    // that settling frees the place.
    EXPECT_GT(placed, 1) << "betting goes on after the first bet was settled";
    if (betType == BET_FIELD) {
      EXPECT_EQ(waited, 0) << "a field bet is settled on its roll";
    } else {
      EXPECT_GT(waited, 0) << "a place bet stands for several rolls";
    }
  }
}

// Risk-of-ruin sessions empty the bet book without settling what stood on
// it; a limited system must still bet in every later session.
TEST(FlatBettingTest, MaxBetsKeepsBettingAcrossRiskOfRuinSessions) {
  FlatBetRun run;
  run.Bet().bet_type = BET_PLACE;
  run.Bet().bet_always = true;
  run.Bet().working_on_come_out = true;
  run.Bet().max_bets = 1;
  ASSERT_EQ(run.RunSessions(30, 3), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
  int placed = 0;
  for (const RecordedRoll& roll : run.RollsOf(0)) {
    // A count carried over from an emptied book would show here as a roll with no open bet and no
    // new one.
    EXPECT_EQ(roll.newBets.size(), roll.openBefore == 0 ? 1u : 0u);
    placed += static_cast<int>(roll.newBets.size());
  }
  // Every settled bet was placed first: three per session at least.
  EXPECT_GE(placed, 30 * 3);
}

// With alternate betting the shooter's own system bets into a book that is
// emptied before every roll and never settled; its limit must not stop it.
TEST(FlatBettingTest, MaxBetsKeepsTheShootersOwnSystemBettingAtAnAlternateBettingWalkup) {
  // Two systems take part: index 0 is the shooter's own and index 1 the player's. Only the
  // shooter's gets a limit.
  FlatBetRun run(2, BET_METHOD_ALTERNATE);
  run.Bet(0).bet_type = BET_FIELD;
  run.Bet(0).bet_always = true;
  run.Bet(0).max_bets = 1;
  ASSERT_EQ(run.RunThrows(kThrows), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
  const std::vector<RecordedRoll> shooterRolls = run.RollsOf(0);
  ASSERT_GE(shooterRolls.size(), static_cast<std::size_t>(kThrows));
  // If the emptied book left the system's count at 1, the limit would be reached after the first
  // roll and later rolls would have no new bet.
  for (const RecordedRoll& roll : shooterRolls) EXPECT_EQ(roll.newBets.size(), 1u);
  // The alternate system bets for the player as usual.
  const std::vector<RecordedRoll> playerRolls = run.RollsOf(1);
  EXPECT_EQ(playerRolls.size(), shooterRolls.size());
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
}

TEST(FlatBettingTest, ComeAndDontComeStopTheRunAtTheFirstRoll) {
  for (const int32_t betType : {BET_COME, BET_DONT_COME}) {
    SCOPED_TRACE(RVGetBetTypeStr(betType));
    FlatBetRun run;
    run.Bet().bet_type = betType;
    EXPECT_EQ(run.RunThrows(kThrows), SIM_RESULT_ERRORS);
    // The refused roll is itself recorded, hence one roll and not none, but without a bet on it.
    EXPECT_EQ(run.Rolls().size(), 1u);
    ASSERT_FALSE(run.Errors().empty());
    EXPECT_THAT(run.Errors()[0], ::testing::EndsWith("Flat bet error: not allowed to make come and don't come bets"));
    EXPECT_TRUE(run.Rolls()[0].newBets.empty());
  }
}

TEST(FlatBettingTest, TheDiceSetAndRollTypeFollowTheTableState) {
  FlatBetRun run;
  // Eight different values, so a die taken from the wrong pair or the wrong side gives a wrong
  // number.
  const DieOrientation orientations[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  run.Bet().Sets(orientations);
  // The single set is filled with values that must not appear: if it were used, the left die would
  // be 20 instead of 1, 3, 5 or 7.
  run.Bet().single_left = 20;
  run.Bet().single_right = 21;
  run.Bet().srr_come_out = SRR_ROLL_RANDOM;
  run.Bet().srr_point = SRR_ROLL_MINIMUM;
  ASSERT_EQ(run.RunThrows(kThrows), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
  std::set<int> leftDiceSeen;
  for (const RecordedRoll& roll : run.RollsOf(0)) {
    // The expected left die is the first of its pair and the right die is one higher. On a point
    // of 9 the dice are 5 and 6; on a come-out roll they are 1 and 2.
    int expectedLeft = 1;
    if (!roll.comeOut) {
      switch (roll.point) {
        case 4: case 10: expectedLeft = 3; break;
        case 5: case 9: expectedLeft = 5; break;
        default: expectedLeft = 7; break;
      }
    }
    EXPECT_EQ(roll.leftDie, expectedLeft) << "point " << roll.point;
    EXPECT_EQ(roll.rightDie, expectedLeft + 1) << "point " << roll.point;
    EXPECT_EQ(roll.srrRollType, roll.comeOut ? SRR_ROLL_RANDOM : SRR_ROLL_MINIMUM);
    leftDiceSeen.insert(expectedLeft);
  }
  // The come-out and a roll on each pair of points were checked.
  EXPECT_EQ(leftDiceSeen, (std::set<int>{1, 3, 5, 7}));
}

TEST(FlatBettingTest, TheSingleDiceSetServesEveryRoll) {
  FlatBetRun run;
  run.Bet().use_single_set = true;
  run.Bet().single_left = 20;
  run.Bet().single_right = 21;
  // A come-out value that differs from the single set, so a come-out roll that still used its own
  // pair would show 1 instead of 20.
  run.Bet().come_out_left = 1;
  ASSERT_EQ(run.RunThrows(kThrows), SIM_RESULT_DONE) << ::testing::PrintToString(run.Errors());
  const std::vector<RecordedRoll> rolls = run.RollsOf(0);
  ExpectBothKindsOfRolls(rolls);
  for (const RecordedRoll& roll : rolls) {
    EXPECT_EQ(roll.leftDie, 20);
    EXPECT_EQ(roll.rightDie, 21);
  }
}

// A run that starts again after one that left bets open begins with no open
// bets of its own.
TEST(FlatBettingTest, ASecondRunStartsWithNoOpenBets) {
  FlatBetRun run;
  run.Bet().bet_type = BET_PLACE;
  run.Bet().bet_always = true;
  run.Bet().max_bets = 1;
  ASSERT_EQ(run.RunThrows(3), SIM_RESULT_DONE);
  ASSERT_EQ(run.RunThrows(3), SIM_RESULT_DONE);
  ASSERT_FALSE(run.Rolls().empty());
  EXPECT_EQ(run.Rolls()[0].openBefore, 0);
  // With a limit of 1, a count left at 1 by the first run would block this bet.
  EXPECT_EQ(run.Rolls()[0].newBets.size(), 1u);
}

}  // namespace

}  // namespace pondrel
