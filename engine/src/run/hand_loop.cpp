#include "run/hand_loop.h"

#include "bets/bet_resolution.h"
#include "dice/throw_dice.h"
#include "run/dice_set_guard.h"
#include "run/run_clock.h"
#include "run/run_control.h"
#include "run/run_state.h"
#include "sim/shared_fields.h"
#include "sim/sim_messages.h"
#include "stats/dice_histogram.h"
#include "stats/hand_length_tally.h"
#include "stats/running_stats.h"

#include <cinttypes>

namespace tumblecore {

namespace {

// The dice set and roll type the betting calls choose. Preset once per
// hand, so an output a module leaves alone keeps its last value from throw
// to throw and from one system's call to the other's.
struct HandOutputs {
  int32_t leftDie = 0;
  int32_t rightDie = 0;
  int32_t srrRollType = SRR_ROLL_RANDOM;
};

// One betting system's part in the hand: its context and the value its
// StartWalkup returned.
struct HandBettor {
  BetSystem* system = nullptr;
  BetContext* context = nullptr;
  const RunState::SystemPlan* plan = nullptr;
  int32_t walkupValue = 0;
};

HandBettor BettorFor(RunState& run, BetSystem* system, Shooter& shooter) {
  HandBettor bettor;
  bettor.system = system;
  bettor.context = &ContextOf(run, system);
  bettor.context->shooter = &shooter;
  bettor.plan = PlanOf(run, system);
  return bettor;
}

// The InstBet call of one system; false when the system answers 0.
[[gnu::noinline]] bool MakeInstBetCall(RunState& run, HandBettor& bettor, HandOutputs& outputs) {
  BetContext& context = *bettor.context;
  context.walkupValue = bettor.walkupValue;
  context.leftDie = outputs.leftDie;
  context.rightDie = outputs.rightDie;
  context.srrRollType = outputs.srrRollType;
  run.setup.currentContext = &context;
  run.sim.insideBetCall = 1;
  const int32_t answer = bettor.system->module->InstBet(&context);
  run.sim.insideBetCall = 0;
  // Read one by one, as the module stored them: a single wide load of both
  // dice would wait until both stores had left the processor's store queue.
  outputs.leftDie = LoadShared(context.leftDie);
  outputs.rightDie = LoadShared(context.rightDie);
  outputs.srrRollType = LoadShared(context.srrRollType);
  return answer != 0;
}

// The betting call of one system for the coming throw. A call that the
// system's plan says would only set the outputs is not made: the outputs are
// set as it would have set them.
inline bool CallInstBet(RunState& run, const GameState& game, HandBettor& bettor, HandOutputs& outputs) {
  if (bettor.plan != nullptr) {
    const int32_t step = PlanStepOf(game);
    if (step >= 0 && bettor.plan->steps[step].needsCall == 0) {
      const BetPlanStep& planned = bettor.plan->steps[step];
      outputs.leftDie = planned.leftDie;
      outputs.rightDie = planned.rightDie;
      outputs.srrRollType = planned.srrRollType;
      return true;
    }
  }
  return MakeInstBetCall(run, bettor, outputs);
}

// A walkup subroutine reads the shooter and the game through the published
// context, as a betting call does: each system's own, with its value.
void PublishContext(RunState& run, HandBettor& bettor) {
  bettor.context->walkupValue = bettor.walkupValue;
  run.setup.currentContext = bettor.context;
}

int32_t CallStartWalkup(RunState& run, HandBettor& bettor) {
  PublishContext(run, bettor);
  return bettor.system->module->StartWalkup(bettor.system, &run.sim);
}

void CallEndWalkup(RunState& run, HandBettor& bettor) {
  PublishContext(run, bettor);
  bettor.system->module->EndWalkup(bettor.system, bettor.walkupValue, &run.sim);
}

// No SRR shooter whose hands can end in practice throws this many times in
// one hand: within the ratios he can be given he averages some 1,200 at
// most, and a hand 80 times the average has a chance of about e^-80. A
// longer hand is one that will not end (every come-out a natural, or a
// seven too rare ever to come), and the run stops rather than go on for
// ever; the hand's roll log, grown 200 entries at a time, stays small.
// Random and Pro Test shooters are not held to it: their sevens come from
// the dice model, whose sets that can never end a hand are refused before
// the run, while a skilled shooter's long hands are real results.
constexpr int64_t kLongestHand = 100'000;

// True, with the error listed, when an SRR shooter's hand has gone on too
// long.
bool HandWillNotEnd(RunState& run, const Shooter& shooter) {
  if (shooter.shooter_throw_type != THROW_SRR || run.sim.handDice.counts.total <= kLongestHand) return false;
  AddError(run.sim, "Simulation stopped: a hand of shooter '%s' has gone on for 100,000 throws; his SRR ratios (%g and %g) make his hands practically endless. An SRR ratio must be from %g to %g.",
           shooter.shooter_name, shooter.shooter_srr, shooter.shooter_srr_max, RV_SRR_RATIO_MIN, RV_SRR_RATIO_MAX);
  return true;
}

// A session ends when it passes one of its limits, tested in this order.
int32_t SessionLimitCode(const SimSetup& setup) {
  const RunningStats& bets = setup.betStats;
  if (setup.ror_max_rounds != -1 && bets.count >= setup.ror_max_rounds) return SIM_RESULT_ROR_MAX_EVENTS;
  if (setup.ror_lower_limit != -1 && -bets.sum > setup.ror_lower_limit) return SIM_RESULT_ROR_LOWER;
  if (setup.ror_upper_limit != -1 && bets.sum > setup.ror_upper_limit) return SIM_RESULT_ROR_UPPER;
  return SIM_RESULT_DONE;
}

void DebugThrowStart(ReportWriter& report, const GameState& game) {
  if (!report.DebugOn()) return;
  if (game.comeOut) {
    report.DebugLine("Shooter on come out roll");
  } else {
    report.DebugLine("Shooter working on point roll: %d", game.point);
  }
}

void RecordHandLength(RunState& run, Shooter& shooter) {
  const int64_t length = run.sim.handDice.counts.total;
  const double value = static_cast<double>(length);
  AddStat(run.setup.handStats, value);
  AddStat(shooter.handStats, value);
  AddHandLength(*run.setup.handTally, length);
  AddHandLength(*shooter.handTally, length);
}

// What stays the same for a whole hand. Neither the output nor the debug
// switch changes during a run.
struct HandSettings {
  bool alternate = false;
  bool proTest = false;
  bool debug = false;
  bool writes = false;
  bool session = false;
};

// The come-out level is closed by the resolution when the come-out or the
// point round ends. Levels matter only with output.
inline void StartThrow(ReportWriter& report, const GameState& game, bool debug, bool writes) {
  if (debug) DebugThrowStart(report, game);
  if (writes && game.comeOut) report.Indent();
}

// The throws of a hand after the first throw's start: betting calls, throw,
// resolution and the polls, until the hand or the run ends. True when the
// run must stop; `cutShort` is set when cancel came between two throws.
// kPlainHand is the common hand: one betting system, no debug output and no
// risk-of-ruin session; that hand leaves the tests of the rest out of every
// throw. Its shooter is a Pro Test shooter exactly when kProTest is set.
template <bool kPlainHand, bool kProTest>
bool PlayThrows(RunState& run, Shooter& shooter, HandBettor& shooterBettor, HandBettor& altBettor,
                const HandSettings& settings, bool& cutShort) {
  CrapsSim& sim = run.sim;
  // The run's setup is the simulation's: reached from it, it needs no
  // register of its own.
  SimSetup& setup = sim.setup;
  ReportWriter& report = sim.report;
  GameState& game = setup.gameState;
  const bool alternate = !kPlainHand && settings.alternate;
  const bool proTest = kPlainHand ? kProTest : settings.proTest;
  const bool debug = !kPlainHand && settings.debug;
  const bool session = !kPlainHand && settings.session;
  const bool writes = settings.writes;

  HandOutputs outputs;
  bool stop = false;
  for (;;) {
    // With alternate betting the shooter's own system bets for the shooter
    // alone, into a book that is never resolved.
    if (alternate) {
      sim.shooterBook.Clear();
      sim.betsToPlayer = 0;
    }
    if (!CallInstBet(run, game, shooterBettor, outputs)) {
      run.handCode = SIM_RESULT_ERRORS;
      return true;
    }

    int32_t die1 = 1;
    int32_t die2 = 1;
    const bool comeOutThrow = game.comeOut != 0;
    ThrowRunDice(sim, shooter, DiceSet{outputs.leftDie, outputs.rightDie}, &die1, &die2, outputs.srrRollType);
    if (proTest) DiceSetCanEndPhase(run, shooter, outputs.leftDie, outputs.rightDie, comeOutThrow);

    if (alternate) {
      sim.betsToPlayer = 1;
      if (!CallInstBet(run, game, altBettor, outputs)) {
        run.handCode = SIM_RESULT_ERRORS;
        stop = true;
      }
    }
    // The common hand has the resolution compiled into its loop.
    const bool handGoesOn = (kPlainHand ? ResolveRollInline(sim, sim.playerBook, shooter, die1, die2, false)
                                        : ResolveRoll(sim, sim.playerBook, shooter, die1, die2)) != 0;
    if (!handGoesOn || stop) return stop;

    if (HasErrors(sim)) return true;
    // A long hand at a slow table must not hold the time figure back.
    if (!session && run.clockPacer.Due(RunThrowCount(setup))) {
      ReadRunClock(run);
      if (HandWillNotEnd(run, shooter)) return true;
    }
    if (CancelRequested(setup) || (PauseRequested(setup) && WaitWhilePaused(setup))) {
      cutShort = true;
      return true;
    }
    if (session) {
      if (HandWillNotEnd(run, shooter)) return true;
      const int32_t limitCode = SessionLimitCode(setup);
      if (limitCode != SIM_RESULT_DONE) {
        run.handCode = limitCode;
        return true;
      }
    }
    StartThrow(report, game, debug, writes);
  }
}

} // namespace

bool PlayHand(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  ReportWriter& report = sim.report;
  GameState& game = setup.gameState;
  Walkup& walkup = *sim.currentWalkup;
  Shooter& shooter = *walkup.walkup_shooter;
  HandSettings settings;
  settings.alternate = walkup.walkup_bet_method == BET_METHOD_ALTERNATE;
  settings.proTest = shooter.shooter_throw_type == THROW_PRO_TEST;

  sim.insideBetCall = 0;
  ResetHistogram(sim.handDice);
  if (report.DebugOn()) {
    report.DebugLine("Starting a shooter's hand");
    report.DebugLine("Simulation hand # %" PRId64, setup.handStats.count + 1);
  }
  // Whatever way the hand ends, the report goes back to this level.
  const int32_t handLevel = report.Indent();

  game.comeOut = 1;
  HandBettor shooterBettor = BettorFor(run, shooter.shooter_system, shooter);
  HandBettor altBettor;
  if (settings.alternate) altBettor = BettorFor(run, walkup.walkup_alt_system, shooter);

  settings.debug = report.DebugOn();
  settings.writes = report.Mode() != OUTPUT_NONE;
  settings.session = run.session;
  // Without alternate betting every bet of the hand is the player's.
  if (!settings.alternate) sim.betsToPlayer = 1;

  StartThrow(report, game, settings.debug, settings.writes);
  shooterBettor.walkupValue = CallStartWalkup(run, shooterBettor);
  if (settings.alternate) altBettor.walkupValue = CallStartWalkup(run, altBettor);

  bool cutShort = false;  // cancelled between two throws of the hand
  bool stop = false;
  const bool plain = !settings.alternate && !settings.debug && !settings.session;
  if (plain && !settings.proTest) {
    stop = PlayThrows<true, false>(run, shooter, shooterBettor, altBettor, settings, cutShort);
  } else if (plain) {
    stop = PlayThrows<true, true>(run, shooter, shooterBettor, altBettor, settings, cutShort);
  } else {
    stop = PlayThrows<false, false>(run, shooter, shooterBettor, altBettor, settings, cutShort);
  }

  while (report.IndentLevel() > handLevel) report.Outdent();
  CallEndWalkup(run, shooterBettor);
  if (settings.alternate) CallEndWalkup(run, altBettor);
  // An unfinished hand is no hand: its length would only shorten the figures.
  if (!cutShort) RecordHandLength(run, shooter);
  return stop;
}

}  // namespace tumblecore
