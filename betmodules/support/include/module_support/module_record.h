// Filling the host's BetModule record with a module's name and entries.
// Defined here rather than in the library: it names the module's own
// RVBetSystem* entries, so it is compiled into the module's RVBetSystemInit
// and the library never has to reach back into the module's objects (a
// static-archive link, as the tests and benchmarks do, could not resolve
// that).
#ifndef ROLVANE_MODULE_SUPPORT_MODULE_RECORD_H
#define ROLVANE_MODULE_SUPPORT_MODULE_RECORD_H

#include "module_support/module_entries.h"

#include <cstring>

namespace module_support {

// What RVBetSystemInit answers: for this interface version the record gets
// `name` (cut to fit), flag 1 and the module's RVBetSystem* entries, and the
// module is accepted; any other version, or no record, is refused and the
// record left untouched. A null `betResolved` leaves the host's null in place.
inline int32_t FillBetModule(int32_t interfaceVersion, BetModule* module, const char* name,
                             BetResolvedFn betResolved) {
  if (interfaceVersion != RV_INTERFACE_VERSION || module == nullptr) return RV_BET_MODULE_REFUSED;
  std::strncpy(module->name, name, sizeof module->name - 1);
  module->name[sizeof module->name - 1] = '\0';
  module->flag = 1;
  module->InstNew = RVBetSystemInstNew;
  module->InstEdit = RVBetSystemInstEdit;
  module->InstSave = RVBetSystemInstSave;
  module->InstLoad = RVBetSystemInstLoad;
  module->InstDel = RVBetSystemInstDel;
  module->InstBet = RVBetSystemInstBet;
  module->Info = RVBetSystemInfo;
  module->Sets = RVBetSystemSets;
  module->InstReport = RVBetSystemInstReport;
  module->StartSim = RVBetSystemStartSim;
  module->EndSim = RVBetSystemEndSim;
  module->StartWalkup = RVBetSystemStartWalkup;
  module->EndWalkup = RVBetSystemEndWalkup;
  if (betResolved != nullptr) module->BetResolved = betResolved;
  module->LoadError = RVBetSystemLoadError;
  module->SetHostServices = RVBetSystemSetHostServices;
  return RV_BET_MODULE_ACCEPTED;
}

}  // namespace module_support

#endif
