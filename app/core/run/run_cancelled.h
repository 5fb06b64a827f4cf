// Whether a run was cut short by a cancel (the Cancel button, or a signal in
// an unattended run), as the user is told its result.
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>

namespace rolvane {

// The result to tell of a run that answered result. The engine answers a
// normal run that was cancelled after it had warnings with its warnings, so
// that they are listed; the cancel request it leaves behind still tells that
// the run did not finish, and such a run is told as cancelled. Errors leave
// the same request behind, but they answer as errors.
int32_t ResultToTell(int32_t result, CrapsSim* sim);

}  // namespace rolvane
