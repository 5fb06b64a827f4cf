// What the parts of one RVRunSim call share: the simulation, the betting
// contexts, and the counters of the main loop and of the hand.
#pragma once

#include "run/clock_pacer.h"
#include "sim/craps_sim.h"

#include <rolvane/bet_module.h>

#include <cstdint>
#include <vector>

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
  // When a normal run reads its clock next.
  ClockPacer clockPacer;

  // Pro Test shooters: per shooter index, per dice set, what the weight
  // table allows (see throw_guard.h); empty for other shooters.
  std::vector<std::vector<uint8_t>> diceSetChecks;
};

// The context of a betting system that the run checks at its start: the
// system lies in the betting system array.
inline BetContext& ContextOf(RunState& run, const BetSystem* system) {
  return run.contexts[static_cast<size_t>(system - run.setup.betSystems)];
}

inline int64_t RunThrowCount(const SimSetup& setup) { return setup.runDice.total; }
