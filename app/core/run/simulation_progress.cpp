#include "run/simulation_progress.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace rolvane {

namespace {

// A run without rounds to do (never set up) shows nothing rather than
// dividing by zero.
int PercentDone(int64_t progress, int64_t numRounds) {
  if (numRounds <= 0 || progress <= 0) return 0;
  if (progress >= numRounds) return 100;
  return static_cast<int>(progress * 100 / numRounds);
}

// Projects the rate measured so far onto the rounds still to do.
std::optional<int64_t> SecondsRemaining(const ProgressSample& sample) {
  if (sample.progress == 0 || sample.numRounds <= 0 || sample.clocksPerSecond <= 0) return std::nullopt;
  const int64_t done = std::min(sample.progress, sample.numRounds);
  if (done <= 0) return std::nullopt;
  const int64_t elapsed = std::max<int64_t>(0, int64_t{sample.clockLast} - sample.clockStart);
  const double seconds = static_cast<double>(sample.numRounds - done) /
                         (static_cast<double>(done) * sample.clocksPerSecond) * static_cast<double>(elapsed);
  // Far beyond any real run; keeps the conversion defined.
  constexpr double kLongest = 1e15;
  return static_cast<int64_t>(std::clamp(seconds, 0.0, kLongest));
}

}  // namespace

QString FormatTimeRemaining(int64_t seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "%02" PRId64 ":%02d:%02d", seconds / 3600,
                static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
  return QString::fromLatin1(text);
}

ProgressDisplay DescribeProgress(const ProgressSample& sample) {
  ProgressDisplay display;
  display.percent = PercentDone(sample.progress, sample.numRounds);
  if (const auto seconds = SecondsRemaining(sample)) display.timeRemaining = FormatTimeRemaining(*seconds);

  char text[48];
  std::snprintf(text, sizeof text, "%" PRId64, sample.progress / 1000);
  display.roundsThousands = QString::fromLatin1(text);

  if (sample.wagered != 0.0) {
    const double expectation = sample.netWin * 100.0 / sample.wagered;
    std::snprintf(text, sizeof text, "%.4lf%%", expectation);
    display.expectation = expectation;
    display.expectationText = QString::fromLatin1(text);
  }
  return display;
}

}  // namespace rolvane
