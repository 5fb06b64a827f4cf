#include "module_entries.h"
#include "module_info.h"

#include <cstring>

extern "C" int32_t RVBetSystemInit(int32_t interfaceVersion, BetModule* module) {
  if (interfaceVersion != RV_INTERFACE_VERSION || module == nullptr) return RV_BET_MODULE_REFUSED;
  std::strncpy(module->name, kScriptModuleName, sizeof module->name - 1);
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
  // No BetResolved: the host's null stays.
  module->LoadError = RVBetSystemLoadError;
  return RV_BET_MODULE_ACCEPTED;
}
