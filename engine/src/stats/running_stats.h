// Count, extremes, sum and moments of a stream of values (bets, wagers,
// hand lengths, session results). The UI thread polls some of these records
// while a run goes on, so every field is stored with a relaxed atomic write.
#pragma once

#include "sim/shared_fields.h"

#include <tumblecore/tumblecore.h>

#include <cstdint>

void ResetStats(RunningStats& stats);

// Adds one value when record is not 0 (the bet code passes whether bets go
// to the player, so the shooter's private bets leave the statistics alone).
// Returns the count. Inline: every settled bet adds to several records.
inline int64_t AddStat(RunningStats& stats, double value, uint8_t record = 1) {
  if (record == 0) return stats.count;
  const int64_t count = stats.count;
  if (count == 0) {
    StoreShared(stats.minimum, value);
    StoreShared(stats.maximum, value);
  } else if (value < stats.minimum) {
    StoreShared(stats.minimum, value);
  } else if (value > stats.maximum) {
    StoreShared(stats.maximum, value);
  }
  StoreShared(stats.sum, stats.sum + value);
  StoreShared(stats.count, count + 1);
  StoreShared(stats.sumOfSquares, stats.sumOfSquares + value * value);
  return count + 1;
}

// Adds `first` and then `second`, as two AddStat calls would (the same sums
// in the same order, the same extremes), loading and storing each field once.
inline void AddStatPair(RunningStats& stats, double first, double second) {
  const int64_t count = stats.count;
  double minimum = first;
  double maximum = first;
  if (count != 0) {
    minimum = stats.minimum;
    maximum = stats.maximum;
    if (first < minimum) {
      minimum = first;
    } else if (first > maximum) {
      maximum = first;
    }
  }
  if (second < minimum) {
    minimum = second;
  } else if (second > maximum) {
    maximum = second;
  }
  StoreShared(stats.minimum, minimum);
  StoreShared(stats.maximum, maximum);
  StoreShared(stats.sum, (stats.sum + first) + second);
  StoreShared(stats.count, count + 2);
  StoreShared(stats.sumOfSquares, (stats.sumOfSquares + first * first) + second * second);
}

// Brings mean, variance and standard deviation up to date.
void FinishStats(RunningStats& stats);
