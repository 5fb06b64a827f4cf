// The run's clock readings follow the pace of the table: a slow betting
// script still gets a fresh time figure every fraction of a second, a fast
// table reads the clock only once in many thousand throws.
#include "run/clock_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tumblecore {

namespace {

struct PaceResult {
  int64_t readings = 0;
  double longestGapMs = 0.0;  // between two readings, after the first
};

// Plays `throws` throws at `throwsPerMs`, reading the clock when due.
PaceResult PlayAtPace(double throwsPerMs, int64_t throws, ClockPacer& pacer, int64_t& thrown, double& timeMs) {
  PaceResult result;
  double lastReadingMs = timeMs;
  for (int64_t i = 0; i < throws; ++i) {
    ++thrown;
    timeMs += 1.0 / throwsPerMs;
    if (!pacer.Due(thrown)) continue;
    pacer.Read(thrown, static_cast<int32_t>(std::floor(timeMs)));
    if (result.readings > 0) result.longestGapMs = std::max(result.longestGapMs, timeMs - lastReadingMs);
    lastReadingMs = timeMs;
    ++result.readings;
  }
  return result;
}

TEST(ClockPacer, ASlowTableIsReadWellWithinASecond) {
  for (const double throwsPerMs : {0.05, 0.5, 3.0, 40.0}) {
    SCOPED_TRACE(throwsPerMs);
    ClockPacer pacer;
    pacer.Start(0, 0);
    int64_t thrown = 0;
    double timeMs = 0.0;
    const PaceResult result = PlayAtPace(throwsPerMs, static_cast<int64_t>(throwsPerMs * 20'000), pacer, thrown,
                                         timeMs);
    EXPECT_GT(result.readings, 20);
    EXPECT_LE(result.longestGapMs, 600.0);
  }
}

TEST(ClockPacer, AFastTableReadsRarely) {
  ClockPacer pacer;
  pacer.Start(0, 0);
  int64_t thrown = 0;
  double timeMs = 0.0;
  const PaceResult result = PlayAtPace(40'000.0, 10'000'000, pacer, thrown, timeMs);
  // 250 ms; the readings settle at the most throws between two of them.
  EXPECT_LT(result.readings, 10'000'000 / ClockPacer::kMostThrowsBetweenReadings + 40);
  EXPECT_LE(result.longestGapMs, 250.0);
}

TEST(ClockPacer, FollowsATableThatSlowsDown) {
  ClockPacer pacer;
  pacer.Start(0, 0);
  int64_t thrown = 0;
  double timeMs = 0.0;
  PlayAtPace(20.0, 100'000, pacer, thrown, timeMs);
  // A script that becomes slow: the first gap may be long, the rest are not.
  PlayAtPace(0.2, 6'000, pacer, thrown, timeMs);
  const PaceResult slow = PlayAtPace(0.2, 2'000, pacer, thrown, timeMs);
  EXPECT_GT(slow.readings, 20);
  EXPECT_LE(slow.longestGapMs, 600.0);
}

}  // namespace

}  // namespace tumblecore
