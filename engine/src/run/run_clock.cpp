#include "run/run_clock.h"

#include <chrono>
#include <ctime>

int32_t RunClockMilliseconds() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point origin = Clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - origin);
  return static_cast<int32_t>(elapsed.count());
}

int32_t CalendarSeconds() { return static_cast<int32_t>(std::time(nullptr)); }
