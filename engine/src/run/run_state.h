// What the parts of one RVRunSim call share: the simulation, the betting
// contexts, and the counters of the main loop and of the hand.
#pragma once

#include "run/clock_pacer.h"
#include "sim/craps_sim.h"

#include <rolvane/bet_module.h>

#include <cstdint>
#include <vector>

namespace tumblecore {

struct RunState {
  explicit RunState(CrapsSim& simulation) : sim(simulation), setup(simulation.setup) {}

  CrapsSim& sim;
  SimSetup& setup;

  // One context per betting system, at the system's index in the betting
  // system array. A bet keeps the context it was placed with, and a bet that
  // stays up into a later hand must still lead to the system that placed it,
  // so contexts are per system rather than per hand; the hand copies the
  // three outputs in and out around every betting call.
  std::vector<BetContext> contexts;

  // The betting plan of each system, at the same index: the table states
  // in which its InstBet call is needed, and the outputs of the calls that
  // are not. A system without a plan is called on every roll.
  struct SystemPlan {
    bool planned = false;
    BetPlanStep steps[RV_PLAN_STEP_COUNT] = {};
  };
  std::vector<SystemPlan> plans;

  // The shooters' hand tallies and dice-set caches are this run's.
  bool shootersPrepared = false;

  // Risk-of-ruin session: the hand tests the session limits, the main loop
  // skips the round count, the debug stop and the snapshot rows.
  bool session = false;

  // 0, or why the hand ended the run: 2 a failed betting call, 4 to 6 a
  // session limit.
  int32_t handCode = SIM_RESULT_DONE;

  // Run throw count at the latest snapshot check.
  int64_t lastCheckThrows = 0;
  // The settled bets the main loop last saw, and the run throw count when
  // their number last grew: a run that ends only by its bets must see them.
  int64_t betsSeen = 0;
  int64_t throwsAtLastBet = 0;
  // When a normal run reads its clock next.
  ClockPacer clockPacer;
};

// The context of a betting system that the run checks at its start: the
// system lies in the betting system array.
inline BetContext& ContextOf(RunState& run, const BetSystem* system) {
  return run.contexts[static_cast<size_t>(system - run.setup.betSystems)];
}

inline const RunState::SystemPlan* PlanOf(const RunState& run, const BetSystem* system) {
  const RunState::SystemPlan& plan = run.plans[static_cast<size_t>(system - run.setup.betSystems)];
  return plan.planned ? &plan : nullptr;
}

// The plan step of a table state: 0 the come-out, 1 to 6 the points 4, 5,
// 6, 8, 9, 10; -1 for a point no plan covers.
inline int32_t PlanStepOf(const GameState& game) {
  static constexpr int8_t kStepOfPoint[13] = {-1, -1, -1, -1, 1, 2, 3, -1, 4, 5, 6, -1, -1};
  if (game.comeOut != 0) return 0;
  return game.point >= 0 && game.point <= 12 ? kStepOfPoint[game.point] : -1;
}

inline int64_t RunThrowCount(const SimSetup& setup) { return setup.runDice.total; }

}  // namespace tumblecore
