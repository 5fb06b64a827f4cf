// A betting module that takes the host's services and uses one of them at
// once, so that a test can see the table arrive.
#include <rolvane/bet_module.h>

#include <cstring>

namespace {

void TakeHostServices(const RVHostServices* services) {
  if (services != nullptr && services->OpenTextEditor != nullptr) services->OpenTextEditor("services module");
}

}  // namespace

extern "C" RV_MODULE_API int32_t RVBetSystemInit(int32_t version, BetModule* module) {
  if (version != RV_INTERFACE_VERSION) return RV_BET_MODULE_REFUSED;
  std::strcpy(module->name, "Services Module");
  module->flag = 1;
  module->SetHostServices = TakeHostServices;
  return RV_BET_MODULE_ACCEPTED;
}
