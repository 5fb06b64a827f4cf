// Exports that create, reset and delete a simulation.
#include "sim/craps_sim.h"

#include <new>

namespace tumblecore {

extern "C" {

TUMBLECORE_API CrapsSim* RVNewCrapsSim(int32_t interfaceVersion) {
  // A version mismatch gives null just as a failed allocation does, so the caller cannot tell the
  // two apart.
  if (interfaceVersion != RV_INTERFACE_VERSION) return nullptr;
  try {
    return new CrapsSim;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

TUMBLECORE_API int32_t RVDeleteCrapsSim(CrapsSim* sim) {
  delete FromHandle(sim);
  return 1;
}

// The pointer leads into the simulation object itself and ends with it.
TUMBLECORE_API SimSetup* RVGetSimSetup(CrapsSim* sim) {
  return sim != nullptr ? &FromHandle(sim)->setup : nullptr;
}

// Only the setup is reset; listed messages, bet books and the random generator keep their state.
TUMBLECORE_API int32_t ZAZoviCrapsSim(CrapsSim* sim) {
  if (sim != nullptr) SetDefaultSetup(FromHandle(sim)->setup);
  return 1;
}

TUMBLECORE_API int32_t RVReportWritten(CrapsSim* sim) {
  return sim != nullptr && FromHandle(sim)->reportWritten ? 1 : 0;
}

} // extern "C"

}  // namespace tumblecore
