// What the risk-of-ruin run window shows, computed from one reading of the
// engine's session counts.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace rolvane {

struct RorProgressSample {
  int64_t played = 0;     // sessions ended so far
  int64_t sessions = 0;   // sessions to play
  int64_t upper = 0;      // ended by the profit limit
  int64_t lower = 0;      // ended by the loss limit
  int64_t maxEvents = 0;  // ended by the most betting events
};

struct RorProgressDisplay {
  int percent = 0;  // 0..100
  QString played;
  // "count/percent%" of the sessions played; none before the first one.
  std::optional<QString> upper;
  std::optional<QString> lower;
  std::optional<QString> maxEvents;
};

RorProgressDisplay DescribeRorProgress(const RorProgressSample& sample);

}  // namespace rolvane
