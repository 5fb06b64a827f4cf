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
// in the same order, the same extremes), loading and storing each field at
// most once.
inline void AddStatPair(RunningStats& stats, double first, double second) {
  const int64_t count = stats.count;
  if (count == 0) {
    // As the second of two single additions: the first value stands unless
    // the second lies strictly beyond it.
    StoreShared(stats.minimum, second < first ? second : first);
    StoreShared(stats.maximum, second > first ? second : first);
  } else {
    double minimum = stats.minimum;
    double maximum = stats.maximum;
    bool newMinimum = false;
    bool newMaximum = false;
    if (first < minimum) {
      minimum = first;
      newMinimum = true;
    } else if (first > maximum) {
      maximum = first;
      newMaximum = true;
    }
    if (second < minimum) {
      minimum = second;
      newMinimum = true;
    } else if (second > maximum) {
      maximum = second;
      newMaximum = true;
    }
    if (newMinimum) StoreShared(stats.minimum, minimum);
    if (newMaximum) StoreShared(stats.maximum, maximum);
  }
  StoreShared(stats.sum, (stats.sum + first) + second);
  StoreShared(stats.count, count + 2);
  StoreShared(stats.sumOfSquares, (stats.sumOfSquares + first * first) + second * second);
}

// Brings mean, variance and standard deviation up to date.
void FinishStats(RunningStats& stats);
