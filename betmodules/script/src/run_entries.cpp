// The entries the engine calls during a run.
#include "bet_script.h"

#include <module_support/module_entries.h>

namespace {

velmora::BetScript* InstanceOf(BetSystem* system) { return static_cast<velmora::BetScript*>(system->instance); }

}  // namespace

extern "C" int32_t RVBetSystemInstBet(BetContext* context) { return InstanceOf(context->system)->Bet(*context); }

extern "C" int32_t RVBetSystemInstReport(BetSystem* system, CrapsSim* sim) {
  if (InstanceOf(system) == nullptr) return 0;
  InstanceOf(system)->Report(sim);
  return 1;
}

extern "C" int32_t RVBetSystemStartSim(BetSystem* system, CrapsSim* sim) {
  system->runHandle = 0;
  if (InstanceOf(system) == nullptr) {
    RVAddError(sim, "Script bet error: the betting system '%s' has no settings", system->name);
    return 0;
  }
  // New system, Script module, Cancel leaves a system without a file: an
  // empty path would name nothing the user could find.
  if (InstanceOf(system)->scriptFile.empty()) {
    RVAddError(sim, "Script bet error: no script file is chosen for the betting system '%s'", system->name);
    return 0;
  }
  return InstanceOf(system)->StartSim(*system, sim);
}

extern "C" int32_t RVBetSystemEndSim(BetSystem* system, CrapsSim* sim) {
  if (InstanceOf(system) != nullptr) InstanceOf(system)->EndSim(*system, sim);
  return 1;
}

extern "C" int32_t RVBetSystemStartWalkup(BetSystem* system, CrapsSim* sim) {
  InstanceOf(system)->WalkupStart(*system, sim);
  return 0;
}

extern "C" int32_t RVBetSystemEndWalkup(BetSystem* system, int32_t, CrapsSim* sim) {
  InstanceOf(system)->WalkupEnd(*system, sim);
  return 1;
}
