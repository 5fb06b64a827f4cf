#include "stats/running_stats.h"

#include "sim/shared_fields.h"

#include <algorithm>
#include <cmath>

void ResetStats(RunningStats& stats) {
  StoreShared(stats.count, int64_t{0});
  StoreShared(stats.minimum, 0.0);
  StoreShared(stats.maximum, 0.0);
  StoreShared(stats.sumOfSquares, 0.0);
  StoreShared(stats.sum, 0.0);
  StoreShared(stats.standardDeviation, 0.0);
  StoreShared(stats.variance, 0.0);
  StoreShared(stats.mean, 0.0);
}

int64_t AddStat(RunningStats& stats, double value, uint8_t record) {
  if (record == 0) return stats.count;
  if (stats.count == 0) {
    StoreShared(stats.minimum, value);
    StoreShared(stats.maximum, value);
  } else if (value < stats.minimum) {
    StoreShared(stats.minimum, value);
  } else if (value > stats.maximum) {
    StoreShared(stats.maximum, value);
  }
  StoreShared(stats.sum, stats.sum + value);
  StoreShared(stats.count, stats.count + 1);
  StoreShared(stats.sumOfSquares, stats.sumOfSquares + value * value);
  return stats.count;
}

void FinishStats(RunningStats& stats) {
  if (stats.count == 0) {
    StoreShared(stats.mean, 0.0);
    StoreShared(stats.variance, 0.0);
    StoreShared(stats.standardDeviation, 0.0);
    return;
  }
  const double count = static_cast<double>(stats.count);
  const double mean = stats.sum / count;
  // Equal values can leave a tiny negative difference from rounding; a
  // variance is never below 0 and its square root must stay a number.
  const double variance = std::max(0.0, stats.sumOfSquares / count - mean * mean);
  StoreShared(stats.mean, mean);
  StoreShared(stats.variance, variance);
  StoreShared(stats.standardDeviation, std::sqrt(variance));
}
