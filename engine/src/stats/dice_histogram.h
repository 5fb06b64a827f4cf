// Throws counted by total and by outcome; the hand histogram also logs the
// throws in order.
#pragma once

#include "sim/shared_fields.h"

#include <tumblecore/tumblecore.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tumblecore {

// Counts and total to 0.
inline void ResetHistogram(DiceHistogram& histogram) { std::memset(&histogram, 0, sizeof histogram); }

// Counts and total to 0; the roll log keeps its storage and starts again at
// its first entry. Every hand starts so. The counts are cleared in pieces of
// 64 bytes, which the compiler writes as four vector stores each, where one
// clear of them all would become a string instruction with a slow start.
inline void ResetHistogram(HandDiceHistogram& histogram) {
  constexpr size_t kPiece = 64;
  constexpr size_t kCounts = offsetof(DiceHistogram, total);
  char* const counts = reinterpret_cast<char*>(&histogram.counts);
#pragma GCC unroll 8
  for (size_t at = 0; at + kPiece <= kCounts; at += kPiece) std::memset(counts + at, 0, kPiece);
  std::memset(counts + kCounts / kPiece * kPiece, 0, kCounts % kPiece);
  StoreShared(histogram.counts.total, int64_t{0});
}

// Counts one throw by its outcome index ((die1 - 1) * 6 + die2 - 1) and sum
// index (total - 2). Four histograms count every throw: the caller works
// the indices out once. Unsigned, so that they index without a sign
// extension.
inline void RecordThrowAt(DiceHistogram& histogram, uint32_t outcomeIndex, uint32_t sumIndex) {
  histogram.byOutcome[outcomeIndex] += 1;
  StoreShared(histogram.total, histogram.total + 1);
  histogram.bySum[sumIndex] += 1;
}

// Counts one throw of the two dice (each 1 to 6).
inline void RecordThrow(DiceHistogram& histogram, int32_t die1, int32_t die2) {
  RecordThrowAt(histogram, static_cast<uint32_t>((die1 - 1) * 6 + (die2 - 1)),
                static_cast<uint32_t>(die1 + die2 - 2));
}

// Makes room for one more logged throw: 200 entries more.
void GrowRollLog(HandDiceHistogram& histogram);

// Logs and counts one throw whose indices the caller worked out (as for
// RecordThrowAt); the log grows by 200 entries when full.
inline const ThrowRecord& RecordLoggedThrowAt(HandDiceHistogram& histogram, int32_t die1, int32_t die2,
                                              uint32_t outcomeIndex, uint32_t sumIndex) {
  const int64_t entry = histogram.counts.total;
  if (entry >= histogram.rollLogCapacity) [[unlikely]] GrowRollLog(histogram);
  ThrowRecord& logged = histogram.rollLog[entry];
  RecordThrowAt(histogram.counts, outcomeIndex, sumIndex);
  // Field by field: the compiler leaves these stores as they are, where it
  // would pack plain ones into a vector store that takes twice the
  // instructions.
  StoreShared(logged.die1, die1);
  StoreShared(logged.die2, die2);
  StoreShared(logged.sumIndex, static_cast<int32_t>(sumIndex));
  StoreShared(logged.sum, static_cast<int32_t>(sumIndex) + 2);
  return logged;
}

// Logs and counts one throw; the log grows by 200 entries when full.
inline const ThrowRecord& RecordLoggedThrow(HandDiceHistogram& histogram, int32_t die1, int32_t die2) {
  return RecordLoggedThrowAt(histogram, die1, die2, static_cast<uint32_t>((die1 - 1) * 6 + (die2 - 1)),
                             static_cast<uint32_t>(die1 + die2 - 2));
}

// Frees the roll log storage (the counts stay).
void ReleaseRollLog(HandDiceHistogram& histogram);

}  // namespace tumblecore
