// Clock sources of a run: a millisecond count that only grows (progress
// windows compute rates from it) and the calendar time in seconds.
#pragma once

#include <cstdint>

namespace tumblecore {

// Milliseconds since the first call in this process; a 32-bit count lasts
// 24 days of process life, which no run comes near.
int32_t RunClockMilliseconds();

// Seconds since the epoch, as the report prints start and end times.
int32_t CalendarSeconds();

struct RunState;

// A normal run reads the clock: clockLast follows it once the run has gone
// on for a second, and the pacer sets the next reading.
void ReadRunClock(RunState& run);

}  // namespace tumblecore
