// How many hands had each length, with a geometric fit of the hand lengths
// at the median.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct HandLengthTally {
  std::vector<int64_t> counts; // entry i: hands of i throws
};

namespace tumblecore {

HandLengthTally* CreateTally();
void ReleaseTally(HandLengthTally* tally); // null allowed

// Length 0; the storage is kept for the next run.
void ClearTally(HandLengthTally& tally);

// AddHandLength for a length the tally has no entry for yet: it grows.
void AddLongerHandLength(HandLengthTally& tally, int64_t length);

// Counts one hand of the given length (negative lengths are ignored).
// Inline for lengths the tally holds already, as nearly every hand's does.
inline void AddHandLength(HandLengthTally& tally, int64_t length) {
  if (length >= 0 && static_cast<size_t>(length) < tally.counts.size()) {
    tally.counts[static_cast<size_t>(length)] += 1;
    return;
  }
  AddLongerHandLength(tally, length);
}

int64_t TallyLength(const HandLengthTally& tally);
int64_t TallyTotal(const HandLengthTally& tally);

// The count at the index, -1 when the index is outside the tally.
int64_t TallyCountAt(const HandLengthTally& tally, int64_t index);

// The hand length that a fraction p (0 < p <= 1) of the hands reach or pass,
// from a geometric law fitted at the median; continuationRate receives the
// fitted chance r that a hand goes on after each throw beyond the second.
// A tally without hands gives 0 and r = 0.
double TallyPercentile(const HandLengthTally& tally, double p, double& continuationRate);

// 1 - r of the fit at p = 0.5; 0 for a tally without hands.
double SevenOutRate(const HandLengthTally& tally);

}  // namespace tumblecore
