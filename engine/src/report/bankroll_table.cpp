/*
 * Prints the run's progress snapshots as one table, a row for each. The header and the rows must
 * keep the same seven columns in the same order. Formatted texts share sim.scratch, so each is
 * handed to its own Cell call before the next one is formatted.
 */
#include "report/results_tables.h"

#include "report/format_money.h"
#include "report/report_writer.h"
#include "sim/craps_sim.h"

#include "report/report_numbers.h"

#include <algorithm>
#include <cmath>

namespace tumblecore {

void WriteBankrollTable(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  report.BlankLines(1);
  report.PrintLine("Iterative bankroll statistics:");
  report.Indent();
  report.BeginTable();
  report.SetAlignment(ALIGN_LEFT);
  report.Cell("# Rounds");
  report.SetAlignment(ALIGN_RIGHT);
  report.Cell("Expectation");
  report.Cell("Earnings/throw");
  report.Cell("Earnings/bet");
  report.Cell("Earnings/hand");
  report.Cell("Bankroll");
  report.Cell("All bets");
  report.EndRow();
  // The clamp keeps row from 0 to below RV_SNAPSHOT_COUNT whatever the setup holds; a count of 0
  // or less leaves a table with only its header.
  const int64_t rows = std::clamp<int64_t>(setup.snapshotCount, 0, RV_SNAPSHOT_COUNT);
  for (int64_t row = 0; row < rows; ++row) {
    const ProgressSnapshot& snapshot = setup.snapshots[row];
    report.Cell("%s", FormatCount(sim, snapshot.progress));
    // Before the first wager there is no expectation to show.
    if (snapshot.wagered != 0.0 && std::isfinite(snapshot.expectation)) {
      report.Cell("%.6lf%%", snapshot.expectation * 100.0);
    } else {
      report.Cell("n/a");
    }
    // The averages keep two decimals, while the two totals after them round to whole dollars:
    // 1234.56 would show as $1,235.
    report.Cell("%s", FormatMoney(sim, FiniteOrZero(snapshot.winPerThrow), 2, true));
    report.Cell("%s", FormatMoney(sim, FiniteOrZero(snapshot.winPerEvent), 2, true));
    report.Cell("%s", FormatMoney(sim, FiniteOrZero(snapshot.winPerHand), 2, true));
    report.Cell("%s", FormatMoney(sim, snapshot.netWin, 0, true));
    report.Cell("%s", FormatMoney(sim, snapshot.wagered, 0, true));
    report.EndRow();
  }
  report.EndTable();
  report.Outdent();
}

}  // namespace tumblecore
