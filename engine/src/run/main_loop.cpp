#include "run/main_loop.h"

#include "run/hand_loop.h"
#include "run/run_clock.h"
#include "run/run_control.h"
#include "run/run_state.h"
#include "run/snapshots.h"
#include "run/walkup_choice.h"
#include "sim/shared_fields.h"
#include "sim/sim_messages.h"
#include "stats/dice_histogram.h"
#include "stats/hand_length_tally.h"
#include "stats/running_stats.h"

namespace tumblecore {

namespace {

constexpr int64_t kDebugThrowLimit = 10'000;
constexpr int64_t kSnapshotCheckThrows = 10'000;
// A run counted in bets and a risk-of-ruin session end only by their bets.
// Betting systems that have settled none for this many throws (a flat
// system limited to 0 bets, say) will not settle one, and the run would go
// on for ever; no system that bets at all leaves such a gap.
constexpr int64_t kMostThrowsWithoutABet = 10'000'000;

void ResetRun(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  StoreShared(setup.progress, int64_t{0});
  setup.pushedTotal = 0;
  run.handCode = SIM_RESULT_DONE;
  sim.spotIndex = -1;
  setup.gameState.comeOut = 1;
  sim.playerBook.Clear();
  ResetStats(setup.betStats);
  ResetStats(setup.stakeStats);
  ResetStats(setup.wagerStats);
  ResetHistogram(setup.runDice);
  ResetStats(setup.handStats);
  setup.snapshotCount = 0;
  setup.snapshotInterval = setup.num_rounds / 100;
  sim.currentWalkup = nullptr;
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    Shooter& shooter = setup.shooters[i];
    ResetStats(shooter.wagerStats);
    ResetStats(shooter.betStats);
    ResetStats(shooter.handStats);
    ResetHistogram(shooter.allDice);
    ResetHistogram(shooter.comeOutDice);
    ResetHistogram(shooter.pointDice);
    ClearTally(*shooter.handTally);
  }
  ClearTally(*setup.handTally);
  for (int32_t s = 0; s < setup.spotCount; ++s) setup.spots[s].currentWalkup = -1;
  run.lastCheckThrows = 0;
  run.betsSeen = 0;
  run.throwsAtLastBet = 0;
  run.clockPacer.Start(0, RunClockMilliseconds());
}

void UpdateProgress(SimSetup& setup) {
  switch (setup.rounds_type) {
    case ROUNDS_THROWS: StoreShared(setup.progress, setup.runDice.total); break;
    case ROUNDS_HANDS: StoreShared(setup.progress, setup.handStats.count); break;
    case ROUNDS_BETS: StoreShared(setup.progress, setup.betStats.count); break;
    default: break;
  }
}

// Normal runs: the rounds asked for, the debug stop, and the periodic
// snapshot check. True when the run is done.
bool NormalRunDone(RunState& run) {
  SimSetup& setup = run.setup;
  const int64_t throws = RunThrowCount(setup);
  if (setup.progress >= setup.num_rounds) return true;
  if (setup.debug_output == DEBUG_FIRST_10000 && throws >= kDebugThrowLimit) return true;
  if (throws - run.lastCheckThrows > kSnapshotCheckThrows) {
    SnapshotCheck(run);
    run.lastCheckThrows = throws;
  }
  return false;
}

// True, with the errors listed, when a run that ends only by its bets has
// seen none settled for too long. Tested once per hand.
bool BetsHaveStopped(RunState& run) {
  SimSetup& setup = run.setup;
  if (!run.session && setup.rounds_type != ROUNDS_BETS) return false;
  const int64_t throws = RunThrowCount(setup);
  if (setup.betStats.count != run.betsSeen) {
    run.betsSeen = setup.betStats.count;
    run.throwsAtLastBet = throws;
    return false;
  }
  if (throws - run.throwsAtLastBet <= kMostThrowsWithoutABet) return false;
  if (run.session) {
    AddError(run.sim, "Simulation stopped: no bet was settled in 10,000,000 throws, and a risk-of-ruin session ends only by its bets, so it would never end.");
  } else {
    AddError(run.sim, "Simulation stopped: no bet was settled in 10,000,000 throws, so a run whose type of rounds is \"Bets placed in sim\" (rounds_type 2) would never end.");
  }
  AddError(run.sim, "Check that the betting systems in use place bets: a flat betting system whose number of bets is limited to 0 never does.");
  return true;
}

// A normal run that was cancelled still answers its warnings, so that the
// user is shown them; a session answers its cancel, which ends the sessions.
int32_t LoopResult(RunState& run) {
  CrapsSim& sim = run.sim;
  if (HasErrors(sim) || run.handCode == SIM_RESULT_ERRORS) return SIM_RESULT_ERRORS;
  if (!run.session && HasWarnings(sim)) return SIM_RESULT_WARNINGS;
  if (CancelRequested(run.setup)) return SIM_RESULT_CANCELLED;
  if (run.session && run.handCode != SIM_RESULT_DONE) return run.handCode;
  if (HasWarnings(sim)) return SIM_RESULT_WARNINGS;
  return SIM_RESULT_DONE;
}

} // namespace

int32_t RunMainLoop(RunState& run) {
  SimSetup& setup = run.setup;
  ResetRun(run);
  for (;;) {
    if (!PassDiceToNextSpot(run)) return SIM_RESULT_ERRORS;
    bool stop = PlayHand(run);
    UpdateProgress(setup);
    if (BetsHaveStopped(run)) stop = true;
    if (CancelRequested(setup)) stop = true;
    if (!run.session) {
      if (!stop) stop = NormalRunDone(run);
      if (stop || run.clockPacer.Due(RunThrowCount(setup))) ReadRunClock(run);
    }
    if (PauseRequested(setup) && WaitWhilePaused(setup)) break;
    if (stop) break;
  }
  return LoopResult(run);
}

}  // namespace tumblecore
