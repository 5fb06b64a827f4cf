/*
 * Fills the risk-of-ruin statistics of a simulation by hand, writes the results section to a file
 * and compares the lines read back. No session is played: each test sets the limits and feeds the
 * groups (all, negative, positive, length, lower, upper, maximum events) separately, so the groups
 * agree only because the test's numbers do. Setup and statistics have to be in place before
 * WrittenSection is called, since that opens, writes and closes the report in one go.
 */
#include "report/report_sections.h"
#include "report_test_fixture.h"
#include "stats/running_stats.h"

#include <cmath>
#include <initializer_list>

namespace tumblecore {

namespace {

class ReportRiskOfRuinResults : public ReportFileTest {
protected:
  // Written closes the report before it reads, so the returned lines are the complete file. In
  // text mode the lines carry their indentation; in HTML mode they carry their tags.
  std::vector<std::string> WrittenSection(int32_t mode = OUTPUT_TEXT) {
    Open(mode);
    WriteRiskOfRuinResults(sim_);
    return Lines(Written());
  }

  // Takes a whole group at once, so that FinishStats runs a single time, after the last value. A
  // group that no test passes here stays as the simulation created it.
  static void Add(RunningStats& stats, std::initializer_list<double> values) {
    for (const double value : values) AddStat(stats, value);
    FinishStats(stats);
  }
};

// With no session at all, the two groups over all sessions still print every figure, as zero and
// not as the result of a division by zero. The five other groups shrink to one "No sessions" line
// each.
TEST_F(ReportRiskOfRuinResults, NoSessionsAndNoLimits) {
  SimSetup& setup = sim_.setup;
  // A limit of -1 means that there is none, and selects the "No limit" wording instead of a
  // number.
  setup.ror_max_rounds = -1;
  setup.ror_upper_limit = -1;
  setup.ror_lower_limit = -1;
  const std::vector<std::string> expected = {
      "========================================",
      "",
      "ROR Simulation setup:",
      "    - # of ROR sessions completed: 0",
      "    - No limit to the # of betting events/session",
      "    - No upper bankroll limit to stop sessions",
      "    - No lower bankroll limit to stop sessions",
      "",
      "ROR simulation statistics:",
      "    Ending bankroll for all sessions:",
      "        - Average ending bankroll for all sessions: $0.00",
      "        - Std. dev. of ending bankrolls for all sessions: $0.0000",
      "        - Worst ending bankroll for all sessions: $0.00",
      "        - Best ending bankroll for all sessions: $0.00",
      "    # of rounds for all sessions:",
      "        - Average # of rounds for all sessions: 0",
      "        - Std. dev. of # rounds for all sessions: 0.00",
      "        - Least of # rounds for all sessions: 0",
      "        - Most of # rounds for all sessions: 0",
      "    Ending bankroll for negative sessions:",
      "        - No sessions with a negative ending bankroll",
      "    Ending bankroll for positive sessions (ending bankroll >= 0):",
      "        - No sessions with a positive ending bankroll",
      "    # of rounds (betting events) where upper limit reached:",
      "        - No sessions that hit the upper limit",
      "    # of rounds (betting events) where lower limit reached:",
      "        - No sessions that hit the lower limit",
      "    Bankroll of sessions where max betting events reached:",
      "        - No sessions that hit the maximum betting events limit",
      "",
  };
  EXPECT_EQ(WrittenSection(), expected);
}

// Four sessions: -1200 (lower limit after 100 events), -300, 0 and +500
// (maximum of 1000 events each).
TEST_F(ReportRiskOfRuinResults, GroupsWithTheirCountsAndShares) {
  SimSetup& setup = sim_.setup;
  setup.ror_max_rounds = 1000;
  setup.ror_upper_limit = 2500;
  setup.ror_lower_limit = 1000;
  // The mean is (-1200 - 300 + 0 + 500) / 4 = -250, printed with the minus sign after the dollar
  // sign.
  Add(setup.rorAll, {-1200, -300, 0, 500});
  Add(setup.rorNegative, {-1200, -300});
  // A session that ends at exactly 0 counts as positive, in line with the ">= 0" in the heading,
  // so both groups hold two of four sessions, or 50.00%.
  Add(setup.rorPositive, {0, 500});
  // The mean is 3100 / 4 = 775. The mean square is 3010000 / 4 = 752500, less 775 * 775 = 600625
  // leaves 151875, whose root is the 389.71 expected below.
  Add(setup.rorLength, {100, 1000, 1000, 1000});
  // rorUpper gets no value, so its group must report no sessions although an upper limit of 2500
  // is set.
  Add(setup.rorLower, {100});
  Add(setup.rorMaxEvents, {-300, 0, 500});

  char allDeviation[64];
  // The deviation divides by the number of sessions, not by one less: 1780000 / 4 - 62500 =
  // 382500, with a root of about 618.47. It is formatted here with four decimals, as the section
  // prints it for this group.
  std::snprintf(allDeviation, sizeof allDeviation, "$%.4f", std::sqrt((1440000.0 + 90000 + 0 + 250000) / 4 - 250.0 * 250.0));
  char maxDeviation[64];
  const double maxMean = 200.0 / 3.0;
  // The session that ended at 0 adds nothing to the squares but still counts in the divisor of 3.
  // This group prints its deviation with two decimals, not four.
  std::snprintf(maxDeviation, sizeof maxDeviation, "$%.2f", std::sqrt((90000.0 + 250000.0) / 3 - maxMean * maxMean));

  const std::vector<std::string> lines = WrittenSection();
  // The limits in the setup part have thousands separators ("1,000"), while the statistics print
  // plain digits ("1000"). Shares are taken from all four sessions: 1 of 4 hit the lower limit
  // (25.00%) and 3 of 4 the maximum (75.00%).
  const std::vector<std::string> expected = {
      "========================================",
      "",
      "ROR Simulation setup:",
      "    - # of ROR sessions completed: 4",
      "    - Maximum # of betting events/session: 1,000",
      "    - Upper bankroll limit to stop sessions: 2,500",
      "    - Lower bankroll limit to stop sessions: 1,000",
      "",
      "ROR simulation statistics:",
      "    Ending bankroll for all sessions:",
      "        - Average ending bankroll for all sessions: $-250.00",
      std::string("        - Std. dev. of ending bankrolls for all sessions: ") + allDeviation,
      "        - Worst ending bankroll for all sessions: $-1200.00",
      "        - Best ending bankroll for all sessions: $500.00",
      "    # of rounds for all sessions:",
      "        - Average # of rounds for all sessions: 775",
      "        - Std. dev. of # rounds for all sessions: 389.71",
      "        - Least of # rounds for all sessions: 100",
      "        - Most of # rounds for all sessions: 1000",
      "    Ending bankroll for negative sessions:",
      "        - # of negative sessions: 2",
      "        - Average ending bankroll for all negative sessions: $-750.00",
      "        - Std. dev. of ending bankrolls for all negative sessions: $450.0000",
      "        - Worst ending bankroll for all negative sessions: $-1200.00",
      "        - Best ending bankroll for all negative sessions: $-300.00",
      "        - % of negative sessions: 50.00%",
      "    Ending bankroll for positive sessions (ending bankroll >= 0):",
      "        - # of positive sessions: 2",
      "        - Average ending bankroll for all positive sessions (including zero): $250.00",
      "        - Std. dev. of ending bankrolls for all positive sessions: $250.0000",
      "        - Worst ending bankroll for all positive sessions: $0.00",
      "        - Best ending bankroll for all positive sessions: $500.00",
      "        - % of positive sessions: 50.00%",
      "    # of rounds (betting events) where upper limit reached:",
      "        - No sessions that hit the upper limit",
      "    # of rounds (betting events) where lower limit reached:",
      "        - # of sessions hitting the lower limit: 1",
      "        - Average # of rounds for all sessions hitting the lower limit: 100",
      "        - Std. dev. of # rounds for all sessions hitting the lower limit: 0.00",
      "        - Least of # rounds for all sessions hitting the lower limit: 100",
      "        - Most of # rounds for all sessions hitting the lower limit: 100",
      "        - % of sessions hitting the lower limit: 25.00%",
      "    Bankroll of sessions where max betting events reached:",
      "        - # of sessions hitting the max rounds limit: 3",
      "        - Average ending bankroll for all sessions hitting tmax rounds: $66.67",
      std::string("        - Std. dev. of ending bankroll for all sessions hitting max rounds: ") + maxDeviation,
      "        - Worst losing session hitting max rounds: $-300",
      "        - Best winning session hitting max rounds: $500",
      "        - % of sessions hitting max rounds: 75.00%",
      "",
  };
  // The sizes must match before the loop, which indexes both vectors and would otherwise read past
  // the end of a shorter report.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// In HTML the indentation comes from nested lists, so the searched lines start at their dash and
// end in a line break tag. IndexOf matches whole lines, so both ends are checked.
TEST_F(ReportRiskOfRuinResults, HtmlSeparatorAndLists) {
  sim_.setup.ror_upper_limit = 12345;
  // One session, entered in the all, positive and upper groups, makes the share at the upper limit
  // 1 of 1, or 100.00%.
  Add(sim_.setup.rorAll, {10});
  Add(sim_.setup.rorPositive, {10});
  Add(sim_.setup.rorUpper, {42});
  const std::vector<std::string> lines = WrittenSection(OUTPUT_HTML);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "<meta charset=\"utf-8\">");
  EXPECT_EQ(lines[1], "<hr>");
  EXPECT_EQ(lines[2], "<br>");
  EXPECT_EQ(lines[3], "ROR Simulation setup:<br>");
  EXPECT_EQ(lines[4], "<ul>");
  EXPECT_NE(IndexOf(lines, "- Upper bankroll limit to stop sessions: 12,345<br>"), -1);
  EXPECT_NE(IndexOf(lines, "- % of sessions hitting the upper limit: 100.00%<br>"), -1);
}

}  // namespace

}  // namespace tumblecore
