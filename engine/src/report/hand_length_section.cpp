/*
 * Prints how many hands reached each length, beside the share that a constant seven-out rate would
 * predict. One pass over the tally carries a running count of shorter hands from row to row; a
 * null tally gives a total of 0 and no rows.
 */
#include "report/results_tables.h"

#include "report/format_money.h"
#include "report/report_writer.h"
#include "sim/craps_sim.h"
#include "stats/hand_length_tally.h"

#include <cinttypes>
#include <cmath>

namespace tumblecore {

void WriteHandLengthTable(CrapsSim& sim, const HandLengthTally* tally, double sevenOutRate) {
  ReportWriter& report = sim.report;
  const int64_t hands = tally != nullptr ? TallyTotal(*tally) : 0;
  report.PrintLine("Distribution table of hands by length (%s hands in total):", FormatCount(sim, hands));
  report.BlankLines(1);
  report.Indent();
  report.BeginTable();
  report.SetAlignment(ALIGN_LEFT);
  report.Cell("Hand length");
  report.SetAlignment(ALIGN_RIGHT);
  report.Cell("Frequency");
  report.Cell("Prob. for hand");
  report.Cell("Prob. hand >=");
  report.Cell("Expected prob.");
  report.EndRow();
  // A tally holds entries only up to its longest hand, and every hand adds
  // to the total, so a row exists only when hands is above 0.
  int64_t shorter = 0;
  for (int64_t length = 1; tally != nullptr && TallyCountAt(*tally, length) != -1; ++length) {
    // Adding the previous length first makes this the number of hands shorter than this row's.
    // With 3 of 10 hands shorter, "Prob. hand >=" shows 70.00%.
    shorter += TallyCountAt(*tally, length - 1);
    const int64_t frequency = TallyCountAt(*tally, length);
    const double total = static_cast<double>(hands);
    // No hand can seven out before its second throw, so lengths 1 and 2 both expect 100%. Each
    // further throw multiplies by the chance of surviving: at a rate of 0.2, length 4 expects 0.8
    // x 0.8 = 64.00%.
    const double expected = length == 1 ? 100.0 : 100.0 * std::pow(1.0 - sevenOutRate, static_cast<double>(length - 2));
    report.Cell("%" PRId64, length);
    report.Cell("%s", FormatCount(sim, frequency));
    report.Cell("%.2lf%%", static_cast<double>(frequency) * 100.0 / total);
    report.Cell("%.2lf%%", 100.0 * (1.0 - static_cast<double>(shorter) / total));
    report.Cell("%.2lf%%", expected);
    report.EndRow();
  }
  report.EndTable();
  report.Outdent();
  report.BlankLines(1);
}

}  // namespace tumblecore
