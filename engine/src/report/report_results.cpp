// SIMULATION RESULTS: notes, money rates, run, wager and bankroll
// statistics, dice statistics for the run and every shooter, and the
// iterative bankroll table.
#include "report/report_sections.h"

#include "report/format_money.h"
#include "report/report_numbers.h"
#include "report/report_text.h"
#include "report/report_time.h"
#include "report/report_writer.h"
#include "report/results_tables.h"
#include "sim/craps_sim.h"
#include "sim/shared_fields.h"
#include "stats/hand_length_tally.h"
#include "stats/running_stats.h"

#include <cmath>
#include <string>

namespace tumblecore {

namespace {

// Debug output 1 stops the run after this many throws.
constexpr int32_t kDebugThrowLimit = 10000;

// The report assumes this many throws per hour.
constexpr double kThrowsPerHour = 100.0;

// Works on a copy because FinishStats changes the record it gets. The running totals in SimSetup
// and in the shooters stay as the run left them, so a section can call this for the same record
// again.
RunningStats Finished(const RunningStats& stats) {
  RunningStats copy = stats;
  FinishStats(copy);
  return copy;
}

// A value that is neither hands nor bets is described as a throw.
const char* RoundsTypeWord(int32_t roundsType) {
  switch (roundsType) {
    case ROUNDS_HANDS: return "hand (from shooter getting the dice to sevening out)";
    case ROUNDS_BETS: return "bet (a single betting event)";
    default: return "throw (roll of the dice)";
  }
}

// The count may be larger than the array, so it is capped before it becomes an index: a count of 3
// reads entry 2, and a count beyond RV_SNAPSHOT_COUNT reads the last entry. With no snapshot at
// all the caller gets a value-initialized one rather than a read at index -1.
ProgressSnapshot LastSnapshot(const SimSetup& setup) {
  if (setup.snapshotCount <= 0) return ProgressSnapshot{};
  const int64_t last = setup.snapshotCount < RV_SNAPSHOT_COUNT ? setup.snapshotCount : RV_SNAPSHOT_COUNT;
  return setup.snapshots[last - 1];
}

void WriteNotes(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  WriteWarningsNote(sim);
  // Cancelling takes precedence: a run that was cancelled while debug output was limited gets this
  // note and not the one about the throw limit.
  if (LoadShared(sim.setup.cancel) != 0) {
    report.PrintLine("***NOTE: simulation ended prematurely by user.");
    report.PrintLine("The full # of rounds was not completed.");
    report.BlankLines(1);
  } else if (sim.setup.debug_output == DEBUG_FIRST_10000) {
    report.PrintLine("***NOTE: Simulation stopped after %d throws due to limited debug output", kDebugThrowLimit);
    report.BlankLines(1);
  }
}

// Step "Win/loss rates": stores the expectation and the earnings per hour.
void WriteWinLossRates(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  SimSetup& setup = sim.setup;
  const ProgressSnapshot snapshot = LastSnapshot(setup);
  // Just the sums are needed here, so the running statistics are read directly and not through
  // Finished.
  const double netWin = setup.betStats.sum;
  const double wagered = setup.wagerStats.sum;

  report.PrintLine("Win/loss rates:");
  report.Indent();
  // Nothing wagered leaves no expectation: say so instead of dividing by 0.
  if (snapshot.wagered != 0.0 && std::isfinite(snapshot.expectation)) {
    // Kept as a fraction and shown as a percentage: -0.0141 is stored as it is and printed as
    // -1.410000%.
    setup.expectation = snapshot.expectation;
    report.PrintLine("*** Expectation: %.6lf%%", setup.expectation * 100.0);
  } else {
    // The field is set in this branch too, so whoever reads it after the report finds 0 and not an
    // older or non-finite value.
    setup.expectation = 0.0;
    report.PrintLine("*** Expectation: none (nothing was wagered)");
  }
  report.PrintIndented("(total of all wins and losses, divided by the total of all bets made)");
  if (setup.pushedTotal != 0) {
    report.Indent();
    report.PrintLine("- Sum of all pushed bets: %s", FormatMoney(sim, static_cast<double>(setup.pushedTotal), 2, true));
    // Pushed bets are taken out of the divisor but leave the net win alone. With 1000 wagered, 200
    // of it pushed and a net win of -10, the figure is -10 / 800, or -1.25%, where the full total
    // would give -1%.
    const double decided = wagered - static_cast<double>(setup.pushedTotal);
    if (decided != 0.0) {
      report.PrintLine("- Expectation without pushed bets: %.6lf%%", 100.0 * netWin / decided);
    } else {
      report.PrintLine("- Expectation without pushed bets: none (every bet pushed)");
    }
    report.Outdent();
  }
  report.PrintLine("Average earnings/loss per throw: %s", FormatMoney(sim, FiniteOrZero(snapshot.winPerThrow), 6, true));
  report.PrintLine("Average earnings/loss per betting event: %s",
                   FormatMoney(sim, FiniteOrZero(snapshot.winPerEvent), 6, true));
  report.PrintLine("Average earnings/loss per hand: %s", FormatMoney(sim, FiniteOrZero(snapshot.winPerHand), 6, true));

  // A non-finite rate becomes 0 before it is scaled, so the stored field stays finite. A loss of
  // 0.05 per throw gives -5 per hour.
  setup.earningsPerHour = FiniteOrZero(snapshot.winPerThrow) * kThrowsPerHour;
  // SimSetup holds just a pointer to this text, so the characters live in a string of the
  // simulation. The pointer is taken after the assignment, since assigning can move the string's
  // storage; a later change to the string would need the pointer set again.
  sim.earningsPerHourText = FormatMoney(sim, setup.earningsPerHour, 6, true);
  setup.earningsPerHourText = sim.earningsPerHourText.c_str();
  report.PrintLine("Average earnings/loss per hour: %s", sim.earningsPerHourText.c_str());

  const int64_t throws = setup.runDice.total;
  // The count is converted before the division, so fractions survive: 255 bets in 1000 throws give
  // 25.5 per hour. A run without throws gives 0.
  const double betsPerHour =
      throws > 0 ? static_cast<double>(setup.betStats.count) * kThrowsPerHour / static_cast<double>(throws) : 0.0;
  report.PrintLine("Average # of bets/hour: %.1lf", betsPerHour);
  report.PrintIndented("(assumes 100 throws per hour)");
  report.Outdent();
}

// Hand counts and lengths; the run and each shooter word the median line
// differently.
void WriteHandLines(CrapsSim& sim, const RunningStats& handStats, const HandLengthTally* tally,
                    const char* medianFormat) {
  ReportWriter& report = sim.report;
  const RunningStats hands = Finished(handStats);
  report.PrintLine("Total # of hands: %s", FormatCount(sim, hands.count));
  report.PrintLine("Average # of throws/hand: %.2lf", hands.mean);
  report.PrintLine("Longest hand (in throws): %.0lf", hands.maximum);
  // Passed to each percentile call below; its value is not used in this function.
  double rate = 0.0;
  // The fraction is the share of hands that last at least the returned length, so 0.05 belongs to
  // the 5% line and 0.5 to the median. Without a tally these figures print as 0, while the count,
  // mean and maximum above still come from the statistics.
  const double median = tally != nullptr ? TallyPercentile(*tally, 0.5, rate) : 0.0;
  const double fivePercent = tally != nullptr ? TallyPercentile(*tally, 0.05, rate) : 0.0;
  const double onePercent = tally != nullptr ? TallyPercentile(*tally, 0.01, rate) : 0.0;
  const double sevenOutRate = tally != nullptr ? SevenOutRate(*tally) : 0.0;
  // The format comes from the caller and must hold exactly one floating-point conversion, because
  // the median is the sole argument.
  report.PrintLine(medianFormat, median);
  report.PrintLine("5%% of hands are of throw length %.2lf or more", fivePercent);
  report.PrintLine("1%% of hands are of throw length %.2lf or more", onePercent);
  report.PrintLine("Inferred probability of hand ending per round (seven out): %.4lf%%", sevenOutRate * 100.0);
  // The tally is handed on even when it is null, so the table writer has to cope with that as
  // well.
  WriteHandLengthTable(sim, tally, sevenOutRate);
}

void WriteSimulationStatistics(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  SimSetup& setup = sim.setup;
  report.BlankLines(1);
  report.PrintLine("Simulation statistics:");
  report.Indent();
  report.PrintLine("Intended # of rounds in simulation: %s", FormatCount(sim, setup.num_rounds));
  // Same arrangement as the hourly earnings: the string belongs to the simulation and SimSetup
  // points into it, so the assignment has to come before c_str().
  sim.roundsCompletedText = FormatCount(sim, LoadShared(setup.progress));
  setup.roundsCompletedText = sim.roundsCompletedText.c_str();
  report.PrintLine("Actual # of rounds completed: %s", sim.roundsCompletedText.c_str());
  report.PrintLine("Each round is a: %s", RoundsTypeWord(setup.rounds_type));
  report.PrintLine("Random seed: %d", static_cast<int>(setup.random_seed));
  report.PrintLine("Start time for simulation: %s", ReportTimeText(setup.startTime).c_str());
  report.PrintLine("End time for simulation: %s", ReportTimeText(setup.endTime).c_str());
  report.PrintLine("Elapsed simulation time: %s", ElapsedTimeText(setup.startTime, setup.endTime).c_str());
  WriteHandLines(sim, setup.handStats, setup.handTally,
                 "50%% of hands are of throw length %.2lf or more (median value)");
  report.Outdent();
}

void WriteWagerStatistics(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const RunningStats wagers = Finished(sim.setup.wagerStats);
  report.BlankLines(1);
  report.PrintLine("Betting statistics (wagers only, no wins or losses):");
  report.Indent();
  report.PrintLine("# of betting events: %s", FormatCount(sim, wagers.count));
  report.PrintLine("Average bet size: $%.4lf", wagers.mean);
  report.PrintLine("Standard deviation: $%.6lf", wagers.standardDeviation);
  report.PrintLine("Variance: $%.6lf", wagers.variance);
  report.PrintLine("Smallest bet size: $%.2lf", wagers.minimum);
  report.PrintLine("Largest bet size: $%.2lf", wagers.maximum);
  report.PrintLine("Sum of all bets: %s", FormatMoney(sim, wagers.sum, 0, true));
  report.Outdent();
}

// Win/loss figures per betting event, for the run or for one shooter.
void WriteBankrollLines(CrapsSim& sim, const RunningStats& betStats) {
  ReportWriter& report = sim.report;
  const RunningStats bets = Finished(betStats);
  report.PrintLine("Average earnings/loss per betting event: %s", FormatMoney(sim, bets.mean, 6, true));
  report.PrintLine("Standard deviation: $%.6lf", bets.standardDeviation);
  report.PrintIndented("(in earnings/loss dollars per betting event)");
  report.PrintLine("Variance: $%.6lf", bets.variance);
  // These are results per betting event, so the two extremes are the worst and the best event:
  // results of -30, 5 and 20 give -30 as the largest wager lost and 20 as the biggest win.
  report.PrintLine("Largest wager lost: %s", FormatMoney(sim, bets.minimum, 2, true));
  report.PrintLine("Biggest win: $%.2lf", bets.maximum);
  report.PrintLine("Total earnings/loss: %s", FormatMoney(sim, bets.sum, 2, true));
}

void WriteBankrollStatistics(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  report.BlankLines(1);
  report.PrintLine("Bankroll statistics (wins and losses only on bets made):");
  report.Indent();
  WriteBankrollLines(sim, sim.setup.betStats);
  report.Outdent();
}

void WriteShooterResults(CrapsSim& sim, const Shooter& shooter) {
  ReportWriter& report = sim.report;
  // Already escaped when the report is HTML. The name is reused in the dice headings below and
  // must not be escaped a second time, or the entities themselves would show.
  const std::string name = ReportText(report, shooter.shooter_name);
  report.PrintLine("For shooter: '%s'", name.c_str());
  report.Indent();
  const double wagered = shooter.wagerStats.sum;
  // Same rule as for the whole run: without wagers there is no expectation, and the division is
  // skipped.
  if (wagered != 0.0) {
    report.PrintLine("Expectation: %.6lf%%", 100.0 * shooter.betStats.sum / wagered);
  } else {
    report.PrintLine("Expectation: none (nothing was wagered)");
  }
  report.PrintLine("# of betting events: %s", FormatCount(sim, shooter.betStats.count));
  WriteBankrollLines(sim, shooter.betStats);
  WriteHandLines(sim, shooter.handStats, shooter.handTally,
                 "50%% of hands are of length %.2lf or more (median value)");
  report.BlankLines(1);
  const std::string prefix = "for '" + name + "'";
  // The joined heading is a temporary string that lasts until the call returns, so its character
  // pointer is good for the duration of the call but must not be kept by the callee.
  WriteDiceStatistics(sim, shooter.allDice, (prefix + " - all rolls").c_str());
  WriteDiceStatistics(sim, shooter.comeOutDice, (prefix + " - come out rolls only").c_str());
  WriteDiceStatistics(sim, shooter.pointDice, (prefix + " - point rolls only").c_str());
  report.Outdent();
}

}  // namespace

void WriteWarningsNote(CrapsSim& sim) {
  if (sim.warnings.empty()) return;
  ReportWriter& report = sim.report;
  report.PrintLine("***NOTE: there were %d warnings in the simulation. Make sure you review",
                   static_cast<int>(sim.warnings.size()));
  report.PrintLine("the warnings before using the simulation results.");
  report.BlankLines(1);
}

void WriteResultsReport(CrapsSim& sim) {
  // Leaves before the heading, so a risk-of-ruin run gets none of this section and its stored
  // figures are not touched.
  if (sim.setup.sim_type == SIM_RISK_OF_RUIN) return;
  ReportWriter& report = sim.report;
  report.BlankLines(1);
  report.PrintLine("SIMULATION RESULTS");
  report.Separator(20);
  report.BlankLines(1);
  // With errors listed the section ends after its heading. The expectation, the hourly earnings
  // and the two result texts are then not set here.
  if (!sim.errors.empty()) return;

  // The notes come first so that a reader meets the warnings and an early end of the run before
  // any figure.
  WriteNotes(sim);
  WriteWinLossRates(sim);
  WriteSimulationStatistics(sim);
  WriteWagerStatistics(sim);
  WriteBankrollStatistics(sim);
  report.BlankLines(1);
  WriteDiceStatistics(sim, sim.setup.runDice, "all shooters");
  const SimSetup& setup = sim.setup;
  for (int32_t i = 0; setup.shooters != nullptr && i < setup.shooterCount; ++i) {
    const Shooter& shooter = setup.shooters[i];
    // A shooter who never threw has no dice or hand figures to show and is left out. The null test
    // in the loop also covers a setup without a shooter array.
    if (shooter.allDice.total > 0) WriteShooterResults(sim, shooter);
  }
  WriteBankrollTable(sim);
}

}  // namespace tumblecore
