// A betting module that refuses every interface version.
#include <rolvane/bet_module.h>

extern "C" RV_MODULE_API int32_t RVBetSystemInit(int32_t, BetModule*) {
  return RV_BET_MODULE_REFUSED;
}
