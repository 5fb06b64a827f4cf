// RVRunSim: one whole simulation run, normal or risk-of-ruin, from opening
// the report to the betting systems' EndSim.
#include "dice/dice_set_cache.h"
#include "dice/pro_test.h"
#include "report/report_header.h"
#include "report/report_open_error.h"
#include "report/report_sections.h"
#include "report/setup_in_use.h"
#include "run/generator_period.h"
#include "run/main_loop.h"
#include "run/risk_of_ruin.h"
#include "run/run_checks.h"
#include "run/run_clock.h"
#include "run/run_state.h"
#include "run/snapshots.h"
#include "sim/shared_fields.h"
#include "sim/sim_messages.h"
#include "stats/hand_length_tally.h"

#include <cerrno>

namespace tumblecore {

namespace {

void StartClocks(SimSetup& setup) {
  const int32_t now = RunClockMilliseconds();
  StoreShared(setup.clockStart, now);
  StoreShared(setup.clockLast, now);
  StoreShared(setup.clocksPerSecond, int32_t{1000});
  // A stale cancel or pause is cleared before the run shows as running, so
  // that a cancel given once it shows is never lost.
  StoreShared(setup.pause, int32_t{0});
  StoreShared(setup.cancel, int32_t{0});
  StoreShared(setup.running, int32_t{1});
  setup.startTime = CalendarSeconds();
}

// Normal runs write a new report with its header; the debug switch follows
// debug_output. Risk-of-ruin runs write nothing until their results.
bool OpenRunReport(CrapsSim& sim) {
  SimSetup& setup = sim.setup;
  ReportWriter& report = sim.report;
  if (setup.sim_type == SIM_RISK_OF_RUIN) {
    report.SetMode(OUTPUT_NONE);
    report.SetDebugOutput(false);
    return true;
  }
  report.SetMode(setup.output_type);
  if (setup.output_type != OUTPUT_NONE) {
    InstallReportHeader(sim);
    errno = 0;
    if (setup.reportPath == nullptr || !report.OpenReportNew(setup.reportPath)) {
      AddReportOpenError(sim, setup.reportPath, errno != 0 ? errno : ENOENT);
      return false;
    }
  }
  // Debug lines that reach no file are not even formatted.
  report.SetDebugOutput(setup.debug_output != DEBUG_NONE && report.WritesLines());
  return true;
}

void PrepareShooters(RunState& run) {
  SimSetup& setup = run.setup;
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    Shooter& shooter = setup.shooters[i];
    if (shooter.shooter_throw_type == THROW_PRO_TEST) {
      SetProTest(shooter.proTest);
      AllocateDiceSetCache(shooter);
    }
    shooter.handTally = CreateTally();
  }
  run.shootersPrepared = true;
}

// Only what this run made: a run that stopped before preparing the
// shooters leaves their fields alone.
void ReleaseShooters(RunState& run) {
  if (!run.shootersPrepared) return;
  SimSetup& setup = run.setup;
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    Shooter& shooter = setup.shooters[i];
    ReleaseDiceSetCache(shooter);
    ReleaseTally(shooter.handTally);
    shooter.handTally = nullptr;
  }
}

// Every context leads to its own system; what changes per hand and per call
// (shooter, walkup value, outputs) is filled by the hand.
void PrepareContexts(RunState& run) {
  SimSetup& setup = run.setup;
  run.contexts.assign(static_cast<size_t>(setup.betSystemCount), BetContext{});
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    BetContext& context = run.contexts[static_cast<size_t>(i)];
    context.system = &setup.betSystems[i];
    context.sim = &run.sim;
    context.gameState = &setup.gameState;
    context.tableRules = &setup.tableRules;
    context.bankrollStats = &setup.betStats;
    context.diceHistogram = &run.sim.handDice;
    context.srrRollType = SRR_ROLL_RANDOM;
  }
}

bool StartBettingSystems(RunState& run) {
  SimSetup& setup = run.setup;
  run.plans.assign(static_cast<size_t>(setup.betSystemCount), RunState::SystemPlan{});
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
    if (!BetSystemInUse(setup, &system)) continue;
    if (system.module->StartSim(&system, &run.sim) == 0) return false;
    RunState::SystemPlan& plan = run.plans[static_cast<size_t>(i)];
    if (system.module->BettingPlan != nullptr) plan.planned = system.module->BettingPlan(&system, plan.steps) != 0;
  }
  return true;
}

