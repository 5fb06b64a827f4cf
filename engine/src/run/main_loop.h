// The main loop of a run: hands at spot after spot until the rounds are
// done, or one risk-of-ruin session until it passes a limit.
#pragma once

#include <cstdint>

namespace tumblecore {

struct RunState;

// Resets the results, bankroll, bet book and walkups, plays hands until the
// run or session must stop, and returns its code: 2 errors or a failed
// betting call, 1 cancelled, 3 warnings listed, 0 done; a session returns
// its limit's code (4 to 6) before warnings. A cancelled run or a failed
// betting call is never reported as done with warnings.
int32_t RunMainLoop(RunState& run);

}  // namespace tumblecore
