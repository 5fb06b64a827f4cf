// A library in BetModules that is no betting module: it lacks RVBetSystemInit.
#include <rolvane/bet_module.h>

extern "C" RV_MODULE_API int32_t RVBetSystemInfo(char* buffer, int32_t bufferSize) {
  if (bufferSize > 0) buffer[0] = '\0';
  return 0;
}
