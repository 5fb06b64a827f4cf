/*
 * Manages the heap array behind a hand's roll log, which grows in fixed steps and is freed on
 * release.
 */
#include "stats/dice_histogram.h"

#include "sim/shared_fields.h"

#include <algorithm>

namespace tumblecore {

namespace {
constexpr int32_t kRollLogStep = 200;
}

// Moves the log to a new array, so references to earlier entries dangle.
void GrowRollLog(HandDiceHistogram& histogram) {
  const int32_t capacity = histogram.rollLogCapacity + kRollLogStep;
  ThrowRecord* grown = new ThrowRecord[capacity];
  if (histogram.rollLog != nullptr) {
    std::copy(histogram.rollLog, histogram.rollLog + histogram.rollLogCapacity, grown);
    delete[] histogram.rollLog;
  }
  histogram.rollLog = grown;
  histogram.rollLogCapacity = capacity;
}

void ReleaseRollLog(HandDiceHistogram& histogram) {
  delete[] histogram.rollLog;
  // Null and capacity 0 let a later growth start afresh; counts.total must be reset before logging
  // again, as it indexes the next entry.
  histogram.rollLog = nullptr;
  histogram.rollLogCapacity = 0;
}

}  // namespace tumblecore
