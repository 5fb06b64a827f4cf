/*
 * Checks the table that WriteHandLengthTable prints from a tally of hand lengths. A test creates a
 * tally, feeds it with AddHandLength, has the table written to an open report and releases the
 * tally itself. Rows run from length 1 to the longest hand, including lengths that no hand had.
 */
#include "report/results_tables.h"
#include "report_test_fixture.h"
#include "stats/hand_length_tally.h"

#include <sstream>

namespace tumblecore {

namespace {

class ReportHandLengthTable : public ReportFileTest {};

// Drops the column padding, so rows can be compared by their cell texts alone.
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::stringstream stream(line);
  for (std::string token; stream >> token;) tokens.push_back(token);
  return tokens;
}

// The third probability is the share of hands at least that long: for length 4 the two hands of
// length 5 count, so 2 / 10 = 20%. The last column stays at 100% up to length 2 and then shrinks
// by 1 - 0.25 per throw: 75%, 56.25%, 42.19%.
TEST_F(ReportHandLengthTable, RowsFromLengthOneToTheLongestHand) {
  HandLengthTally* tally = CreateTally();
  for (int i = 0; i < 5; ++i) AddHandLength(*tally, 2);
  for (int i = 0; i < 3; ++i) AddHandLength(*tally, 3);
  for (int i = 0; i < 2; ++i) AddHandLength(*tally, 5);
  Open(OUTPUT_TEXT);
  WriteHandLengthTable(sim_, tally, 0.25);
  ReleaseTally(tally);
  const std::vector<std::string> lines = Lines(Written());
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Distribution table of hands by length (10 hands in total):");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "    Hand length Frequency Prob. for hand Prob. hand >= Expected prob. ");
  EXPECT_EQ(lines[3], "    =========== ========= ============== ============= ============== ");
  const std::vector<std::vector<std::string>> rows = {
      {"1", "0", "0.00%", "100.00%", "100.00%"},
      {"2", "5", "50.00%", "100.00%", "100.00%"},
      {"3", "3", "30.00%", "50.00%", "75.00%"},
      {"4", "0", "0.00%", "20.00%", "56.25%"},
      {"5", "2", "20.00%", "20.00%", "42.19%"},
  };
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Tokens(lines[4 + i]), rows[i]) << "length " << i + 1;
  // One row is compared in full, because Tokens would hide a wrong column width or alignment.
  EXPECT_EQ(lines[4], "    1                   0          0.00%       100.00%        100.00% ");
  EXPECT_EQ(lines[9], "");
}

TEST_F(ReportHandLengthTable, NoHandsGivesOnlyTheHeader) {
  HandLengthTally* tally = CreateTally();
  // A null tally has to give the same result as an empty one: title, headings and no rows.
  for (const HandLengthTally* t : {static_cast<const HandLengthTally*>(tally), static_cast<const HandLengthTally*>(nullptr)}) {
    Open(OUTPUT_TEXT);
    WriteHandLengthTable(sim_, t, 0.0);
    const std::string text = Written();
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines.front(), "Distribution table of hands by length (0 hands in total):");
    EXPECT_EQ(lines.size(), 5u);
    // A share of zero hands would be 0 / 0, which must not reach the text.
    EXPECT_FALSE(Contains(text, "nan"));
  }
  ReleaseTally(tally);
}

// All 1,234 hands have length 1, so a single row holds 100% and shows that both title and cells
// group their digits.
TEST_F(ReportHandLengthTable, GroupedCountsInHtml) {
  HandLengthTally* tally = CreateTally();
  for (int i = 0; i < 1234; ++i) AddHandLength(*tally, 1);
  Open(OUTPUT_HTML);
  WriteHandLengthTable(sim_, tally, 0.5);
  ReleaseTally(tally);
  const std::string html = Written();
  EXPECT_TRUE(Contains(html, "Distribution table of hands by length (1,234 hands in total):<br>\n<br>\n<ul>\n<table>\n"));
  EXPECT_TRUE(Contains(html, "    <td align=right>1,234</td>\n    <td align=right>100.00%</td>\n"));
  EXPECT_TRUE(Contains(html, "</table></ul><br>\n"));
}

}  // namespace

}  // namespace tumblecore
