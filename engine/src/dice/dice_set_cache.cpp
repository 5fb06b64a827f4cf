#include "dice/dice_set_cache.h"

#include <limits>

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
    double runningSum = 0.0;
    cached.sumsRise = true;
    for (int32_t i = 0; i < kOutcomeCount; ++i) {
      runningSum += cached.table.weight[i];
      cached.runningSum[i] = runningSum;
      if (!(cached.table.weight[i] >= 0.0)) cached.sumsRise = false;
    }
    const double total = cached.table.total;
    const bool wholeRange = total >= 1.0 && total < std::numeric_limits<int32_t>::max();
    cached.wholeDraw = wholeRange ? RandomGenerator::PrepareRange(1, static_cast<int32_t>(total))
                                  : RandomGenerator::PreparedRange{};
    entry = &cached.table;
  }
  return *reinterpret_cast<const CachedDiceSet*>(entry);
}
