#include "run/run_cancelled.h"

#include "run/shared_run_fields.h"

namespace rolvane {

bool RunWasCancelled(int32_t result, CrapsSim* sim) {
  if (result == SIM_RESULT_CANCELLED) return true;
  if (result != SIM_RESULT_WARNINGS || sim == nullptr) return false;
  // An error leaves the same request behind.
  return LoadShared(RVGetSimSetup(sim)->cancel) != 0 && RVGetError(sim, 0) == nullptr;
}

}  // namespace rolvane
