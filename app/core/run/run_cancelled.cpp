#include "run/run_cancelled.h"

#include "run/shared_run_fields.h"

namespace rolvane {

int32_t ResultToTell(int32_t result, CrapsSim* sim) {
  if (result != SIM_RESULT_WARNINGS || sim == nullptr) return result;
  // An error leaves the same request behind.
  const bool cancelled = LoadShared(RVGetSimSetup(sim)->cancel) != 0 && RVGetError(sim, 0) == nullptr;
  return cancelled ? SIM_RESULT_CANCELLED : result;
}

}  // namespace rolvane
