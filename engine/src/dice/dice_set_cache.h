// A Pro Test shooter's outcome-weight tables, one per ordered dice set
// (index left x 24 + right), built on first use during a run.
#pragma once

#include "dice/die_orientation.h"
#include "dice/outcome_weights.h"
#include "dice/random_generator.h"

#include <tumblecore/tumblecore.h>

#include <cstdint>

// A dice set's table with the running sums of its weights, cell by cell in
// the order a throw walks them: worked out once, when the table is built,
// rather than added up again on every throw.
struct CachedDiceSet {
  OutcomeWeightTable table; // first: the shooter's cache entries point at it
  double runningSum[kOutcomeCount];
  // Every weight is 0 or more, so the running sums never fall.
  bool sumsRise = false;
  // The whole-number draw from 1 to the total, for totals from 1 up to the
  // largest int32 (an empty range otherwise).
  RandomGenerator::PreparedRange wholeDraw;

  // The draws from 1 to the total fall into kCellBuckets equal buckets; for
  // each, the first cell that a draw in it can reach. A throw starts its walk
  // there, and the walk nearly always ends on that cell.
  static constexpr int32_t kCellBuckets = 256;
  // Which phases of a hand the set can end, once the run has looked (0: not
  // yet); kept by the run's guard against hands that never end.
  uint8_t phaseCheck = 0;
  double bucketScale = 0.0;  // buckets per unit of the draw
  uint8_t firstCellOfBucket[kCellBuckets] = {};

  // The first cell whose running sum reaches x (is x or more); kOutcomeCount
  // when none does: the cell a walk over the running sums from the first
  // cell finds, for every x.
  int32_t FirstCellReaching(double x) const {
    if (sumsRise && x == x) {  // x == x: not NaN, which no sum reaches
      const double position = (x - 1.0) * bucketScale;
      const int32_t bucket = !(position > 0.0)                  ? 0
                             : position >= kCellBuckets - 1.0 ? kCellBuckets - 1
                                                                : static_cast<int32_t>(position);
      int32_t cell = firstCellOfBucket[bucket];
      // The bucket's first cell or the next one nearly always: that step is
      // taken without a branch, any further one by the walk.
      cell += runningSum[cell] < x ? 1 : 0;
      while (cell < kOutcomeCount && runningSum[cell] < x) ++cell;
      return cell;
    }
    for (int32_t i = 0; i < kOutcomeCount; ++i) {
      if (runningSum[i] >= x) return i;
    }
    return kOutcomeCount;
  }
};

// Works out the running sums, whether they rise and the buckets of the
// search from the table's weights and total.
void PrepareCellSearch(CachedDiceSet& cached);

// Start of a run: every entry empty. All 576 tables are reserved in one
// block here, so building one during a throw allocates nothing.
void AllocateDiceSetCache(Shooter& shooter);

// End of a run: frees the tables and the cache; the shooter's cache is null
// afterwards. Safe to call without a cache.
void ReleaseDiceSetCache(Shooter& shooter);

// CachedDiceSetFor for a set whose table is not built yet.
const CachedDiceSet& BuildCachedDiceSet(Shooter& shooter, const DiceSet& diceSet);

// The table of a valid dice set, built from the shooter's Pro Test values
// when the set is first thrown. Allocates the cache when the run has not.
// Inline for a built table: every Pro Test throw looks its set up here.
inline const CachedDiceSet& CachedDiceSetFor(Shooter& shooter, const DiceSet& diceSet) {
  if (shooter.diceSetCache != nullptr) {
    // An entry points at the table that starts its block element.
    const OutcomeWeightTable* entry = shooter.diceSetCache[diceSet.left * kOrientationCount + diceSet.right];
    if (entry != nullptr) return *reinterpret_cast<const CachedDiceSet*>(entry);
  }
  return BuildCachedDiceSet(shooter, diceSet);
}

inline const OutcomeWeightTable& CachedOutcomeWeights(Shooter& shooter, const DiceSet& diceSet) {
  return CachedDiceSetFor(shooter, diceSet).table;
}
