/*
 * Throws dice for random, SRR and Pro Test shooters and checks where they land. The fixture seeds
 * the generator with a fixed number, so the statistical tests, which allow about five standard
 * deviations, do not vary from run to run. Pro Test throws are also compared one by one with a
 * second generator and a plain walk over the weights. The rest covers the shooter's cache of
 * tables, filled as dice sets are thrown, the values refused with an error and a cancelled run,
 * and the debug lines in the report.
 */
#include "dice/dice_set_cache.h"
#include "dice/outcome_weights.h"
#include "dice/pro_test.h"
#include "dice/throw_dice.h"
#include "sim/craps_sim.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace tumblecore {

namespace {

class DiceThrowTest : public ::testing::Test {
protected:
  void SetUp() override {
    sim_ = std::make_unique<CrapsSim>();
    sim_->random.SeedRandom(20240);
    std::strcpy(shooter_.shooter_name, "Ada");
  }
  // The cache hangs off the shooter by a plain pointer, so it is released by hand. The report is
  // closed before its file is removed, and only tests that opened one have a path set.
  void TearDown() override {
    ReleaseDiceSetCache(shooter_);
    if (!reportPath_.empty()) {
      sim_->report.CloseReport();
      std::filesystem::remove(reportPath_);
    }
  }

  // Every throw must give two faces from 1 to 6, even one that is refused with an error. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void Throw(DiceSet diceSet, int32_t srrRollType = SRR_ROLL_MINIMUM) {
    ThrowDice(*sim_, shooter_, diceSet, &first_, &second_, srrRollType);
    ASSERT_GE(first_, 1);
    ASSERT_LE(first_, 6);
    ASSERT_GE(second_, 1);
    ASSERT_LE(second_, 6);
  }

  // Throws n times and counts each outcome.
  std::array<int, 36> CountOutcomes(int n, DiceSet diceSet, int32_t srrRollType = SRR_ROLL_MINIMUM) {
    std::array<int, 36> counts{};
    for (int i = 0; i < n; ++i) {
      Throw(diceSet, srrRollType);
      ++counts[OutcomeIndex(first_, second_)];
    }
    return counts;
  }

  // Adds the six cells 1+6, 2+5 and so on to 6+1.
  static int Sevens(const std::array<int, 36>& counts) {
    int sevens = 0;
    for (int first = 1; first <= 6; ++first) sevens += counts[OutcomeIndex(first, 7 - first)];
    return sevens;
  }

  // Clears the record before filling it, so nothing stays from an earlier call in the same test.
  // SetProTest works out which tests are effective from these inputs, so a test that changes the
  // record afterwards has to call it again.
  void ProTestShooter(int32_t throws, int32_t pro1, int32_t pro2, int32_t pro3, int32_t confidence) {
    shooter_.shooter_throw_type = THROW_PRO_TEST;
    ProTestRecord& r = shooter_.proTest;
    r = ProTestRecord{};
    r.shooter_k_num_rolls = throws;
    r.shooter_k1_pass = pro1;
    r.shooter_k2_pass = pro2;
    r.shooter_k3_fail = pro3;
    r.shooter_k_conf = confidence;
    r.shooter_use_k1 = r.shooter_use_k2 = r.shooter_use_k3 = 1;
    SetProTest(r);
    AllocateDiceSetCache(shooter_);
  }

