#include "report/results_tables.h"
#include "report_test_fixture.h"
#include "stats/dice_histogram.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace tumblecore {

namespace {

// Splits on whitespace, so column widths and padding take no part in a comparison. A heading such
// as "# Rolled" comes back as two tokens, and a blank line as an empty vector.
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::stringstream stream(line);
  for (std::string token; stream >> token;) tokens.push_back(token);
  return tokens;
}

// Rounds as printf does: 41.6667 with one decimal becomes "41.7". The return builds a std::string
// from the local buffer before that buffer goes out of scope.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

class ReportDiceStatistics : public ReportFileTest {};

// A lopsided histogram from a fixed sequence of throws; the expected counts
// come from counting the ways of each total here, not from the engine.
TEST_F(ReportDiceStatistics, ChiSquaresOfAHandMadeHistogram) {
  DiceHistogram histogram{};
  uint32_t state = 99;
  for (int i = 0; i < 250; ++i) {
    // Unsigned arithmetic wraps instead of overflowing, so the sequence is well defined and each
    // run gets the same 250 throws.
    state = state * 1103515245u + 12345u;
    const int32_t die1 = 1 + static_cast<int32_t>((state >> 16) % 6);
    // With i from 0 to 249, 84 throws copy die1 and are sure to be doubles. This pulls the counts
    // away from those of fair dice and gives the chi squares something to measure.
    const int32_t die2 = i % 3 == 0 ? die1 : 1 + static_cast<int32_t>((state >> 8) % 6);  // extra doubles
    RecordThrow(histogram, die1, die2);
  }
  const int64_t n = histogram.total;
  ASSERT_EQ(n, 250);

  Open(OUTPUT_TEXT);
  WriteDiceStatistics(sim_, histogram, "all shooters");
  const std::vector<std::string> lines = Lines(Written());

  ASSERT_EQ(lines[0], "Dice roll statistics (by sum, all shooters):");
  EXPECT_EQ(lines[1], "    Number of dice rolls/throws: 250");
  EXPECT_EQ(lines[2], "    ");
  EXPECT_EQ(Tokens(lines[3]), (std::vector<std::string>{"Roll", "#", "Rolled", "#", "Expected", "Difference", "Chi",
                                                         "Square"}));
  double sumChi = 0.0;
  for (int total = 2; total <= 12; ++total) {
    int ways = 0;
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b) ways += (a + b == total);
    // For a total of 7 there are 6 ways, so 250 * 6 / 36 = 41.67, shown as 41.7. The fraction is
    // kept here, unlike in the outcome table.
    const double expected = static_cast<double>(n) * ways / 36.0;
    const int64_t count = histogram.bySum[total - 2];
    const double difference = static_cast<double>(count) - expected;
    const double chi = difference * difference / expected;
    // Adds the unrounded value; a sum of the four-decimal row texts could differ in its last
    // digit.
    sumChi += chi;
    const std::vector<std::string> row = Tokens(lines[static_cast<size_t>(5 + total - 2)]);
    EXPECT_EQ(row, (std::vector<std::string>{std::to_string(total), std::to_string(count), Fixed(expected, 1),
                                             Fixed(difference, 1), Fixed(chi, 4)}))
        << "total " << total;
  }
  EXPECT_EQ(lines[16], "    ");
  EXPECT_EQ(lines[17], "    Sum of above chi squares: " + Fixed(sumChi, 4));
  EXPECT_EQ(lines[18], "");

  const int outcomes = IndexOf(lines, "Dice outcome statistics (all shooters):");
  ASSERT_EQ(outcomes, 19);
  EXPECT_EQ(lines[20], "    Number of dice rolls/throws: 250");
  EXPECT_EQ(lines[21], "    # expected per outcome: 6");
  // Whole-number division gives 6, not 6.94. As 36 * 6 = 216, the differences over the 36 outcomes
  // add up to 34 and not to 0.
  const int64_t e = 250 / 36;
  double outcomeChi = 0.0;
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) {
      const int64_t count = histogram.byOutcome[(a - 1) * 6 + (b - 1)];
      const double difference = static_cast<double>(count - e);
      const double chi = difference * difference / static_cast<double>(e);
      outcomeChi += chi;
      const std::vector<std::string> row = Tokens(lines[static_cast<size_t>(25 + (a - 1) * 6 + (b - 1))]);
      EXPECT_EQ(row, (std::vector<std::string>{std::to_string(a) + "|" + std::to_string(b), std::to_string(count),
                                               Fixed(difference, 1), Fixed(chi, 4)}));
    }
  }
  EXPECT_EQ(lines[62], "    Sum of above chi squares: " + Fixed(outcomeChi, 4));
  EXPECT_EQ(lines.size(), 64u);
}

