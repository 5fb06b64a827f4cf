/*
 * Connects a module to the host by writing its name and entry points into the host's record, after
 * which the host can call them through it. The version must match exactly, so a newer host is
 * refused just as an older one is.
 */
#include "module_support/module_record.h"

#include "module_support/module_entries.h"

#include <cstring>

namespace module_support {

int32_t FillBetModule(int32_t interfaceVersion, BetModule* module, const char* name, BetResolvedFn betResolved) {
  if (interfaceVersion != RV_INTERFACE_VERSION || module == nullptr) return RV_BET_MODULE_REFUSED;
  std::strncpy(module->name, name, sizeof module->name - 1);
  // strncpy leaves a name that fills its limit unterminated, so the last byte is set by hand.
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
  return RV_BET_MODULE_ACCEPTED;
}

}  // namespace module_support
