/*
 * Brings the run's statistics up to date and copies them into rows of the progress table. Both
 * entry points finish the statistics before a row reads them; the periodic one then writes only if
 * progress is far enough, the final one always. The snapshot count is both the index of the next
 * free row and the base of the next progress step.
 */
#include "run/snapshots.h"

#include "run/run_state.h"
#include "stats/running_stats.h"

namespace tumblecore {

namespace {

// A rate over nothing (no throws, hands or wagers yet) is 0, not NaN.
double Ratio(double numerator, double denominator) { return denominator != 0.0 ? numerator / denominator : 0.0; }

void FinishRunStatistics(SimSetup& setup) {
  FinishStats(setup.betStats);
  FinishStats(setup.wagerStats);
  FinishStats(setup.handStats);
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    Shooter& shooter = setup.shooters[i];
    FinishStats(shooter.handStats);
    FinishStats(shooter.betStats);
    FinishStats(shooter.wagerStats);
  }
}

void WriteRow(SimSetup& setup) {
  // Once the table is full, each new row replaces the last one.
  if (setup.snapshotCount >= RV_SNAPSHOT_COUNT) setup.snapshotCount = RV_SNAPSHOT_COUNT - 1;
  const double netWin = setup.betStats.sum;
  const double wagered = setup.wagerStats.sum;
  ProgressSnapshot& row = setup.snapshots[setup.snapshotCount];
  row.expectation = Ratio(netWin, wagered);
  row.winPerThrow = Ratio(netWin, static_cast<double>(setup.runDice.total));
  row.winPerEvent = setup.betStats.mean;
  row.winPerHand = Ratio(netWin, static_cast<double>(setup.handStats.count));
  row.netWin = netWin;
  row.wagered = wagered;
  row.progress = setup.progress;
  ++setup.snapshotCount;
}

} // namespace

void SnapshotCheck(RunState& run) {
  SimSetup& setup = run.setup;
  FinishRunStatistics(setup);
  // With 3 rows written and an interval of 5, the next row waits until progress reaches (3 + 1) *
  // 5 = 20.
  if (setup.progress < (setup.snapshotCount + 1) * setup.snapshotInterval) return;
  WriteRow(setup);
}

void FinalSnapshot(RunState& run) {
  FinishRunStatistics(run.setup);
  WriteRow(run.setup);
}

}  // namespace tumblecore