TEST_F(ReportDiceStatistics, EveryOutcomeExactlyAsExpected) {
  DiceHistogram histogram{};
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int i = 0; i < 1000; ++i) RecordThrow(histogram, a, b);
  Open(OUTPUT_TEXT);
  WriteDiceStatistics(sim_, histogram, "fair");
  const std::vector<std::string> lines = Lines(Written());
  EXPECT_EQ(lines[1], "    Number of dice rolls/throws: 36,000");
  EXPECT_EQ(Tokens(lines[10]), (std::vector<std::string>{"7", "6000", "6000.0", "0.0", "0.0000"}));
  EXPECT_EQ(lines[21], "    # expected per outcome: 1,000");
  for (int row = 25; row < 61; ++row) {
    const std::vector<std::string> tokens = Tokens(lines[static_cast<size_t>(row)]);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[2], "0.0");
    EXPECT_EQ(tokens[3], "0.0000");
  }
  EXPECT_EQ(lines[17], "    Sum of above chi squares: 0.0000");
  EXPECT_EQ(lines[62], "    Sum of above chi squares: 0.0000");
}

// Below 36 throws an outcome's expected count is 0 in whole throws: no chi
// square exists, and none is invented (no inf, no nan).
TEST_F(ReportDiceStatistics, ExpectedCountOfZeroHasNoChiSquare) {
  DiceHistogram histogram{};
  // The first die changes fastest, so the 35 throws hit 35 different outcomes once and leave out
  // 6|6, which i = 35 would give. Total 12 has a count of 0 but still an expected 35 / 36 = 0.97.
  for (int i = 0; i < 35; ++i) RecordThrow(histogram, 1 + i % 6, 1 + (i / 6) % 6);
  Open(OUTPUT_TEXT);
  WriteDiceStatistics(sim_, histogram, "short");
  const std::string text = Written();
  const std::vector<std::string> lines = Lines(text);
  EXPECT_EQ(lines[21], "    # expected per outcome: 0");
  EXPECT_EQ(Tokens(lines[25]).back(), "n/a");
  EXPECT_EQ(lines[62], "    Sum of above chi squares: n/a");
  EXPECT_NE(lines[17], "    Sum of above chi squares: n/a");  // every total has an expected count
  EXPECT_FALSE(Contains(text, "inf"));
  EXPECT_FALSE(Contains(text, "nan"));

  // With no throws the expected counts of the sums are 0 as well, so here neither table has a
  // divisor.
  DiceHistogram empty{};
  Open(OUTPUT_TEXT);
  WriteDiceStatistics(sim_, empty, "none");
  const std::string none = Written();
  EXPECT_TRUE(Contains(none, "    Sum of above chi squares: n/a\n"));
  EXPECT_FALSE(Contains(none, "nan"));
}

// The title goes in already escaped and must come out unchanged, so escaping names is up to the
// caller of WriteDiceStatistics.
TEST_F(ReportDiceStatistics, HtmlTablesWithHeaderRow) {
  DiceHistogram histogram{};
  RecordThrow(histogram, 3, 4);
  Open(OUTPUT_HTML);
  WriteDiceStatistics(sim_, histogram, "for 'A&lt;B&gt;' - all rolls");
  const std::string html = Written();
  EXPECT_TRUE(Contains(html, "Dice roll statistics (by sum, for 'A&lt;B&gt;' - all rolls):<br>\n"));
  EXPECT_TRUE(Contains(html, "<table>\n<tr>\n    <td align=left>Roll<hr></td>\n    <td align=right># Rolled<hr></td>\n"));
  EXPECT_TRUE(Contains(html, "    <td align=left>3|4</td>\n    <td align=right>1</td>\n"));
  EXPECT_TRUE(Contains(html, "</table><br>\n"));
}

}  // namespace

}  // namespace tumblecore
