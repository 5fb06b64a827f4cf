/*
 * Turns one reading of the session counts into the percentage and texts to show, without touching
 * the engine or a widget.
 */
#include "ror/ror_progress.h"

#include <cinttypes>
#include <cstdio>

namespace rolvane {

namespace {

// No sessions asked for (the setup allows 0): nothing to show as done.
int PercentDone(int64_t played, int64_t sessions) {
  if (sessions <= 0 || played <= 0) return 0;
  if (played >= sessions) return 100;
  // Rounds down, so 100 appears only when all sessions are played: 999 of 1000 gives 99.
  return static_cast<int>(played * 100 / sessions);
}

// Divides by played, which the caller must have checked for 0. A count of 25 with 200 played gives
// "25/12.50%".
QString CountAndShare(int64_t count, int64_t played) {
  char text[64];
  std::snprintf(text, sizeof text, "%" PRId64 "/%.2lf%%", count, static_cast<double>(count) * 100.0 / played);
  return QString::fromLatin1(text);
}

}  // namespace

RorProgressDisplay DescribeRorProgress(const RorProgressSample& sample) {
  RorProgressDisplay display;
  display.percent = PercentDone(sample.played, sample.sessions);
  display.played = QString::number(static_cast<qlonglong>(sample.played));
  if (sample.played != 0) {
    display.upper = CountAndShare(sample.upper, sample.played);
    display.lower = CountAndShare(sample.lower, sample.played);
    display.maxEvents = CountAndShare(sample.maxEvents, sample.played);
  }
  return display;
}

}  // namespace rolvane
