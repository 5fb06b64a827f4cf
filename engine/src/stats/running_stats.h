// Count, extremes, sum and moments of a stream of values (bets, wagers,
// hand lengths, session results).
//
// While a run goes on the UI thread polls a few records: the run window the
// player's net win and wager sums (the run's bet and wager records), the
// risk-of-ruin window the session counts. Those records are added to with
// the Polled functions, which store count and sum with relaxed atomic
// writes. Every other field, and every field of the other records, only the
// run's thread touches until the run ends; plain stores there leave the
// compiler free to keep values in registers and to schedule the stores.
#pragma once

#include "sim/shared_fields.h"

#include <tumblecore/tumblecore.h>

#include <cstdint>

namespace tumblecore {

void ResetStats(RunningStats& stats);

namespace running_stats {

// A store that another thread may see (kPolled) or that only this thread reads.
template <bool kPolled, class T>
inline void Store(T& field, T value) {
  if constexpr (kPolled) {
    StoreShared(field, value);
  } else {
    field = value;
  }
}

template <bool kPolled>
inline int64_t Add(RunningStats& stats, double value, uint8_t record) {
  if (record == 0) return stats.count;
  const int64_t count = stats.count;
  if (count == 0) {
    stats.minimum = value;
    stats.maximum = value;
  } else if (value < stats.minimum) {
    stats.minimum = value;
  } else if (value > stats.maximum) {
    stats.maximum = value;
  }
  Store<kPolled>(stats.sum, stats.sum + value);
  Store<kPolled>(stats.count, count + 1);
  stats.sumOfSquares = stats.sumOfSquares + value * value;
  return count + 1;
}

template <bool kPolled>
inline void AddPair(RunningStats& stats, double first, double second) {
  const int64_t count = stats.count;
  if (count == 0) {
    // As the second of two single additions: the first value stands unless
    // the second lies strictly beyond it.
    stats.minimum = second < first ? second : first;
    stats.maximum = second > first ? second : first;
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
    if (newMinimum) stats.minimum = minimum;
    if (newMaximum) stats.maximum = maximum;
  }
  Store<kPolled>(stats.sum, (stats.sum + first) + second);
  Store<kPolled>(stats.count, count + 2);
  stats.sumOfSquares = (stats.sumOfSquares + first * first) + second * second;
}

} // namespace running_stats

// Adds one value when record is not 0 (the bet code passes whether bets go
// to the player, so the shooter's private bets leave the statistics alone).
// Returns the count. Inline: every settled bet adds to several records.
inline int64_t AddStat(RunningStats& stats, double value, uint8_t record = 1) {
  return running_stats::Add<false>(stats, value, record);
}

// AddStat for a record the UI thread polls during the run.
inline int64_t AddPolledStat(RunningStats& stats, double value, uint8_t record = 1) {
  return running_stats::Add<true>(stats, value, record);
}

// Adds `first` and then `second`, as two AddStat calls would (the same sums
// in the same order, the same extremes), loading and storing each field at
// most once.
inline void AddStatPair(RunningStats& stats, double first, double second) {
  running_stats::AddPair<false>(stats, first, second);
}

// AddStatPair for a record the UI thread polls during the run.
inline void AddPolledStatPair(RunningStats& stats, double first, double second) {
  running_stats::AddPair<true>(stats, first, second);
}

// Brings mean, variance and standard deviation up to date.
void FinishStats(RunningStats& stats);

}  // namespace tumblecore
