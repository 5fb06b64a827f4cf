// Fixed-seed runs pinned to their figures: a change anywhere in the draws,
// the throws, the resolution or the statistics shows up here, even when it
// keeps every run repeatable and every figure plausible.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Plays one fixed-seed pass line game per throw style and compares its throws, hands, bets and
// money with stored figures. Each GoldenRun holds a style and what it must give; the test body
// sets everything else alike for all of them. The figures can be checked against each other: the
// Random row's throws add up to 30,000, and its 14,721 bet events at 30 each make the 441,630
// wagered.
struct GoldenRun {
  const char* name;
  int32_t throwStyle;
  std::array<int64_t, 11> throwsBySum; // totals 2..12
  int64_t hands;
  int64_t betEvents;
  double netWin;
  double wagered;
  double largestWin;
  double largestLoss;
};

ProTestRecord PassedProTest() {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 300;
  record.shooter_k1_pass = 180;
  record.shooter_k2_pass = 60;
  record.shooter_k3_fail = 25;
  record.shooter_k_conf = 95;
  record.shooter_use_k1 = 1;
  record.shooter_use_k2 = 1;
  record.shooter_use_k3 = 1;
  return record;
}

class GoldenFigures : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenFigures, FixedSeedRunGivesThePinnedFigures) {
  const GoldenRun& golden = GetParam();
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].oddsRequest = RV_ODDS_MAX;
  ShooterSpec& shooter = run.shooterSpecs[0];
  // The SRR and pro test fields below are filled for every style, so that the cases differ only in
  // this one.
  shooter.throwStyle = golden.throwStyle;
  shooter.srr = 7.5;
  shooter.srrMax = 9.0;
  shooter.proTest = PassedProTest();
  // Picks the lower ratio, 7.5, for the throws. The Srr row shows it: 30,000 throws with 4,055
  // sevens is one seven in about 7.4.
  run.scripts[0].writesSrrRollType = SRR_ROLL_MINIMUM;
  run.setup->output_type = OUTPUT_NONE;
  run.setup->random_seed = 2718;
  run.setup->num_rounds = 30'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);

  const SimSetup& s = *run.setup;
  for (size_t i = 0; i < golden.throwsBySum.size(); ++i) {
    EXPECT_EQ(s.runDice.bySum[i], golden.throwsBySum[i]) << "total " << i + 2;
  }
  EXPECT_EQ(s.handStats.count, golden.hands);
  EXPECT_EQ(s.betStats.count, golden.betEvents);
  // The amounts are compared without a tolerance, so even a change in rounding fails.
  EXPECT_EQ(s.betStats.sum, golden.netWin);
  EXPECT_EQ(s.wagerStats.sum, golden.wagered);
  EXPECT_EQ(s.betStats.maximum, golden.largestWin);
  EXPECT_EQ(s.betStats.minimum, golden.largestLoss);
}

const GoldenRun kGoldenRuns[] = {
    {"Random", THROW_RANDOM, {832, 1685, 2554, 3275, 4178, 4946, 4088, 3366, 2569, 1646, 861}, 3453, 14721, 3027,
     441630, 60, -30},
    {"Srr", THROW_SRR, {862, 1701, 2629, 3494, 4357, 4055, 4309, 3418, 2546, 1727, 902}, 2982, 13664, 32715, 409920,
     60, -30},
    {"ProTest", THROW_PRO_TEST, {1229, 1286, 2788, 3431, 3998, 4753, 3788, 3360, 2770, 1371, 1230}, 3346, 14475,
     6603, 434250, 60, -30},
};

INSTANTIATE_TEST_SUITE_P(ThrowStyles, GoldenFigures, ::testing::ValuesIn(kGoldenRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) { return info.param.name; });

} // namespace
