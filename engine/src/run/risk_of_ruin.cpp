#include "run/risk_of_ruin.h"

#include "report/report_open_error.h"
#include "report/report_sections.h"
#include "run/generator_period.h"
#include "run/main_loop.h"
#include "run/run_state.h"
#include "sim/sim_messages.h"
#include "stats/running_stats.h"

#include <array>
#include <cerrno>

namespace tumblecore {

namespace {

std::array<RunningStats*, 7> SessionStatistics(SimSetup& setup) {
  return {&setup.rorAll,   &setup.rorNegative, &setup.rorPositive, &setup.rorLength,
          &setup.rorUpper, &setup.rorLower,    &setup.rorMaxEvents};
}

void RecordSession(SimSetup& setup, int32_t code) {
  const double netWin = setup.betStats.sum;
  const double rounds = static_cast<double>(setup.progress);
  AddStat(netWin < 0.0 ? setup.rorNegative : setup.rorPositive, netWin);
  AddStat(setup.rorLength, rounds);
  switch (code) {
    case SIM_RESULT_ROR_MAX_EVENTS: AddPolledStat(setup.rorMaxEvents, netWin); break;
    case SIM_RESULT_ROR_UPPER: AddPolledStat(setup.rorUpper, rounds); break;
    case SIM_RESULT_ROR_LOWER: AddPolledStat(setup.rorLower, rounds); break;
    default: break;
  }
  // Last, since its count is the sessions completed that the run window polls.
  AddPolledStat(setup.rorAll, netWin);
}

} // namespace

int32_t RunRiskOfRuinSessions(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  ReportWriter& report = sim.report;

  // The results are appended after the sessions, so a file that cannot take
  // them is refused now rather than after hours of sessions. The mode is
  // still none: a failed append opens nothing, and whether a file is open is
  // what counts. Without output no file is needed.
  errno = 0;
  const bool opened = setup.reportPath != nullptr && report.OpenReportAppend(setup.reportPath) && report.IsOpen();
  if (!opened && setup.output_type != OUTPUT_NONE) {
    AddReportOpenError(sim, setup.reportPath, errno != 0 ? errno : ENOENT);
    return SIM_RESULT_ERRORS;
  }

  for (RunningStats* statistic : SessionStatistics(setup)) ResetStats(*statistic);
  run.session = true;
  while (setup.rorAll.count < setup.ror_sessions) {
    const int32_t code = RunMainLoop(run);
    if (code == SIM_RESULT_ERRORS || code == SIM_RESULT_CANCELLED) return code;
    RecordSession(setup, code);
  }
  for (RunningStats* statistic : SessionStatistics(setup)) FinishStats(*statistic);

  report.SetMode(setup.output_type);
  // Now that lines reach the file, just above the results it concerns.
  WarnWhenDrawsPassPeriod(sim);
  WriteRiskOfRuinResults(sim);
  return HasWarnings(sim) ? SIM_RESULT_WARNINGS : SIM_RESULT_DONE;
}

}  // namespace tumblecore
