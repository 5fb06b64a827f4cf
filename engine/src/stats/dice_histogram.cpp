#include "stats/dice_histogram.h"

#include "sim/shared_fields.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kRollLogStep = 200;
}

void ResetHistogram(DiceHistogram& histogram) {
  std::memset(&histogram, 0, sizeof histogram);
}

void ResetHistogram(HandDiceHistogram& histogram) {
  ResetHistogram(histogram.counts);
}

void RecordThrow(DiceHistogram& histogram, int32_t die1, int32_t die2) {
  histogram.byOutcome[(die1 - 1) * 6 + (die2 - 1)] += 1;
  StoreShared(histogram.total, histogram.total + 1);
  histogram.bySum[die1 + die2 - 2] += 1;
}

const ThrowRecord& RecordLoggedThrow(HandDiceHistogram& histogram, int32_t die1, int32_t die2) {
  const int64_t entry = histogram.counts.total;
  if (entry >= histogram.rollLogCapacity) {
    const int32_t capacity = histogram.rollLogCapacity + kRollLogStep;
    ThrowRecord* grown = new ThrowRecord[capacity];
    if (histogram.rollLog != nullptr) {
      std::copy(histogram.rollLog, histogram.rollLog + histogram.rollLogCapacity, grown);
      delete[] histogram.rollLog;
    }
    histogram.rollLog = grown;
    histogram.rollLogCapacity = capacity;
  }
  ThrowRecord& logged = histogram.rollLog[entry];
  logged = ThrowRecord{die1, die2, die1 + die2 - 2, die1 + die2};
  RecordThrow(histogram.counts, die1, die2);
  return logged;
}

void ReleaseRollLog(HandDiceHistogram& histogram) {
  delete[] histogram.rollLog;
  histogram.rollLog = nullptr;
  histogram.rollLogCapacity = 0;
}
