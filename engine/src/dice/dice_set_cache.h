// A Pro Test shooter's outcome-weight tables, one per ordered dice set
// (index left x 24 + right), built on first use during a run.
#pragma once

#include "dice/die_orientation.h"
#include "dice/outcome_weights.h"
#include "dice/random_generator.h"

#include <tumblecore/tumblecore.h>

#include <cstdint>

namespace tumblecore {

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

  // Whole-number throws without doubles. The whole draw's value is
  // 1 + v / bucket, v being its draw before the division; a whole running
  // sum S reaches that value exactly when v is below S x bucket. So the
  // throw's cell is the first whose S x bucket is above v: found from v
  // itself, in kWholeSlices equal slices of the draws like the buckets
  // above. Set up only when every running sum is whole, the sums rise, the
  // last one is the total and the whole draw is bucketed: then
  // wholeCellBits is the draw's bits, 15 or 23 (0 otherwise).
  static constexpr int32_t kWholeSliceBits = 10;
  static constexpr int32_t kWholeSlices = 1 << kWholeSliceBits;
  uint8_t wholeCellBits = 0;
  uint32_t drawsBelowCellEnd[kOutcomeCount] = {};  // S x bucket
  // For each slice, the first cell that a draw in it can land in.
  uint8_t firstCellOfWholeSlice[kWholeSlices] = {};

  bool HasWholeCells() const { return wholeCellBits != 0; }

  // The cell of the draw v, for a whole draw of Bits bits: nearly always
  // the slice's first cell. The last cell's end is the draw's limit,
  // above every draw, so the walk stops there at the latest.
  template <int32_t Bits>
  uint32_t CellOfWholeDraw(uint32_t draw) const {
    uint32_t cell = firstCellOfWholeSlice[draw >> (Bits - kWholeSliceBits)];
    while (draw >= drawsBelowCellEnd[cell]) ++cell;
    return cell;
  }
  uint32_t CellOfWholeDraw(uint32_t draw) const {
    return wholeCellBits == 23 ? CellOfWholeDraw<23>(draw) : CellOfWholeDraw<15>(draw);
  }

  // A whole-number throw's cell, for a whole draw of Bits bits, drawn with
  // the same generator steps as RandomInPreparedRange(wholeDraw).
  template <int32_t Bits>
  uint32_t DrawWholeCell(RandomGenerator& random) const {
    // A local generator keeps its state in a register: the stores of the
    // state could otherwise change the cell ends, as far as the compiler
    // knows.
    RandomGenerator local = random;
    const uint32_t cell = CellOfWholeDraw<Bits>(local.RandomBucketDraw<Bits>(wholeDraw.limit));
    random = local;
    return cell;
  }
  // The same for any set with whole cells.
  uint32_t DrawWholeCell(RandomGenerator& random) const {
    return wholeCellBits == 23 ? DrawWholeCell<23>(random) : DrawWholeCell<15>(random);
  }
};

// Works out the running sums, whether they rise and the buckets of the
// search from the table's weights and total.
void PrepareCellSearch(CachedDiceSet& cached);

// Prepares the whole-number draw from 1 to the total and, where it can
// serve, the whole-number cell lookup; after PrepareCellSearch.
void PrepareWholeDraw(CachedDiceSet& cached);

// Start of a run: every entry empty. All 576 tables are reserved in one
// block here, so building one during a throw allocates nothing.
void AllocateDiceSetCache(Shooter& shooter);

// End of a run: frees the tables and the cache; the shooter's cache is null
// afterwards. Safe to call without a cache.
void ReleaseDiceSetCache(Shooter& shooter);

// CachedDiceSetFor for a set whose table is not built yet.
const CachedDiceSet& BuildCachedDiceSet(Shooter& shooter, const DiceSet& diceSet);

// The cached set of a valid dice set once its table is built; null before.
inline CachedDiceSet* BuiltDiceSet(const Shooter& shooter, const DiceSet& diceSet) {
  if (shooter.diceSetCache == nullptr) return nullptr;
  // An entry points at the table that starts its block element.
  OutcomeWeightTable* entry = shooter.diceSetCache[diceSet.left * kOrientationCount + diceSet.right];
  return reinterpret_cast<CachedDiceSet*>(entry);
}

// The table of a valid dice set, built from the shooter's Pro Test values
// when the set is first thrown. Allocates the cache when the run has not.
// Inline for a built table: every Pro Test throw looks its set up here.
inline const CachedDiceSet& CachedDiceSetFor(Shooter& shooter, const DiceSet& diceSet) {
  if (const CachedDiceSet* built = BuiltDiceSet(shooter, diceSet)) return *built;
  return BuildCachedDiceSet(shooter, diceSet);
}

inline const OutcomeWeightTable& CachedOutcomeWeights(Shooter& shooter, const DiceSet& diceSet) {
  return CachedDiceSetFor(shooter, diceSet).table;
}

}  // namespace tumblecore
