// Cancel and pause, set by the UI thread while a run goes on. The run polls
// both after every throw and every hand, so it stops or holds within one
// throw however long a hand lasts.
#pragma once

#include "sim/shared_fields.h"

#include <tumblecore/tumblecore.h>

namespace tumblecore {

inline bool CancelRequested(SimSetup& setup) { return LoadShared(setup.cancel) != 0; }

inline bool PauseRequested(SimSetup& setup) { return LoadShared(setup.pause) != 0; }

// Holds the run while pause is set, testing every 500 ms. True when cancel
// was found set during the pause: the run must stop at once.
bool WaitWhilePaused(SimSetup& setup);

}  // namespace tumblecore
