// Ranking of all 576 ordered dice sets by their expected return.
#include "dice/dice_set_return.h"
#include "dice/die_orientation.h"
#include "dice/pro_test.h"

#include <algorithm>
#include <cmath>

namespace tumblecore {

namespace {

// Values equal to seven decimals tie, so that rounding noise does not
// reorder equally good dice sets.
double RankingValue(double expectation, double unit) {
  return std::ceil(expectation / unit * 10000000.0 + 0.5) * 0.0000001;
}

// Keeps the best entries, best first; among equal values the earlier one
// stays in front. Returns the new number of entries held.
int32_t InsertRanked(RankedDiceSet* ranked, int32_t held, int32_t capacity, const RankedDiceSet& entry) {
  if (held == capacity && entry.value <= ranked[held - 1].value) return held;
  int32_t position = 0;
  while (position < held && ranked[position].value >= entry.value) ++position;
  const int32_t kept = std::min(held + 1, capacity);
  for (int32_t i = kept - 1; i > position; --i) ranked[i] = ranked[i - 1];
  ranked[position] = entry;
  return kept;
}

}  // namespace

extern "C" TUMBLECORE_API int32_t RVGetOptimalDiceSet(ProTestRecord* record, const int32_t payoff[11],
                                                      RankedDiceSet* outRanked, int32_t count) {
  if (!record || !payoff || !outRanked || count < 1) return 0;
  if (!record->shooter_use_k1 && !record->shooter_use_k2 && !record->shooter_use_k3) return 0;
  SetProTest(*record);
  const double unit = PayoffUnit(payoff);
  int32_t held = 0;
  for (DieOrientation left = 0; left < kOrientationCount; ++left) {
    for (DieOrientation right = 0; right < kOrientationCount; ++right) {
      const double expectation = ExpectedDiceSetReturn(DiceSet{left, right}, payoff, *record);
      if (expectation == kFailedDiceSetReturn) return 0;
      held = InsertRanked(outRanked, held, count, RankedDiceSet{left, right, RankingValue(expectation, unit)});
    }
  }
  return 1;
}

}  // namespace tumblecore
