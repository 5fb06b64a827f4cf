#include "dice/dice_set_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tumblecore {

namespace {

// The cache holds one hidden entry past the 576: the block that owns the
// tables. An entry points into the block once its table is built. The
// block's elements start with their table, so the entries (typed by the
// shared record) convert back to the elements.
constexpr int32_t kStorageEntry = RV_DICE_SET_COUNT;

int32_t CacheIndex(const DiceSet& diceSet) { return diceSet.left * kOrientationCount + diceSet.right; }

CachedDiceSet* StorageBlock(Shooter& shooter) {
  return reinterpret_cast<CachedDiceSet*>(shooter.diceSetCache[kStorageEntry]);
}

}  // namespace

void PrepareCellSearch(CachedDiceSet& cached) {
  double runningSum = 0.0;
  cached.sumsRise = true;
  for (int32_t i = 0; i < kOutcomeCount; ++i) {
    runningSum += cached.table.weight[i];
    cached.runningSum[i] = runningSum;
    if (!(cached.table.weight[i] >= 0.0)) cached.sumsRise = false;
  }
  // Draws run from 1 to the total. A bucket's first cell is the first whose
  // sum reaches the bucket's lowest draw, less a margin far above the
  // rounding of the bucket number, so that no draw of the bucket lies below
  // it; the first bucket also takes every draw below 1 and starts at cell 0.
  const double total = cached.table.total;
  const double span = total - 1.0;
  cached.bucketScale = span > 0.0 && std::isfinite(span) ? CachedDiceSet::kCellBuckets / span : 0.0;
  const double margin = 1e-9 * std::max(1.0, std::fabs(total));
  int32_t cell = 0;
  cached.firstCellOfBucket[0] = 0;
  for (int32_t bucket = 1; bucket < CachedDiceSet::kCellBuckets; ++bucket) {
    const double lowest = cached.bucketScale > 0.0 ? 1.0 + bucket / cached.bucketScale - margin : 1.0 - margin;
    while (cell < kOutcomeCount && cached.runningSum[cell] < lowest) ++cell;
    // At most the last cell, which the search then tests itself.
    cached.firstCellOfBucket[bucket] = static_cast<uint8_t>(std::min(cell, kOutcomeCount - 1));
  }
}

void PrepareWholeDraw(CachedDiceSet& cached) {
  const double total = cached.table.total;
  const bool wholeRange = total >= 1.0 && total < std::numeric_limits<int32_t>::max();
  const RandomGenerator::PreparedRange range =
      wholeRange ? RandomGenerator::PrepareRange(1, static_cast<int32_t>(total)) : RandomGenerator::PreparedRange{};
  cached.wholeDraw = range;
  cached.wholeCellBits = 0;
  if (!cached.sumsRise || (range.drawBits != 15 && range.drawBits != 23)) return;
  // Every sum whole and at most the range's top, which the last one is:
  // the products then stay at most the draw's limit, below 2^23.
  const double high = range.high;
  for (int32_t i = 0; i < kOutcomeCount; ++i) {
    const double sum = cached.runningSum[i];
    if (!(sum >= 0.0 && sum <= high && sum == std::floor(sum))) return;
    cached.drawsBelowCellEnd[i] = static_cast<uint32_t>(sum) * range.bucket;
  }
  if (cached.runningSum[kOutcomeCount - 1] != high) return;
  const int32_t sliceShift = range.drawBits - CachedDiceSet::kWholeSliceBits;
  int32_t cell = 0;
  for (int32_t slice = 0; slice < CachedDiceSet::kWholeSlices; ++slice) {
    const uint32_t lowest = static_cast<uint32_t>(slice) << sliceShift;
    while (cell < kOutcomeCount - 1 && cached.drawsBelowCellEnd[cell] <= lowest) ++cell;
    cached.firstCellOfWholeSlice[slice] = static_cast<uint8_t>(cell);
  }
  cached.wholeCellBits = static_cast<uint8_t>(range.drawBits);
}

void AllocateDiceSetCache(Shooter& shooter) {
  ReleaseDiceSetCache(shooter);
  OutcomeWeightTable** entries = new OutcomeWeightTable*[RV_DICE_SET_COUNT + 1]();
  entries[kStorageEntry] = &(new CachedDiceSet[RV_DICE_SET_COUNT])->table;
  shooter.diceSetCache = entries;
}

void ReleaseDiceSetCache(Shooter& shooter) {
  if (!shooter.diceSetCache) return;
  delete[] StorageBlock(shooter);
  delete[] shooter.diceSetCache;
  shooter.diceSetCache = nullptr;
}

const CachedDiceSet& BuildCachedDiceSet(Shooter& shooter, const DiceSet& diceSet) {
  if (!shooter.diceSetCache) AllocateDiceSetCache(shooter);
  const int32_t index = CacheIndex(diceSet);
  OutcomeWeightTable*& entry = shooter.diceSetCache[index];
  if (!entry) {
    CachedDiceSet& cached = StorageBlock(shooter)[index];
    BuildOutcomeWeights(shooter.proTest, diceSet, cached.table);
    PrepareCellSearch(cached);
    PrepareWholeDraw(cached);
    entry = &cached.table;
  }
  return *reinterpret_cast<const CachedDiceSet*>(entry);
}

}  // namespace tumblecore
