/*
 * Fills the host's module record with this module's name and its resolved-bet callback, then adds
 * the betting plan entry, but only if the record was accepted for the given interface version.
 */
#include "flat_bet.h"
#include "module_info.h"

#include <module_support/module_record.h>

extern "C" int32_t RVBetSystemInit(int32_t interfaceVersion, BetModule* module) {
  const int32_t answer =
      module_support::FillBetModule(interfaceVersion, module, kFlatBetModuleName, RVBetSystemBetResolved);
  if (answer == RV_BET_MODULE_ACCEPTED) module->BettingPlan = RVBetSystemBettingPlan;
  return answer;
}
