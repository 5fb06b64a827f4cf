// The entries the engine calls during a run.
#include "flat_bet.h"

#include <module_support/module_entries.h>

namespace {

// Unchecked cast for calls made during a run: the instance must exist and be an RVFlatBet.
// RVBetSystemStartSim refuses a system without one.
pondrel::RVFlatBet& InstanceOf(BetSystem* system) { return *static_cast<pondrel::RVFlatBet*>(system->instance); }

}  // namespace

extern "C" int32_t RVBetSystemInstBet(BetContext* context) { return InstanceOf(context->system).Bet(*context); }

extern "C" int32_t RVBetSystemInstReport(BetSystem* system, CrapsSim* sim) {
  InstanceOf(system).Report(sim);
  return 1;
}

extern "C" int32_t RVBetSystemStartSim(BetSystem* system, CrapsSim* sim) {
  if (system->instance == nullptr) {
    RVAddError(sim, "flat bet error: the betting system '%s' has no settings", system->name);
    return 0;
  }
  system->runHandle = 0;
  InstanceOf(system).StartRun();
  return 1;
}

extern "C" int32_t RVBetSystemEndSim(BetSystem*, CrapsSim*) { return 1; }

extern "C" int32_t RVBetSystemStartWalkup(BetSystem*, CrapsSim*) { return 0; }

extern "C" int32_t RVBetSystemEndWalkup(BetSystem*, int32_t, CrapsSim*) { return 1; }

// Each call takes one bet off the count that Bet raised; when the count is already 0, an error is
// added instead.
extern "C" void RVBetSystemBetResolved(BetContext* context) {
  InstanceOf(context->system).BetResolved(context->sim);
}

// Returns 0 for no plan: on a null argument, or for a come or don't come system, which Bet must be
// called to refuse. `steps` needs room for RV_PLAN_STEP_COUNT entries.
extern "C" int32_t RVBetSystemBettingPlan(BetSystem* system, BetPlanStep* steps) {
  if (system == nullptr || system->instance == nullptr || steps == nullptr) return 0;
  return InstanceOf(system).Plan(steps) ? 1 : 0;
}
