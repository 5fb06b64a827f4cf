#include "run/clock_pacer.h"

#include <algorithm>

namespace tumblecore {

namespace {
// The first readings come soon; the pace is unknown until then.
constexpr int64_t kFirstInterval = 64;
}  // namespace

void ClockPacer::Start(int64_t throws, int32_t now) {
  lastThrows_ = throws;
  lastTime_ = now;
  interval_ = kFirstInterval;
  nextRead_ = throws + interval_;
}

void ClockPacer::Read(int64_t throws, int32_t now) {
  const int64_t thrown = throws - lastThrows_;
  const int64_t elapsed = static_cast<int64_t>(now) - lastTime_;
  if (elapsed <= 0) {
    // Faster than the clock's resolution: twice as many throws next time.
    interval_ = std::min(interval_ * 2, kMostThrowsBetweenReadings);
  } else {
    interval_ = std::clamp(thrown * kTargetMilliseconds / elapsed, int64_t{1}, kMostThrowsBetweenReadings);
  }
  lastThrows_ = throws;
  lastTime_ = now;
  nextRead_ = throws + interval_;
}

}  // namespace tumblecore