  // The process id and the test name keep the files of tests running side by side apart.
  void OpenDebugReport() {
    reportPath_ = (std::filesystem::temp_directory_path() /
                   ("dice_throw_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                      .string();
    sim_->report.SetMode(OUTPUT_TEXT);
    ASSERT_TRUE(sim_->report.OpenReportNew(reportPath_.c_str()));
    sim_->report.SetDebugOutput(true);
  }

  // Closes the report before reading it, so the throws to be checked must come before this call.
  std::string Report() {
    sim_->report.CloseReport();
    std::ifstream in(reportPath_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The text may stand anywhere in an error, not just at its start.
  bool HasErrorStartingWith(const std::string& start) const {
    for (const std::string& error : sim_->errors) {
      if (error.find(start) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<CrapsSim> sim_;
  Shooter shooter_{};
  int32_t first_ = 0;
  int32_t second_ = 0;
  std::string reportPath_;
};

// The roll type chooses between the two ratios, and sevenRate is the share of sevens that must
// come out.
struct SrrCase {
  double ratio;
  double ratioMax;
  int32_t rollType;
  double sevenRate;
};

class SrrThrows : public DiceThrowTest, public ::testing::WithParamInterface<SrrCase> {};

// Sevens come at 1 / ratio; the other totals keep their fair proportions.
TEST_P(SrrThrows, SevensAtTheChosenRatio) {
  const SrrCase c = GetParam();
  shooter_.shooter_throw_type = THROW_SRR;
  shooter_.shooter_srr = c.ratio;
  shooter_.shooter_srr_max = c.ratioMax;
  const int n = 60000;
  const std::array<int, 36> counts = CountOutcomes(n, DiceSet{0, 0}, c.rollType);
  const int sevens = Sevens(counts);
  // At a rate of 1 there are no other throws, and the shares below would divide by zero.
  if (c.sevenRate == 1.0) {
    EXPECT_EQ(sevens, n);
    return;
  }
  // Standard deviation of a share over n throws: for a rate of 1/6 and 60000 throws about 0.0015,
  // so the share may be off by about 0.0076.
  const double sigma = std::sqrt(c.sevenRate * (1 - c.sevenRate) / n);
  EXPECT_NEAR(static_cast<double>(sevens) / n, c.sevenRate, 5 * sigma);
  // Among the other throws every non-seven outcome is equally likely (1/30).
  const int others = n - sevens;
  for (int cell = 0; cell < 36; ++cell) {
    // Skips the sevens: cell 10 is row 1, column 4, and 1 + 4 + 2 = 7.
    if (cell / 6 + cell % 6 + 2 == 7) continue;
    const double share = static_cast<double>(counts[cell]) / others;
    EXPECT_NEAR(share, 1.0 / 30, 5 * std::sqrt((1.0 / 30) * (29.0 / 30) / others)) << cell;
  }
}

// With SRR_ROLL_RANDOM neither ratio counts, so 3 and 10 still give the fair 1/6. A ratio of 1
// makes every throw a seven.
INSTANTIATE_TEST_SUITE_P(Ratios, SrrThrows,
                         ::testing::Values(SrrCase{6.0, 6.0, SRR_ROLL_MINIMUM, 1.0 / 6},
                                           SrrCase{3.0, 10.0, SRR_ROLL_MINIMUM, 1.0 / 3},
                                           SrrCase{3.0, 10.0, SRR_ROLL_MAXIMUM, 1.0 / 10},
                                           SrrCase{3.0, 10.0, 5, 1.0 / 10},  // any other type: maximum
                                           SrrCase{3.0, 10.0, SRR_ROLL_RANDOM, 1.0 / 6},
                                           SrrCase{1.0, 8.0, SRR_ROLL_MINIMUM, 1.0}));

TEST_F(DiceThrowTest, RandomShooterThrowsFairDice) {
  const int n = 72000;
  const std::array<int, 36> counts = CountOutcomes(n, DiceSet{0, 0});
  // Each cell expects 72000 / 36 = 2000 throws, give or take about 220.
  for (int count : counts) EXPECT_NEAR(count, n / 36.0, 5 * std::sqrt(n * (1.0 / 36) * (35.0 / 36)));
}

TEST_F(DiceThrowTest, FixedSeedRepeatsTheThrows) {
  shooter_.shooter_throw_type = THROW_SRR;
  shooter_.shooter_srr = 4.0;
  shooter_.shooter_srr_max = 9.0;
  std::array<int32_t, 200> firstRun{};
  for (int32_t& outcome : firstRun) {
    Throw(DiceSet{0, 0}, SRR_ROLL_MAXIMUM);
    outcome = OutcomeIndex(first_, second_);
  }
  // Must be the seed used in SetUp, where the first run started.
  sim_->random.SeedRandom(20240);
  for (int32_t outcome : firstRun) {
    Throw(DiceSet{0, 0}, SRR_ROLL_MAXIMUM);
    EXPECT_EQ(OutcomeIndex(first_, second_), outcome);
  }
}

TEST_F(DiceThrowTest, ProTestThrowsFollowTheOutcomeWeights) {
  for (int confidence : {0, 95}) {  // whole and fractional draws
    SCOPED_TRACE(confidence);
    ProTestShooter(200, 130, 45, 12, confidence);
    // Without effective tests the throws would be fair dice and the weights would go unchecked.
    ASSERT_TRUE(shooter_.proTest.effUsePro1 && shooter_.proTest.effUsePro2 && shooter_.proTest.effUsePro3);
    const DiceSet hardway{4, 4};
    double probability[36];
    double sums[11];
    ASSERT_TRUE(DiceProbabilities(shooter_.proTest, hardway, probability, sums));
    const int n = 100000;
    const std::array<int, 36> counts = CountOutcomes(n, hardway);
    for (int cell = 0; cell < 36; ++cell) {
      const double p = probability[cell];
      // The extra 1 leaves room in cells whose probability is close to 0, where the deviation
      // almost vanishes.
      EXPECT_NEAR(counts[cell], n * p, 5 * std::sqrt(n * p * (1 - p)) + 1) << cell;
    }
    EXPECT_TRUE(sim_->errors.empty());
  }
}

// Every Pro Test throw lands exactly where the plain draw lands: a whole
// number from 1 to the total (or a fraction, for fractional values) walked
// over the running sums of the set's weights, with the same generator steps.
// Shooters with 15- and 23-bit whole draws and with fractional values; the
// run's throws, with and without debug output, and dice sets that change.
TEST_F(DiceThrowTest, ProTestThrowsLandWhereTheWalkOverTheWeightsLands) {
  struct ShooterCase {
    int32_t throws, pro1, pro2, pro3, confidence;
  };
  const ShooterCase shooters[] = {{50, 35, 12, 3, 0}, {200, 130, 45, 12, 0}, {200, 130, 45, 12, 95},
                                  {300, 180, 60, 25, 95}};
  const DiceSet diceSets[] = {{0, 0}, {4, 4}, {17, 3}, {23, 9}};
  // The pass without debug output comes first, because the report stays open and switched on once
  // it is opened.
  for (const bool debug : {false, true}) {
    if (debug) OpenDebugReport();
    for (const ShooterCase& c : shooters) {
      SCOPED_TRACE(std::to_string(c.throws) + " throws, confidence " + std::to_string(c.confidence) +
                   (debug ? ", debug" : ""));
      ProTestShooter(c.throws, c.pro1, c.pro2, c.pro3, c.confidence);
      ASSERT_TRUE(shooter_.proTest.effUsePro1);
      // A copy taken before the first throw starts at the same state and then steps on its own.
      RandomGenerator reference = sim_->random;
      for (int32_t i = 0; i < 40'000; ++i) {
        // The set changes every 7 throws and comes round again after 28, so both repeated and
        // changed sets are thrown.
        const DiceSet diceSet = diceSets[(i / 7) % 4];
        // Built afresh for each throw, so the reference does not lean on the shooter's cache.
        OutcomeWeightTable table;
        const double total = BuildOutcomeWeights(shooter_.proTest, diceSet, table);
        const double x = shooter_.proTest.wholeValues ? reference.RandomInRange(1, static_cast<int32_t>(total))
                                                      : reference.RandomDouble(1.0, total);
        int32_t cell = 0;
        // The loop body moves to the next cell before its weight is added. With weights 3, 0, 5 a
        // draw of 3 stops at cell 0, while 4 passes the empty cell 1 and stops at cell 2, where
        // the sum is 8. The bound keeps a draw above the final sum, as rounding may leave it, in
        // the last cell.
        for (double sum = table.weight[0]; sum < x && cell < kOutcomeCount - 1; sum += table.weight[cell]) ++cell;
        ThrowRunDice(*sim_, shooter_, diceSet, &first_, &second_, SRR_ROLL_MINIMUM);
        ASSERT_EQ(OutcomeIndex(first_, second_), cell) << i;
        // Equal states show that the throw took no more and no fewer steps than the plain draw,
        // which the cell alone would not tell.
        ASSERT_EQ(sim_->random.state(), reference.state()) << i;
      }
      EXPECT_TRUE(sim_->errors.empty());
    }
  }
}

TEST_F(DiceThrowTest, DiceSetTableIsBuiltOnceOnFirstUse) {
  ProTestShooter(200, 130, 45, 12, 0);
  for (int i = 0; i < 576; ++i) ASSERT_EQ(shooter_.diceSetCache[i], nullptr);
  Throw(DiceSet{14, 0});
  // The cache has one pointer per ordered pair at left x 24 + right, here 336.
  const int index = 14 * 24 + 0;
  const OutcomeWeightTable* built = shooter_.diceSetCache[index];
  ASSERT_NE(built, nullptr);
  OutcomeWeightTable expected;
  BuildOutcomeWeights(shooter_.proTest, DiceSet{14, 0}, expected);
  EXPECT_EQ(std::memcmp(built, &expected, sizeof expected), 0);
  Throw(DiceSet{14, 0});
  // The same pointer after a second throw shows that the table was kept and not built again.
  EXPECT_EQ(shooter_.diceSetCache[index], built);
  for (int i = 0; i < 576; ++i) {
    if (i != index) {
      EXPECT_EQ(shooter_.diceSetCache[i], nullptr) << i;
    }
  }
  ReleaseDiceSetCache(shooter_);
  EXPECT_EQ(shooter_.diceSetCache, nullptr);
  ReleaseDiceSetCache(shooter_);  // nothing left: no harm
}

// A throw allocates the missing cache itself and then fills the entry for its set, 4 x 24 + 4 =
// 100.
TEST_F(DiceThrowTest, CacheIsMadeWhenTheRunHasNone) {
  ProTestShooter(200, 130, 45, 12, 0);
  ReleaseDiceSetCache(shooter_);
  Throw(DiceSet{4, 4});
  ASSERT_NE(shooter_.diceSetCache, nullptr);
  EXPECT_NE(shooter_.diceSetCache[4 * 24 + 4], nullptr);
}

TEST_F(DiceThrowTest, ProTestWithoutEffectiveTestsThrowsFairDice) {
  ProTestShooter(100, 40, 10, 10, 95);  // nothing beats random
  ASSERT_FALSE(shooter_.proTest.effUsePro1 || shooter_.proTest.effUsePro2 || shooter_.proTest.effUsePro3);
  OpenDebugReport();
  Throw(DiceSet{99, -4});  // the dice set is not looked at
  EXPECT_NE(Report().find("Pro 1, Pro 2 and Pro 3 are not set. Rolling dice randomly"), std::string::npos);
  // An orientation of 99 would have left an error here if the set had been checked.
  EXPECT_TRUE(sim_->errors.empty());
}

TEST_F(DiceThrowTest, DiceSetOutsideTheTableIsRefusedWithAnError) {
  ProTestShooter(200, 130, 45, 12, 0);
  // Each die has to be checked by itself: {4, 24} would give the index 4 x 24 + 24 = 120, which
  // lies inside the cache but belongs to {5, 0}.
  for (const DiceSet& set : {DiceSet{-1, 4}, DiceSet{4, 24}, DiceSet{1000000, 0}}) {
    Throw(set);
  }
  // One error for each refused throw, and no table built for any of them.
  EXPECT_EQ(sim_->errors.size(), 3u);
  EXPECT_TRUE(HasErrorStartingWith("die orientations run from 0 to 23"));
  EXPECT_EQ(sim_->setup.cancel, 1);
  for (int i = 0; i < 576; ++i) ASSERT_EQ(shooter_.diceSetCache[i], nullptr);
}

// 60 of 100 on axis adjusts to 51, 58 doubles of 60 only to 55: the record
// would weight outcomes negatively, and must not drive the dice.
TEST_F(DiceThrowTest, ProTestValuesWithNegativeWeightsStopTheRun) {
  ProTestShooter(100, 60, 58, 0, 95);
  // The helper turns all three tests on, so the third is switched off here and the record set
  // again. The throw is then made although SetProTest answered false.
  shooter_.proTest.shooter_use_k3 = 0;
  EXPECT_FALSE(SetProTest(shooter_.proTest));
  Throw(DiceSet{4, 4});
  ASSERT_EQ(sim_->errors.size(), 1u);
  EXPECT_TRUE(HasErrorStartingWith("The Pro Test values of shooter 'Ada' cannot drive the dice"));
  EXPECT_EQ(sim_->setup.cancel, 1);
}

TEST_F(DiceThrowTest, TableWithoutWeightReportsTheInternalErrors) {
  // No throws: every weight 0, but none negative.
  ProTestShooter(0, 0, 0, 0, 0);
  shooter_.proTest.shooter_use_k2 = shooter_.proTest.shooter_use_k3 = 0;
  SetProTest(shooter_.proTest);
  // An effective test is needed to reach the weights at all; without one the dice would be thrown
  // as fair.
  ASSERT_TRUE(shooter_.proTest.effUsePro1);
  Throw(DiceSet{4, 4});
  ASSERT_EQ(sim_->errors.size(), 2u);
  // The second text is also part of the first, so it is the count of two above that shows both
  // errors were reported.
  EXPECT_NE(sim_->errors[0].find("critical internal error, dice roll, 2"), std::string::npos);
  EXPECT_NE(sim_->errors[1].find("critical internal error, dice roll"), std::string::npos);
  EXPECT_EQ(sim_->setup.cancel, 1);
}

struct DebugCase {
  int32_t throwType;
  int32_t rollType;
  double ratio;
  const char* line;
};

// One throw per case is enough: a ratio of 1 always brings a seven, the pass, and 1e9 practically
// never does, the fail.
TEST_F(DiceThrowTest, DebugLinesNameTheKindOfThrow) {
  const DebugCase cases[] = {
      {THROW_RANDOM, SRR_ROLL_MINIMUM, 6.0, "Rolling dice randomly"},
      {THROW_SRR, SRR_ROLL_RANDOM, 6.0, "Rolling dice randomly with SRR random by request (sevens are possible)"},
      {THROW_SRR, SRR_ROLL_MINIMUM, 1.0, "Rolling dice with SRR pass: minimum SRR ratio"},
      {THROW_SRR, SRR_ROLL_MAXIMUM, 1.0, "Rolling dice with SRR pass: maximum SRR ratio"},
      {THROW_SRR, SRR_ROLL_MINIMUM, 1e9, "Rolling dice randomly with SRR fail (no seven)"},
  };
  OpenDebugReport();
  for (const DebugCase& c : cases) {
    shooter_.shooter_throw_type = c.throwType;
    // Both ends get the same ratio, so the roll type changes only the wording of the line.
    shooter_.shooter_srr = shooter_.shooter_srr_max = c.ratio;
    Throw(DiceSet{0, 0}, c.rollType);
  }
  ProTestShooter(200, 130, 45, 12, 0);
  Throw(DiceSet{4, 4});
  Throw(DiceSet{0, 0});
  const std::string report = Report();
  for (const DebugCase& c : cases) {
    // The line end matters: "Rolling dice randomly" also begins two of the longer lines and would
    // otherwise be found in them.
    EXPECT_NE(report.find(std::string(c.line) + "\n"), std::string::npos) << c.line;
  }
  EXPECT_NE(report.find("Pro test dice set: T2F4, T2F4 (hardway)\n"), std::string::npos);
  EXPECT_NE(report.find("Pro test dice set: T1F3, T1F3\n"), std::string::npos);  // (0, 0) has no name
}

TEST_F(DiceThrowTest, NoDebugLinesWhileTheSwitchIsOff) {
  OpenDebugReport();
  // The report stays open with only the switch off, so missing lines are due to the switch and not
  // to a closed file.
  sim_->report.SetDebugOutput(false);
  ProTestShooter(200, 130, 45, 12, 0);
  Throw(DiceSet{4, 4});
  shooter_.shooter_throw_type = THROW_RANDOM;
  Throw(DiceSet{4, 4});
  const std::string report = Report();
  EXPECT_EQ(report.find("Rolling"), std::string::npos);
  EXPECT_EQ(report.find("Pro test dice set"), std::string::npos);
}

}  // namespace

}  // namespace tumblecore
