#include "stats/running_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace tumblecore {

namespace {

TEST(RunningStats, RecordZeroLeavesEveryFieldAsItWas) {
  RunningStats stats{};
  AddStat(stats, 4.0);
  const RunningStats before = stats;
  EXPECT_EQ(AddStat(stats, 100.0, 0), 1);
  EXPECT_EQ(stats.count, before.count);
  EXPECT_EQ(stats.minimum, before.minimum);
  EXPECT_EQ(stats.maximum, before.maximum);
  EXPECT_EQ(stats.sum, before.sum);
  EXPECT_EQ(stats.sumOfSquares, before.sumOfSquares);
}

TEST(RunningStats, MomentsOfFiveOneNine) {
  RunningStats stats{};
  ResetStats(stats);
  AddStat(stats, 5.0);
  AddStat(stats, 1.0);
  EXPECT_EQ(AddStat(stats, 9.0), 3);
  EXPECT_EQ(stats.minimum, 1.0);
  EXPECT_EQ(stats.maximum, 9.0);
  EXPECT_EQ(stats.sum, 15.0);
  EXPECT_EQ(stats.sumOfSquares, 107.0);
  FinishStats(stats);
  EXPECT_DOUBLE_EQ(stats.mean, 5.0);
  EXPECT_DOUBLE_EQ(stats.variance, 107.0 / 3.0 - 25.0);
  EXPECT_NEAR(stats.standardDeviation, 3.2659863, 1e-7);
}

TEST(RunningStats, FirstValueSetsBothExtremesEvenWhenNegative) {
  RunningStats stats{};
  AddStat(stats, -7.0);
  EXPECT_EQ(stats.minimum, -7.0);
  EXPECT_EQ(stats.maximum, -7.0);
}

TEST(RunningStats, FinishWithoutValuesGivesZeros) {
  RunningStats stats{};
  stats.mean = stats.variance = stats.standardDeviation = 99.0;
  FinishStats(stats);
  EXPECT_EQ(stats.mean, 0.0);
  EXPECT_EQ(stats.variance, 0.0);
  EXPECT_EQ(stats.standardDeviation, 0.0);
}

// Three equal values of 0.1: sumOfSquares / 3 - mean^2 comes out slightly
// below 0 in doubles; the square root of that would be NaN.
TEST(RunningStats, RoundingNeverMakesTheVarianceNegative) {
  for (const double value : {0.1, 0.2}) {
    RunningStats stats{};
    for (int i = 0; i < 3; ++i) AddStat(stats, value);
    volatile double naive = stats.sumOfSquares / 3.0 - (stats.sum / 3.0) * (stats.sum / 3.0);
    ASSERT_LT(naive, 0.0) << "fixture no longer shows the rounding fault for " << value;
    FinishStats(stats);
    EXPECT_EQ(stats.variance, 0.0) << value;
    EXPECT_EQ(stats.standardDeviation, 0.0) << value;
    EXPECT_FALSE(std::isnan(stats.standardDeviation));
  }
}

TEST(RunningStats, ResetClearsEverything) {
  RunningStats stats{};
  AddStat(stats, 3.0);
  FinishStats(stats);
  ResetStats(stats);
  const RunningStats zero{};
  EXPECT_EQ(0, std::memcmp(&stats, &zero, sizeof stats));
}

} // namespace

namespace {

// Two values added at once must leave the record exactly as two single
// additions do, whatever the record held before and wherever the values
// fall against its extremes.
TEST(RunningStats, PairAddsAsTwoSingleAdditions) {
  // Both zeros: an extreme keeps the sign of the value that set it.
  const double values[] = {-40.0, -7.5, -1.0, -0.0, 0.0, 0.1, 1.0, 3.0, 12.0, 55.0};
  std::vector<RunningStats> starts;
  starts.push_back(RunningStats{});
  for (const double a : {-3.0, 0.0, 5.0}) {
    for (const double b : {-3.0, 2.0, 9.0}) {
      RunningStats stats{};
      AddStat(stats, a);
      AddStat(stats, b);
      starts.push_back(stats);
    }
  }
  for (const RunningStats& start : starts) {
    for (const double first : values) {
      for (const double second : values) {
        RunningStats single = start;
        AddStat(single, first);
        AddStat(single, second);
        RunningStats pair = start;
        AddStatPair(pair, first, second);
        EXPECT_EQ(0, std::memcmp(&single, &pair, sizeof single))
            << "count " << start.count << ", min " << start.minimum << ", max " << start.maximum << ": " << first
            << " then " << second;
      }
    }
  }
}

} // namespace

}  // namespace tumblecore
