// What the run window shows of a running simulation, computed from one
// reading of the engine's shared fields.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace rolvane {

struct ProgressSample {
  int64_t progress = 0;
  int64_t numRounds = 0;
  int32_t clockStart = 0;  // milliseconds
  int32_t clockLast = 0;
  int32_t clocksPerSecond = 1000;
  double netWin = 0.0;   // sum of the run's bet results
  double wagered = 0.0;  // sum of the run's wagers
};

struct ProgressDisplay {
  int percent = 0;                       // 0..100
  std::optional<QString> timeRemaining;  // none until something is done
  QString roundsThousands;               // rounds done / 1000
  std::optional<double> expectation;     // percent; none until something is wagered
  std::optional<QString> expectationText;
};

ProgressDisplay DescribeProgress(const ProgressSample& sample);

// "hh:mm:ss"; the hours grow past two digits rather than wrap.
QString FormatTimeRemaining(int64_t seconds);

}  // namespace rolvane
