#include "dice/dice_set_cache.h"

#include "dice/die_orientation.h"
#include "dice/outcome_weights.h"

namespace {

// The cache holds one hidden entry past the 576: the block that owns the
// tables. An entry points into the block once its table is built.
constexpr int32_t kStorageEntry = RV_DICE_SET_COUNT;

int32_t CacheIndex(const DiceSet& diceSet) { return diceSet.left * kOrientationCount + diceSet.right; }

}  // namespace

void AllocateDiceSetCache(Shooter& shooter) {
  ReleaseDiceSetCache(shooter);
  OutcomeWeightTable** entries = new OutcomeWeightTable*[RV_DICE_SET_COUNT + 1]();
  entries[kStorageEntry] = new OutcomeWeightTable[RV_DICE_SET_COUNT];
  shooter.diceSetCache = entries;
}

void ReleaseDiceSetCache(Shooter& shooter) {
  if (!shooter.diceSetCache) return;
  delete[] shooter.diceSetCache[kStorageEntry];
  delete[] shooter.diceSetCache;
  shooter.diceSetCache = nullptr;
}

const OutcomeWeightTable& CachedOutcomeWeights(Shooter& shooter, const DiceSet& diceSet) {
  if (!shooter.diceSetCache) AllocateDiceSetCache(shooter);
  const int32_t index = CacheIndex(diceSet);
  OutcomeWeightTable*& entry = shooter.diceSetCache[index];
  if (!entry) {
    entry = &shooter.diceSetCache[kStorageEntry][index];
    BuildOutcomeWeights(shooter.proTest, diceSet, *entry);
  }
  return *entry;
}
