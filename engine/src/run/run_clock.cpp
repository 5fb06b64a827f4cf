/*
 * Turns a steady clock into milliseconds counted from one origin; a reading paces the run's next
 * reading and, later in the run, is shared as its latest time.
 */
#include "run/run_clock.h"

#include "run/run_state.h"
#include "sim/shared_fields.h"

#include <chrono>
#include <ctime>

namespace tumblecore {

int32_t RunClockMilliseconds() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point origin = Clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - origin);
  return static_cast<int32_t>(elapsed.count());
}

int32_t CalendarSeconds() { return static_cast<int32_t>(std::time(nullptr)); }

namespace {
constexpr int32_t kClockSettleMilliseconds = 1000;
}  // namespace

void ReadRunClock(RunState& run) {
  SimSetup& setup = run.setup;
  const int32_t now = RunClockMilliseconds();
  run.clockPacer.Read(RunThrowCount(setup), now);
  // Up to and including 1000 ms, clockLast keeps the value StartClocks gave it, equal to
  // clockStart.
  if (now - setup.clockStart > kClockSettleMilliseconds) StoreShared(setup.clockLast, now);
}

}  // namespace tumblecore
