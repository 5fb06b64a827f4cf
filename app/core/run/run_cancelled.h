// Whether a run was cut short by a cancel (the Cancel button, or a signal in
// an unattended run).
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>

namespace rolvane {

// The engine answers a normal run that was cancelled after it had warnings
// with its warnings, so that they are listed; the cancel request it leaves
// behind still tells that the run did not finish. Errors leave the same
// request behind, but they answer as errors.
bool RunWasCancelled(int32_t result, CrapsSim* sim);

}  // namespace rolvane
