// The search for the cell a Pro Test draw lands in must find exactly the
// cell that walking the running sums cell by cell finds.
#include "dice/dice_set_cache.h"
#include "dice/pro_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tumblecore {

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

// A set prepared as a throw prepares it: the search and the whole draw.
CachedDiceSet PreparedWithWeights(const std::vector<double>& weights) {
  CachedDiceSet cached = WithWeights(weights);
  PrepareWholeDraw(cached);
  return cached;
}

// The cell a whole-number throw found before the whole lookup: the value
// 1 + v / bucket of the prepared draw v, walked over the running sums.
int32_t WalkToCellOfDraw(const CachedDiceSet& cached, uint32_t draw) {
  return WalkToCell(cached, 1.0 + static_cast<double>(draw / cached.wholeDraw.bucket));
}

// Draws around every cell end and slice edge, draws far apart over the
// whole range, and, for ranges of up to a million draws, every draw.
std::vector<uint32_t> WholeProbeDraws(const CachedDiceSet& cached) {
  const uint32_t limit = cached.wholeDraw.limit;
  std::vector<uint32_t> draws;
  if (limit <= 1'000'000) {
    for (uint32_t draw = 0; draw < limit; ++draw) draws.push_back(draw);
    return draws;
  }
  for (uint32_t draw = 0; draw < limit; draw += 997) draws.push_back(draw);
  std::vector<uint32_t> edges(std::begin(cached.drawsBelowCellEnd), std::end(cached.drawsBelowCellEnd));
  const uint32_t sliceShift = static_cast<uint32_t>(cached.wholeCellBits - CachedDiceSet::kWholeSliceBits);
  for (uint32_t slice = 0; slice < CachedDiceSet::kWholeSlices; ++slice) edges.push_back(slice << sliceShift);
  for (uint32_t edge : edges) {
    for (uint32_t draw = edge > 2 ? edge - 2 : 0; draw <= edge + 2; ++draw) {
      if (draw < limit) draws.push_back(draw);
    }
  }
  draws.push_back(limit - 1);
  return draws;
}

// Whole weights: tiny and large totals, 15- and 23-bit draws, runs of
// zero-weight cells at the start, the middle and the end, one heavy cell
// among light ones, and a real Pro Test table.
std::vector<std::vector<double>> WholeWeightPatterns() {
  std::vector<std::vector<double>> patterns = {
      {1.0},                                        // fair dice, total 36
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
       0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0},  // total 1
      {17.0, 3.0, 0.0, 41.0, 5.0, 1.0, 0.0, 2.0, 9.0},
      {0.0, 0.0, 250.0, 0.0, 1.0},
      {12.0, 0.0, 0.0, 0.0, 0.0, 0.0},              // zeros last
      {1000.0, 1.0, 1.0, 3.0},
      {910.0},                                      // total 32760: the largest 15-bit draw
      {911.0},                                      // total 32796: 23-bit draws
      {232000.0, 1.0, 0.0, 5.0},                    // 23-bit, 4 draws per value
      {233016.0},                                   // total 8388576: one draw per value
  };
  ProTestRecord record{};
  record.shooter_k_num_rolls = 300;
  record.shooter_k1_pass = 180;
  record.shooter_k2_pass = 60;
  record.shooter_k3_fail = 25;
  record.shooter_k_conf = 95;
  record.shooter_use_k1 = record.shooter_use_k2 = record.shooter_use_k3 = 1;
  SetProTest(record);
  for (const DiceSet diceSet : {DiceSet{0, 0}, DiceSet{5, 17}}) {
    OutcomeWeightTable table;
    BuildOutcomeWeights(record, diceSet, table);
    patterns.emplace_back(std::begin(table.weight), std::end(table.weight));
  }
  return patterns;
}

// The whole lookup must find, for every draw, the cell that the walk over
// the running sums finds for the value that draw stands for; and drawing
// the cell takes the generator through the same steps as the prepared draw.
TEST(CachedDiceSetSearch, EveryWholeDrawLandsWhereTheWalkLands) {
  const std::vector<std::vector<double>> patterns = WholeWeightPatterns();
  for (size_t p = 0; p < patterns.size(); ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    const CachedDiceSet cached = PreparedWithWeights(patterns[p]);
    ASSERT_TRUE(cached.HasWholeCells());
    ASSERT_EQ(cached.wholeCellBits, cached.wholeDraw.drawBits);
    for (uint32_t draw : WholeProbeDraws(cached)) {
      ASSERT_EQ(static_cast<int32_t>(cached.CellOfWholeDraw(draw)), WalkToCellOfDraw(cached, draw)) << draw;
    }
    for (uint32_t seed : {0u, 12345u, 0xDEADBEEFu}) {
      RandomGenerator viaLookup;
      RandomGenerator viaWalk;
      viaLookup.SeedRandom(seed);
      viaWalk.SeedRandom(seed);
      for (int32_t i = 0; i < 20'000; ++i) {
        const int32_t value = viaWalk.RandomInPreparedRange(cached.wholeDraw);
        const int32_t walked = WalkToCell(cached, static_cast<double>(value));
        ASSERT_EQ(static_cast<int32_t>(cached.DrawWholeCell(viaLookup)), walked) << i;
        ASSERT_EQ(viaLookup.state(), viaWalk.state()) << i;
      }
    }
  }
}

// Where whole numbers could land elsewhere than the walk, the lookup is
// left unset and throws take the search by doubles; the whole draw is
// prepared as before either way.
TEST(CachedDiceSetSearch, WholeLookupOnlyForWholeRisingSumsAndBucketedDraws) {
  const std::vector<std::vector<double>> patterns = {
      {0.37, 1.9, 0.002, 7.25, 0.5},  // fractional weights
      {2.0, 0.5, 1.0, 1.5},           // fractional sums, whole total
      {4.0, -1.0, 2.0},               // a negative weight: sums fall
      {0.0},                          // nothing to draw on
      {0.01},                         // a total below 1
      {233017.0},                     // total 8388612: too wide for buckets
      {1e300},                        // a total beyond int32
  };
  for (size_t p = 0; p < patterns.size(); ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    const CachedDiceSet cached = PreparedWithWeights(patterns[p]);
    EXPECT_FALSE(cached.HasWholeCells());
    const double total = cached.table.total;
    if (total >= 1.0 && total < std::numeric_limits<int32_t>::max()) {
      const RandomGenerator::PreparedRange expected = RandomGenerator::PrepareRange(1, static_cast<int32_t>(total));
      EXPECT_EQ(cached.wholeDraw.high, expected.high);
      EXPECT_EQ(cached.wholeDraw.drawBits, expected.drawBits);
      EXPECT_EQ(cached.wholeDraw.limit, expected.limit);
    } else {
      EXPECT_EQ(cached.wholeDraw.drawBits, 0);
      EXPECT_LT(cached.wholeDraw.high, cached.wholeDraw.low);
    }
  }
}

} // namespace

}  // namespace tumblecore
