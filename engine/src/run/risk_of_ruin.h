// A risk-of-ruin run: many bankroll sessions, each ended by a limit, with
// their results appended to the report file.
#pragma once

#include <cstdint>

namespace tumblecore {

struct RunState;

// Plays ror_sessions sessions and appends the risk-of-ruin results. 2 when
// the report file cannot be opened or a session ends with errors, 1 when
// cancelled (no results written then), else 3 with warnings listed or 0.
int32_t RunRiskOfRuinSessions(RunState& run);

}  // namespace tumblecore
