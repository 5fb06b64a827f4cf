#include "module_info.h"

#include <module_support/module_record.h>

extern "C" int32_t RVBetSystemInit(int32_t interfaceVersion, BetModule* module) {
  // No BetResolved: the host's null stays.
  return module_support::FillBetModule(interfaceVersion, module, velmora::kScriptModuleName, nullptr);
}
