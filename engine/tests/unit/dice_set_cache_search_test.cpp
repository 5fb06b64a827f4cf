// The search for the cell a Pro Test draw lands in must find exactly the
// cell that walking the running sums cell by cell finds.
#include "dice/dice_set_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The walk the throw used to make, as the reference.
int32_t WalkToCell(const CachedDiceSet& cached, double x) {
  for (int32_t i = 0; i < kOutcomeCount; ++i) {
    if (cached.runningSum[i] >= x) return i;
  }
  return kOutcomeCount;
}

CachedDiceSet WithWeights(const std::vector<double>& weights) {
  CachedDiceSet cached{};
  double total = 0.0;
  for (int32_t i = 0; i < kOutcomeCount; ++i) {
    cached.table.weight[i] = weights[static_cast<size_t>(i) % weights.size()];
    total += cached.table.weight[i];
  }
  cached.table.total = total;
  PrepareCellSearch(cached);
  return cached;
}

// Every running sum, a hair below and above each, and points outside.
std::vector<double> ProbePoints(const CachedDiceSet& cached) {
  std::vector<double> points = {-1.0, 0.0, 0.5, 1.0, cached.table.total + 1.0,
                                std::numeric_limits<double>::infinity(), std::nan("")};
  for (double sum : cached.runningSum) {
    points.push_back(sum);
    points.push_back(std::nextafter(sum, -std::numeric_limits<double>::infinity()));
    points.push_back(std::nextafter(sum, std::numeric_limits<double>::infinity()));
    points.push_back(sum - 0.5);
  }
  return points;
}

TEST(CachedDiceSetSearch, FindsTheCellTheWalkFinds) {
  const std::vector<std::vector<double>> weightPatterns = {
      {1.0},                             // fair dice
      {0.0},                             // nothing to draw on
      {3.0, 0.0, 0.0, 7.0},              // runs of equal sums
      {0.0, 0.0, 0.0, 0.0, 0.0, 5.0},    // zeros first
      {12.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // zeros last
      {0.1, 0.2, 0.3, 1e-9, 123.456},    // fractional weights
      {4.0, -1.0, 2.0},                  // a negative weight: sums fall
  };
  for (size_t p = 0; p < weightPatterns.size(); ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    const CachedDiceSet cached = WithWeights(weightPatterns[p]);
    for (double x : ProbePoints(cached)) {
      ASSERT_EQ(cached.FirstCellReaching(x), WalkToCell(cached, x)) << "x = " << x;
    }
  }
}

// The throws draw whole numbers from 1 to the total, or fractions from 1.0
// to the total: every one of them, and the edges of the search's buckets,
// land where the walk lands.
TEST(CachedDiceSetSearch, EveryDrawLandsWhereTheWalkLands) {
  const std::vector<std::vector<double>> weightPatterns = {
      {1.0},
      {17.0, 3.0, 0.0, 41.0, 5.0, 1.0, 0.0, 2.0, 9.0},
      {0.0, 0.0, 250.0, 0.0, 1.0},
      {0.37, 1.9, 0.002, 7.25, 0.5},
      {1000.0, 1.0, 1.0, 3.0},
  };
  for (size_t p = 0; p < weightPatterns.size(); ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    const CachedDiceSet cached = WithWeights(weightPatterns[p]);
    const double total = cached.table.total;
    for (int64_t x = 1; x <= static_cast<int64_t>(total); ++x) {
      ASSERT_EQ(cached.FirstCellReaching(static_cast<double>(x)), WalkToCell(cached, static_cast<double>(x))) << x;
    }
    for (int32_t step = 0; step <= 8'388'607; step += 4099) {
      const double x = 1.0 + step * (1.0 / 8388607.0) * (total - 1.0);
      ASSERT_EQ(cached.FirstCellReaching(x), WalkToCell(cached, x)) << x;
    }
    for (int32_t bucket = 0; bucket <= CachedDiceSet::kCellBuckets; ++bucket) {
      const double edge = 1.0 + bucket / cached.bucketScale;
      for (const double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300)}) {
        ASSERT_EQ(cached.FirstCellReaching(x), WalkToCell(cached, x)) << x;
      }
    }
  }
}

TEST(CachedDiceSetSearch, OnlyRisingSumsAreMarkedSo) {
  EXPECT_TRUE(WithWeights({1.0, 0.0}).sumsRise);
  EXPECT_FALSE(WithWeights({1.0, -0.5}).sumsRise);
  EXPECT_FALSE(WithWeights({1.0, std::nan("")}).sumsRise);
}

} // namespace
