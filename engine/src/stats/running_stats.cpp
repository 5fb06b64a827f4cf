#include "stats/running_stats.h"

#include "sim/shared_fields.h"

#include <algorithm>
#include <cmath>

namespace tumblecore {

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

}  // namespace tumblecore
