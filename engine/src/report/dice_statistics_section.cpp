/*
 * Compares the throws counted in a histogram with what fair dice would give, first by total and
 * then by ordered outcome. Both tables run the same way: a heading and the throw count, a header
 * row, one row per cell of the histogram, and a shared ending. A ChiSquareColumn lives for one
 * table; it collects the terms while the rows are written and prints their sum after the last one,
 * so the tables do not affect each other.
 */
#include "report/results_tables.h"

#include "report/dice_chi_squares.h"
#include "report/format_money.h"
#include "report/report_writer.h"
#include "sim/craps_sim.h"

#include <cinttypes>

namespace tumblecore {

namespace {

// Chi-square cells and their sum. Over an expected count of 0 (fewer than 36
// throws for an outcome, or none at all) a chi square does not exist: the
// cell shows "n/a", and so does the sum, rather than a division by zero.
class ChiSquareColumn {
public:
  // A count of 20 where 16 are expected gives 4 x 4 / 16 = 1.0000. One cell without a chi square
  // marks the whole sum as incomplete, because a partial sum would look like a full one.
  void Write(ReportWriter& report, double difference, double expected) {
    if (expected > 0.0) {
      const double chiSquare = difference * difference / expected;
      sum_ += chiSquare;
      report.Cell("%.4lf", chiSquare);
    } else {
      complete_ = false;
      report.Cell("n/a");
    }
  }

  // Meant for after the last row: the sum covers just the cells written so far.
  void WriteSumLine(ReportWriter& report) const {
    if (complete_) {
      report.PrintLine("Sum of above chi squares: %.4lf", sum_);
    } else {
      report.PrintLine("Sum of above chi squares: n/a");
    }
  }

private:
  double sum_ = 0.0;
  bool complete_ = true;
};

// The alignment changes after the first title, so the label column is set left and the number
// columns right.
void WriteHeaderRow(ReportWriter& report, std::initializer_list<const char*> titles) {
  report.SetAlignment(ALIGN_LEFT);
  bool first = true;
  for (const char* title : titles) {
    report.Cell("%s", title);
    if (first) report.SetAlignment(ALIGN_RIGHT);
    first = false;
  }
  report.EndRow();
}

// Both tables end alike: the sum of their chi squares, then the section.
void EndChiSquareTable(ReportWriter& report, const ChiSquareColumn& chiSquares) {
  // Closes the BeginTable and the Indent made by the caller, so each caller must have opened
  // exactly one of both.
  report.EndTable();
  report.BlankLines(1);
  chiSquares.WriteSumLine(report);
  report.Outdent();
  report.BlankLines(1);
}

void WriteBySum(CrapsSim& sim, const DiceHistogram& histogram, const char* description) {
  ReportWriter& report = sim.report;
  const int64_t throws = histogram.total;
  report.PrintLine("Dice roll statistics (by sum, %s):", description);
  report.Indent();
  report.PrintLine("Number of dice rolls/throws: %s", FormatCount(sim, throws));
  report.BlankLines(1);
  report.BeginTable();
  WriteHeaderRow(report, {"Roll", "# Rolled", "# Expected", "Difference", "Chi Square"});
  ChiSquareColumn chiSquares;
  // Index 0 stands for a total of 2, so index 5 is the seven with its 6 ways.
  for (int32_t index = 0; index < 11; ++index) {
    const int64_t count = histogram.bySum[index];
    // Kept as a fraction: 100 throws expect 100 x 6 / 36 = 16.7 sevens.
    const double expected = ExpectedSumCount(throws, kWaysToRoll[index]);
    const double difference = static_cast<double>(count) - expected;
    report.Cell("%d", index + 2);
    report.Cell("%" PRId64, count);
    report.Cell("%.1lf", expected);
    report.Cell("%.1lf", difference);
    chiSquares.Write(report, difference, expected);
    report.EndRow();
  }
  EndChiSquareTable(report, chiSquares);
}

void WriteByOutcome(CrapsSim& sim, const DiceHistogram& histogram, const char* description) {
  ReportWriter& report = sim.report;
  const int64_t throws = histogram.total;
  // Whole throws here, unlike the table by sum: 100 throws expect 2 per outcome, not 2.78. Below
  // 36 throws this is 0, and the chi squares all show "n/a".
  const int64_t expected = ExpectedOutcomeCount(throws);
  report.PrintLine("Dice outcome statistics (%s):", description);
  report.Indent();
  report.PrintLine("Number of dice rolls/throws: %s", FormatCount(sim, throws));
  report.PrintLine("# expected per outcome: %s", FormatCount(sim, expected));
  report.BlankLines(1);
  report.BeginTable();
  WriteHeaderRow(report, {"Outcome", "# Rolled", "Difference", "Chi Square"});
  ChiSquareColumn chiSquares;
  for (int32_t die1 = 1; die1 <= 6; ++die1) {
    for (int32_t die2 = 1; die2 <= 6; ++die2) {
      // Outcomes are stored first die major: 3|5 is read from index 2 x 6 + 4 = 16.
      const int64_t count = histogram.byOutcome[(die1 - 1) * 6 + (die2 - 1)];
      const double difference = static_cast<double>(count - expected);
      report.Cell("%d|%d", die1, die2);
      report.Cell("%" PRId64, count);
      report.Cell("%.1lf", difference);
      chiSquares.Write(report, difference, static_cast<double>(expected));
      report.EndRow();
    }
  }
  EndChiSquareTable(report, chiSquares);
}

}  // namespace

void WriteDiceStatistics(CrapsSim& sim, const DiceHistogram& histogram, const char* description) {
  WriteBySum(sim, histogram, description);
  WriteByOutcome(sim, histogram, description);
}

}  // namespace tumblecore
