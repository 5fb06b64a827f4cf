// The expected counts of fair dice that the dice statistics compare with.
#pragma once

#include <cstdint>

namespace tumblecore {

// Ways two dice make each total 2..12, out of 36.
inline constexpr int32_t kWaysToRoll[11] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};

// Expected throws of a total made kWaysToRoll ways: N x ways in 64 bits,
// then times 1/36.
inline double ExpectedSumCount(int64_t throws, int32_t ways) {
  return static_cast<double>(throws * ways) * (1.0 / 36.0);
}

// Expected throws of one ordered outcome, in whole throws (0 below 36).
inline int64_t ExpectedOutcomeCount(int64_t throws) { return throws / 36; }

}  // namespace tumblecore
