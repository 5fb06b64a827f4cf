// The flat module's betting plan: per table state, whether its betting call
// is needed, and the outputs the call would leave when it is not.
#include "flat_bet.h"
#include "flat_bet_test_support.h"

#include <module_support/module_entries.h>

#include <gtest/gtest.h>

namespace pondrel {

namespace {

constexpr int32_t kStepPoints[RV_PLAN_STEP_COUNT] = {0, 4, 5, 6, 8, 9, 10};

struct PlanCase {
  const char* what;
  int32_t betType;
  bool betAlways;
  bool singleSet;
  int32_t maxBets;
  bool callsOnPoints;  // the call places bets on point rolls too
};

class FlatBetPlan : public ::testing::TestWithParam<PlanCase> {};

// Where the plan skips the call, the call itself would leave exactly the
// planned outputs and place nothing.
TEST_P(FlatBetPlan, SkipsOnlyCallsThatPlaceNothingAndKnowsTheirOutputs) {
  const PlanCase& c = GetParam();
  RVFlatBet bet = NonDefaultFlatBet();  // distinct dice sets for every phase
  bet.bet_type = c.betType;
  bet.bet_always = c.betAlways;
  bet.use_single_set = c.singleSet;
  bet.max_bets = c.maxBets;
  BetPlanStep steps[RV_PLAN_STEP_COUNT];
  ASSERT_TRUE(bet.Plan(steps));

  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  BetSystem system{};
  system.instance = &bet;
  for (int step = 0; step < RV_PLAN_STEP_COUNT; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(steps[step].needsCall != 0, step == 0 || c.callsOnPoints);
    if (steps[step].needsCall != 0) continue;
    GameState state{0, kStepPoints[step]};
    BetContext context{};
    context.system = &system;
    context.sim = sim;
    context.gameState = &state;
    context.leftDie = -7;
    context.rightDie = -7;
    context.srrRollType = -7;
    EXPECT_EQ(bet.Bet(context), 1);
    EXPECT_EQ(context.leftDie, steps[step].leftDie);
    EXPECT_EQ(context.rightDie, steps[step].rightDie);
    EXPECT_EQ(context.srrRollType, steps[step].srrRollType);
    EXPECT_EQ(RVGetBetByIdx(sim, 0), nullptr) << "a skipped call must place nothing";
    EXPECT_EQ(RVGetError(sim, 0), nullptr);
  }
  RVDeleteCrapsSim(sim);

  // The come-out step's outputs are those of a come-out call.
  EXPECT_EQ(steps[0].leftDie, c.singleSet ? 1 : 3);
  EXPECT_EQ(steps[0].rightDie, c.singleSet ? 2 : 4);
  EXPECT_EQ(steps[0].srrRollType, SRR_ROLL_RANDOM);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FlatBetPlan,
    ::testing::Values(PlanCase{"PassLine", BET_PASS, false, false, -1, false},
                      PlanCase{"PassLineAskedEveryRoll", BET_PASS, true, false, -1, false},
                      PlanCase{"DontPassSingleSet", BET_DONT_PASS, false, true, -1, false},
                      PlanCase{"FieldComeOutOnlyWithALimit", BET_FIELD, false, false, 1, false},
                      PlanCase{"PlaceEveryRoll", BET_PLACE, true, false, -1, true},
                      PlanCase{"HopEveryRollWithALimit", BET_HOP, true, true, 2, true}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.what); });

// Come and don't come systems are refused at their first call: no plan.
TEST(FlatBetPlanRefused, ComeBetSystemsAreCalledOnEveryRoll) {
  for (const int32_t betType : {BET_COME, BET_DONT_COME}) {
    RVFlatBet bet;
    bet.bet_type = betType;
    BetPlanStep steps[RV_PLAN_STEP_COUNT];
    EXPECT_FALSE(bet.Plan(steps)) << betType;
  }
}

// The module record carries the plan entry.
TEST(FlatBetPlanEntry, TheRecordOffersThePlan) {
  BetModule record{};
  ASSERT_EQ(RVBetSystemInit(RV_INTERFACE_VERSION, &record), RV_BET_MODULE_ACCEPTED);
  EXPECT_EQ(record.BettingPlan, &RVBetSystemBettingPlan);
  BetSystem empty{};
  BetPlanStep steps[RV_PLAN_STEP_COUNT];
  EXPECT_EQ(record.BettingPlan(&empty, steps), 0) << "a system without settings has no plan";
}

}  // namespace

}  // namespace pondrel
