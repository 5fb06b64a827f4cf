#include "module_info.h"

#include <module_support/module_record.h>

extern "C" int32_t RVBetSystemInit(int32_t interfaceVersion, BetModule* module) {
  return module_support::FillBetModule(interfaceVersion, module, kFlatModuleName, RVBetSystemBetResolved);
}