// Every system in use hears EndSim, whatever ended the run; a setup whose
// references were refused is not followed, and a missing entry not called.
void EndBettingSystems(RunState& run) {
  SimSetup& setup = run.setup;
  if (setup.betSystems == nullptr || !WalkupReferencesSound(setup)) return;
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
    if (!BetSystemInUse(setup, &system)) continue;
    if (system.module != nullptr && system.module->EndSim != nullptr) system.module->EndSim(&system, &run.sim);
  }
}

// The contexts end with the run: bets left on the table keep no reference
// to them.
void DetachContexts(CrapsSim& sim) {
  for (BetRecord& bet : sim.playerBook.bets) bet.context = nullptr;
  for (BetRecord& bet : sim.shooterBook.bets) bet.context = nullptr;
  sim.setup.currentContext = nullptr;
}

int32_t RunNormal(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  WriteSetupReport(sim);
  int32_t code = RunMainLoop(run);
  setup.endTime = CalendarSeconds();
  if (code == SIM_RESULT_ERRORS) return code;
  // As the main loop answers a cancelled run with warnings.
  if (WarnWhenDrawsPassPeriod(sim)) code = SIM_RESULT_WARNINGS;
  FinalSnapshot(run);
  WriteResultsReport(sim);
  return code;
}

// The betting systems' ends come after the results are written. What they
// list still counts: an error stops the run, a warning is answered as the
// main loop answers one, and the results' note counts it too.
int32_t EndBettingSystemsAndCount(RunState& run, int32_t result) {
  CrapsSim& sim = run.sim;
  const size_t warningsBefore = sim.warnings.size();
  EndBettingSystems(run);
  if (HasErrors(sim)) return SIM_RESULT_ERRORS;
  if (sim.warnings.size() == warningsBefore) return result;
  const bool normalRun = run.setup.sim_type != SIM_RISK_OF_RUIN;
  // A normal run that got this far without errors has written its results.
  if (normalRun && result != SIM_RESULT_ERRORS) WriteWarningsNote(sim);
  if (result == SIM_RESULT_DONE || (normalRun && result == SIM_RESULT_CANCELLED)) return SIM_RESULT_WARNINGS;
  return result;
}

int32_t PlayRun(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  if (!OpenRunReport(sim)) return SIM_RESULT_ERRORS;
  if (!CheckRunHasPlayers(run) || !CheckRunSetup(run)) return SIM_RESULT_ERRORS;
  sim.random.SeedRandom(setup.random_sim != 0 ? static_cast<uint32_t>(setup.startTime) : setup.random_seed);
  PrepareShooters(run);
  PrepareContexts(run);
  if (!StartBettingSystems(run)) return SIM_RESULT_ERRORS;
  return setup.sim_type == SIM_RISK_OF_RUIN ? RunRiskOfRuinSessions(run) : RunNormal(run);
}

} // namespace

extern "C" TUMBLECORE_API int32_t RVRunSim(CrapsSim* handle) {
  if (handle == nullptr) return SIM_RESULT_ERRORS;
  CrapsSim& sim = *FromHandle(handle);
  SimSetup& setup = sim.setup;
  StartClocks(setup);
  ClearMessages(sim);
  sim.reportWritten = false;
  setup.handTally = CreateTally();

  RunState run(sim);
  int32_t result = PlayRun(run);

  ReleaseShooters(run);
  ReleaseTally(setup.handTally);
  setup.handTally = nullptr;
  result = EndBettingSystemsAndCount(run, result);
  DetachContexts(sim);
  // A risk-of-ruin run switches from no output to its report's only when
  // it writes its results.
  const bool filled = sim.report.IsOpen() && sim.report.Mode() != OUTPUT_NONE;
  sim.report.CloseReport();
  sim.reportWritten = filled && sim.report.WriteError() == 0;
  if (sim.report.WriteError() != 0) {
    AddReportWriteError(sim, setup.reportPath, sim.report.WriteError());
    result = SIM_RESULT_ERRORS;
  }
  StoreShared(setup.running, int32_t{0});
  return result;
}

}  // namespace tumblecore
