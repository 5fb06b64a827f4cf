#include "dice/normal_table.h"
#include "dice/outcome_weights.h"
#include "dice/pro_test.h"
#include "dice/pro_test_binomial.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <cmath>

namespace tumblecore {

namespace {

ProTestRecord Record(int32_t throws, int32_t pro1, int32_t pro2, int32_t pro3, int32_t confidence,
                     bool use1, bool use2, bool use3) {
  ProTestRecord record{};
  record.shooter_k_num_rolls = throws;
  record.shooter_k1_pass = pro1;
  record.shooter_k2_pass = pro2;
  record.shooter_k3_fail = pro3;
  record.shooter_k_conf = confidence;
  record.shooter_use_k1 = use1;
  record.shooter_use_k2 = use2;
  record.shooter_use_k3 = use3;
  return record;
}

void ExpectAllFinite(const ProTestRecord& r) {
  for (double value : {r.pro1Value, r.pro2Value, r.pro3Value, r.pro1Score, r.pro2Score, r.pro3Score,
                       r.randomPro1, r.randomPro2, r.randomPro3}) {
    EXPECT_TRUE(std::isfinite(value)) << value;
  }
}

TEST(ProTest, UnadjustedPro1KeepsTheCount) {
  ProTestRecord r = Record(100, 60, 0, 0, 0, true, false, false);
  EXPECT_EQ(RVSetProTest(&r), 1);
  EXPECT_EQ(r.pro1Value, 60.0);
  EXPECT_EQ(r.wholeValues, 1);
  EXPECT_EQ(r.effUsePro1, 1);
  EXPECT_EQ(r.pro1Score, Pro1Tail(60, 100));
  EXPECT_NEAR(r.pro1Score, 0.0012633699125869367, 1e-15);  // P(X >= 60), X ~ B(100, 4/9), exact
  EXPECT_NEAR(r.randomPro1, 44.444444444, 1e-8);
  EXPECT_EQ(r.minPro1Passes, FindMinPro1Passes(100));
  EXPECT_EQ(r.rollsToPassPro1, 100);  // passes already
  EXPECT_EQ(r.pro2Score, -1.0);
  EXPECT_EQ(r.minPro2Passes, -1);
  EXPECT_EQ(r.rollsToPassPro3, -1);
}

TEST(ProTest, ConfidenceLowersPro1ToAWholeValue) {
  ProTestRecord r = Record(100, 60, 0, 0, 95, true, false, false);
  EXPECT_EQ(RVSetProTest(&r), 1);
  // 60 - 1.644853 x sqrt(0.6 x 0.4 / 100) x 100 = 51.94, above ceil(44.44).
  EXPECT_EQ(r.pro1Value, 51.0);
  EXPECT_EQ(r.wholeValues, 1);
  EXPECT_EQ(r.effUsePro1, 1);
}

TEST(ProTest, AdjustedValuesNoBetterThanRandomAreNotUsed) {
  // 50 of 100: adjusted 41.8 < 44.4.
  ProTestRecord r = Record(100, 50, 0, 0, 95, true, false, false);
  RVSetProTest(&r);
  EXPECT_EQ(r.effUsePro1, 0);
  EXPECT_NEAR(r.pro1Value, 400.0 / 9.0, 1e-12);

  // 53 of 100: adjusted 44.8 lies between 44.4 and 45, kept as a fraction.
  r = Record(100, 53, 0, 0, 95, true, false, false);
  RVSetProTest(&r);
  EXPECT_EQ(r.effUsePro1, 1);
  EXPECT_EQ(r.wholeValues, 0);
  EXPECT_NEAR(r.pro1Value, 53 - 1.6448536 * std::sqrt(0.53 * 0.47 / 100) * 100, 1e-5);

  // Pro 3 failures are raised: 14 of 60 sevens is worse than random once raised.
  r = Record(100, 60, 0, 14, 95, true, false, true);
  RVSetProTest(&r);
  EXPECT_EQ(r.effUsePro3, 0);
  EXPECT_EQ(r.pro3Value, r.pro1Value / 4);
}

TEST(ProTest, ShortTestsAndUnusedTests) {
  ProTestRecord r = Record(49, 49, 40, 0, 0, true, true, true);
  EXPECT_EQ(RVSetProTest(&r), 0);

  r = Record(50, 0, 0, 0, 95, false, false, false);
  EXPECT_EQ(RVSetProTest(&r), 1);
  EXPECT_EQ(r.pro1Score, -1.0);
  EXPECT_EQ(r.pro2Score, -1.0);
  EXPECT_EQ(r.pro3Score, -1.0);
  EXPECT_EQ(r.minPro1Passes, -1);
  EXPECT_EQ(r.maxPro3Failures, -1);
  EXPECT_EQ(r.wholeValues, 0);  // Pro 1 not used: the random value stands in
  EXPECT_NEAR(r.pro1Value, 50 * 4.0 / 9.0, 1e-12);
}

TEST(ProTest, Pro2AndPro3WithoutPro1ScaleToTheRandomPro1Value) {
  ProTestRecord r = Record(90, 40, 20, 5, 0, false, true, true);
  RVSetProTest(&r);
  EXPECT_DOUBLE_EQ(r.pro1Value, 40.0);  // 90 x 4/9
  EXPECT_DOUBLE_EQ(r.pro2Value, 40.0 * 20 / 40);
  EXPECT_DOUBLE_EQ(r.pro3Value, 5 * 40.0 / 40);
  EXPECT_EQ(r.pro2Score, Pro2Tail(20, 40));
  EXPECT_EQ(r.pro3Score, Pro3Tail(5, 40));
}

TEST(ProTest, LongTestsScoreByTheNormalApproximation) {
  ProTestRecord r = Record(2000, 1000, 300, 200, 0, true, true, true);
  RVSetProTest(&r);
  EXPECT_EQ(r.pro1Score, 1.0 - NormalTableCdf((1000 - 0.5 - 2000 * 4.0 / 9.0) / std::sqrt(2000 * 4.0 / 9.0 * 5.0 / 9.0)));
  EXPECT_EQ(r.pro2Score, Pro2Tail(300, 1000));  // 1000 Pro 1 passes: still exact
  EXPECT_EQ(r.minPro1Passes, FindMinPro1Passes(2000));
}

// Records that used to divide by zero or search for ever.
TEST(ProTest, ZeroThrowsOrZeroPro1PassesGiveFiniteOutputs) {
  const ProTestRecord cases[] = {
      Record(0, 0, 0, 0, 95, true, true, true),
      Record(0, 0, 0, 0, 0, true, true, true),
      Record(0, 0, 0, 0, 95, false, true, true),
      Record(100, 0, 0, 0, 95, true, true, true),
      Record(100, 0, 0, 0, 95, false, true, true),
      Record(100, 0, 0, 0, 0, false, true, true),
  };
  for (ProTestRecord r : cases) {
    SCOPED_TRACE(::testing::Message() << r.shooter_k_num_rolls << " throws, use Pro 1 " << r.shooter_use_k1
                                      << ", confidence " << r.shooter_k_conf);
    EXPECT_EQ(RVSetProTest(&r), 0);
    ExpectAllFinite(r);
    EXPECT_EQ(r.effUsePro2, 0);  // no Pro 1 passes: no doubles rate
    EXPECT_EQ(r.effUsePro3, 0);
    EXPECT_EQ(r.rollsToPassPro1 == -1 || r.shooter_use_k1 == 0, true);
    EXPECT_EQ(r.rollsToPassPro2, -1);
    EXPECT_EQ(r.rollsToPassPro3, -1);
    EXPECT_GT(r.minPro2Passes, 0);  // 0 of 0 doubles is no pass
    EXPECT_EQ(r.maxPro3Failures, -1);
  }
}

// 58 doubles of 60 Pro 1 passes barely move when adjusted, while Pro 1 drops
// to 51: more doubles than on-axis throws, so some outcomes would get a
// negative weight. The record is refused rather than used.
TEST(ProTest, AdjustmentsGivingNegativeWeightsMakeTheTestInvalid) {
  ProTestRecord r = Record(100, 60, 58, 0, 95, true, true, false);
  EXPECT_EQ(RVSetProTest(&r), 0);
  EXPECT_GT(r.pro2Value, r.pro1Value);
  EXPECT_FALSE(HasUsableOutcomeWeights(r));

  OutcomeWeightTable table;
  EXPECT_EQ(BuildOutcomeWeights(r, DiceSet{4, 4}, table), 0.0);
  for (double weight : table.weight) EXPECT_EQ(weight, 0.0);

  double outcome[36];
  double sums[11];
  const DiceSet hardway{4, 4};
  EXPECT_EQ(RVGetDiceProbs(&r, &hardway, outcome, sums), 0);
  const int32_t payoff[11] = {-1, -1, 0, 0, 0, 1, 0, 0, 0, 1, -1};
  RankedDiceSet ranked[3];
  EXPECT_EQ(RVGetOptimalDiceSet(&r, payoff, ranked, 3), 0);

  // The same counts without confidence adjustment are sound.
  r.shooter_k_conf = 0;
  EXPECT_EQ(RVSetProTest(&r), 1);
  EXPECT_TRUE(HasUsableOutcomeWeights(r));
}

TEST(ProTest, InconsistentCountsAreRefused) {
  // More Pro 1 passes than throws, more doubles plus sevens than passes.
  ProTestRecord r = Record(100, 120, 0, 0, 0, true, false, false);
  EXPECT_EQ(RVSetProTest(&r), 0);
  ExpectAllFinite(r);
  r = Record(100, 60, 40, 30, 0, true, true, true);
  EXPECT_EQ(RVSetProTest(&r), 0);
  EXPECT_FALSE(HasUsableOutcomeWeights(r));
  r = Record(100, 60, 70, 0, 95, true, true, false);  // rate above 1
  EXPECT_EQ(RVSetProTest(&r), 0);
  ExpectAllFinite(r);
}

// Levels below the table adjust as 70%, above it as 99%: 60 of 100 less
// z = 0.5244 or 2.3263 standard errors of 4.899, rounded down.
TEST(ProTest, ConfidenceLevelsOutsideTheTableStillAdjust) {
  for (int32_t level : {1, 50, 69, 100, 1000, -3}) {
    ProTestRecord r = Record(100, 60, 0, 0, level, true, false, false);
    RVSetProTest(&r);
    EXPECT_EQ(r.pro1Value, level >= 100 ? 48.0 : 57.0) << level;
    ExpectAllFinite(r);
  }
}

TEST(ProTest, NullRecordIsRefused) { EXPECT_EQ(RVSetProTest(nullptr), 0); }

}  // namespace

}  // namespace tumblecore
