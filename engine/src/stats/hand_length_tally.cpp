#include "stats/hand_length_tally.h"

#include <cmath>
#include <algorithm>
#include <numeric>

namespace tumblecore {

HandLengthTally* CreateTally() { return new HandLengthTally; }

void ReleaseTally(HandLengthTally* tally) { delete tally; }

void ClearTally(HandLengthTally& tally) { tally.counts.clear(); }

void AddLongerHandLength(HandLengthTally& tally, int64_t length) {
  if (length < 0) return;
  const auto index = static_cast<size_t>(length);
  if (index >= tally.counts.size()) tally.counts.resize(index + 1, 0);
  tally.counts[index] += 1;
}

int64_t TallyLength(const HandLengthTally& tally) {
  return static_cast<int64_t>(tally.counts.size());
}

int64_t TallyTotal(const HandLengthTally& tally) {
  return std::accumulate(tally.counts.begin(), tally.counts.end(), int64_t{0});
}

int64_t TallyCountAt(const HandLengthTally& tally, int64_t index) {
  if (index < 0 || index >= TallyLength(tally)) return -1;
  return tally.counts[static_cast<size_t>(index)];
}

// Fits P(length <= i) = 1 - r^(i - 1): a hand lasts at least 2 throws and
// goes on after each further throw with chance r, chosen to meet the
// observed share of hands at the median length.
double TallyPercentile(const HandLengthTally& tally, double p, double& continuationRate) {
  continuationRate = 0.0;
  const int64_t total = TallyTotal(tally);
  if (total <= 0) return 0.0;

  // The median must hold at least one hand: with a single hand, half is 0
  // and the walk would stop before any hand, at a share of 0 (r = 1 and a
  // division by ln 1 = 0).
  const int64_t half = std::max<int64_t>(total / 2, 1);
  int64_t reached = 0;
  int64_t index = 0;
  for (; index < TallyLength(tally); ++index) {
    reached += tally.counts[static_cast<size_t>(index)];
    if (reached >= half) break;
  }

  const double share = static_cast<double>(reached) / static_cast<double>(total);
  // Below length 2, or with every hand at or under the median, the law
  // degenerates to r = 0: every hand ends at its shortest, 2 throws.
  if (index < 2 || share >= 1.0) return 2.0;
  const double rate = std::pow(1.0 - share, 1.0 / static_cast<double>(index - 1));
  continuationRate = rate;
  if (rate <= 0.0) return 2.0;
  return 2.0 + std::log(p) / std::log(rate);
}

double SevenOutRate(const HandLengthTally& tally) {
  if (TallyTotal(tally) <= 0) return 0.0;
  double rate = 0.0;
  TallyPercentile(tally, 0.5, rate);
  return 1.0 - rate;
}

}  // namespace tumblecore
