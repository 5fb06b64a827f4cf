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
  double runningSum = 0.0;
  cached.sumsRise = true;
  for (int32_t i = 0; i < kOutcomeCount; ++i) {
    cached.table.weight[i] = weights[static_cast<size_t>(i) % weights.size()];
    runningSum += cached.table.weight[i];
    cached.runningSum[i] = runningSum;
    if (!(cached.table.weight[i] >= 0.0)) cached.sumsRise = false;
  }
  cached.table.total = runningSum;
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

TEST(CachedDiceSetSearch, OnlyRisingSumsAreMarkedSo) {
  EXPECT_TRUE(WithWeights({1.0, 0.0}).sumsRise);
  EXPECT_FALSE(WithWeights({1.0, -0.5}).sumsRise);
  EXPECT_FALSE(WithWeights({1.0, std::nan("")}).sumsRise);
}

} // namespace
