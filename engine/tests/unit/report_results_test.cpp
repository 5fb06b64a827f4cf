/*
 * Checks the complete results report that WriteResultsReport builds from a finished run. The
 * fixture fills the run's totals and one shooter's totals with the same small figures, and the
 * tests change single fields before writing, then look up headings with IndexOf and compare the
 * lines after them. Besides printing, the writer stores figures such as expectation and
 * earningsPerHour back into the setup, so several tests check those fields too. Special cases
 * cover pushed bets, nothing wagered, notes, errors and runs without output.
 */
#include "report/report_sections.h"
#include "report_test_fixture.h"
#include "stats/dice_histogram.h"
#include "stats/hand_length_tally.h"
#include "stats/running_stats.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <sstream>

namespace tumblecore {

namespace {

// Used for the bankroll table, where the cells matter and the padding doesn't. A heading such as
// "All bets" becomes two tokens.
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::stringstream stream(line);
  for (std::string token; stream >> token;) tokens.push_back(token);
  return tokens;
}

// The time form of the report, made here with the C library's own names.
std::string ExpectedTime(int32_t seconds) {
  // The report shows local time, so the expected text depends on the machine's time zone and can't
  // be a fixed string.
  const std::time_t time = seconds;
  std::tm local{};
  localtime_r(&time, &local);
  char text[64];
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &local);
  return text;
}

// A finished run of 20 throws, 4 betting events (+10, -10, -5, +15 on
// wagers of 10, 10, 5, 15), 2 hands (8 and 12 throws), one shooter who threw
// and one who never did.
class ReportResults : public ReportFileTest {
protected:
  // The totals behind the expected texts are winnings of 10 + -10 + -5 + 15 = 10 and wagers of 10
  // + 10 + 5 + 15 = 40. A change to these figures alters nearly all the numbers in the tests
  // below.
  void SetUp() override {
    ReportFileTest::SetUp();
    SimSetup& setup = sim_.setup;
    setup.num_rounds = 1000;
    setup.rounds_type = ROUNDS_THROWS;
    setup.random_seed = 777;
    setup.startTime = 1700000000;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, reported as 01:02:05.
    setup.endTime = 1700000000 + 3725;
    const double wins[] = {10, -10, -5, 15};
    const double wagers[] = {10, 10, 5, 15};
    // Run and shooter keep separate statistics, and nothing here copies one to the other, so both
    // are fed the same values.
    for (int i = 0; i < 4; ++i) {
      AddStat(setup.betStats, wins[i]);
      AddStat(setup.wagerStats, wagers[i]);
      AddStat(shooters_[0].betStats, wins[i]);
      AddStat(shooters_[0].wagerStats, wagers[i]);
    }
    for (int i = 0; i < 20; ++i) {
      // i * 5 % 6 counts down while i % 6 counts up, so the dice go 1|1, 2|6, 3|5, 4|4, 5|3, 6|2
      // and start over.
      RecordThrow(setup.runDice, 1 + i % 6, 1 + (i * 5) % 6);
      RecordThrow(shooters_[0].allDice, 1 + i % 6, 1 + (i * 5) % 6);
    }
    // Both tallies belong to the fixture and are released in TearDown.
    setup.handTally = CreateTally();
    shooters_[0].handTally = CreateTally();
    // 8 + 12 matches the 20 throws above, which gives an average of 10 throws per hand and a
    // longest hand of 12. The lengths go into both the running statistics and the tally, as the
    // report draws on averages and on the distribution.
    for (const int64_t length : {8, 12}) {
      AddStat(setup.handStats, static_cast<double>(length));
      AddHandLength(*setup.handTally, length);
      AddStat(shooters_[0].handStats, static_cast<double>(length));
      AddHandLength(*shooters_[0].handTally, length);
    }
    setup.progress = 20;
    // The round count comes last in the snapshot but first in the table row. The others keep their
    // order: expectation, earnings per throw, per bet and per hand, bankroll, all bets.
    setup.snapshots[0] = ProgressSnapshot{0.5, 1.0, 5.0, 10.0, 5.0, 10.0, 10};
    setup.snapshots[1] = ProgressSnapshot{0.25, 0.5, 2.5, 5.0, 10.0, 40.0, 20};
    setup.snapshotCount = 2;
    // The name holds the characters that HTML has to escape; a text report shows them unchanged.
    std::snprintf(shooters_[0].shooter_name, RV_NAME_SIZE, "A<B>&C");
    std::snprintf(shooters_[1].shooter_name, RV_NAME_SIZE, "Never threw");
    // The setup points at the fixture's own array, so the array has to stay alive while a report
    // is written.
    setup.shooters = shooters_;
    setup.shooterCount = 2;
  }

  // Releases the tallies before the base class tears down its part.
  void TearDown() override {
    ReleaseTally(sim_.setup.handTally);
    ReleaseTally(shooters_[0].handTally);
    ReportFileTest::TearDown();
  }

  // Can be called repeatedly in one test after changing the setup; the returned lines are those of
  // the latest report alone.
  std::vector<std::string> WrittenResults(int32_t mode = OUTPUT_TEXT) {
    Open(mode);
    WriteResultsReport(sim_);
    return Lines(Written());
  }

  // Only the first entry gets throws and bets. The second has a name and nothing else, to show
  // that such a shooter is left out.
  Shooter shooters_[2]{};
};

// Expectation is 10 / 40 = 25%. The same 10 dollars are spread over 20 throws (0.50), 4 betting
// events (2.50) and 2 hands (5.00). At 100 throws per hour, 0.50 per throw makes 50 per hour, and
// 4 bets in 20 throws make 20 bets per hour.
TEST_F(ReportResults, MoneyRatesAndStoredFigures) {
  const std::vector<std::string> lines = WrittenResults();
  const std::vector<std::string> expected = {
      "",
      "SIMULATION RESULTS",
      "====================",
      "",
      "Win/loss rates:",
      "    *** Expectation: 25.000000%",
      "        (total of all wins and losses, divided by the total of all bets made)",
      "    Average earnings/loss per throw: $0.500000",
      "    Average earnings/loss per betting event: $2.500000",
      "    Average earnings/loss per hand: $5.000000",
      "    Average earnings/loss per hour: $50.000000",
      "    Average # of bets/hour: 20.0",
      "        (assumes 100 throws per hour)",
      "",
      "Simulation statistics:",
      "    Intended # of rounds in simulation: 1,000",
      "    Actual # of rounds completed: 20",
      "    Each round is a: throw (roll of the dice)",
      "    Random seed: 777",
      "    Start time for simulation: " + ExpectedTime(1700000000),
      "    End time for simulation: " + ExpectedTime(1700003725),
      "    Elapsed simulation time: 01:02:05",
      "    Total # of hands: 2",
      "    Average # of throws/hand: 10.00",
      "    Longest hand (in throws): 12",
  };
  // Stops the test before the loop could index past the end of a short report.
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  // The stored expectation is the fraction 0.25, while the report prints it as a percentage.
  EXPECT_DOUBLE_EQ(sim_.setup.expectation, 0.25);
  EXPECT_DOUBLE_EQ(sim_.setup.earningsPerHour, 50.0);
  ASSERT_NE(sim_.setup.earningsPerHourText, nullptr);
  EXPECT_STREQ(sim_.setup.earningsPerHourText, "$50.000000");
  ASSERT_NE(sim_.setup.roundsCompletedText, nullptr);
  EXPECT_STREQ(sim_.setup.roundsCompletedText, "20");
}

// Variances divide by the number of events, not by one less. The wagers differ from their mean of
// 10 by 0, 0, -5 and 5, so 50 / 4 = 12.5. The wins differ from 2.5 by 7.5, -12.5, -7.5 and 12.5,
// so 425 / 4 = 106.25.
TEST_F(ReportResults, WagerAndBankrollStatistics) {
  const std::vector<std::string> lines = WrittenResults();
  const int wagers = IndexOf(lines, "Betting statistics (wagers only, no wins or losses):");
  ASSERT_NE(wagers, -1);
  const std::vector<std::string> expected = {
      "Betting statistics (wagers only, no wins or losses):",
      "    # of betting events: 4",
      "    Average bet size: $10.0000",
      "    Standard deviation: $3.535534",
      "    Variance: $12.500000",
      "    Smallest bet size: $5.00",
      "    Largest bet size: $15.00",
      "    Sum of all bets: $40",
      "",
      "Bankroll statistics (wins and losses only on bets made):",
      "    Average earnings/loss per betting event: $2.500000",
      "    Standard deviation: $10.307764",
      "        (in earnings/loss dollars per betting event)",
      "    Variance: $106.250000",
      "    Largest wager lost: -$10.00",
      "    Biggest win: $15.00",
      "    Total earnings/loss: $10.00",
      "",
      "Dice roll statistics (by sum, all shooters):",
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[wagers + i], expected[i]) << "line " << i;
}

TEST_F(ReportResults, ShooterBlocksOnlyForShootersWhoThrew) {
  const std::vector<std::string> lines = WrittenResults();
  const int block = IndexOf(lines, "For shooter: 'A<B>&C'");
  ASSERT_NE(block, -1);
  EXPECT_EQ(lines[block + 1], "    Expectation: 25.000000%");
  EXPECT_EQ(lines[block + 2], "    # of betting events: 4");
  EXPECT_EQ(lines[block + 3], "    Average earnings/loss per betting event: $2.500000");
  // With hands of 8 and 12 throws, half of them reach length 9, so the expected figure is 9.00 and
  // not the average of 10. The search starts at the shooter's block to skip the run's own lines.
  EXPECT_NE(IndexOf(lines, "    50% of hands are of length 9.00 or more (median value)", block), -1);
  EXPECT_NE(IndexOf(lines, "    Dice roll statistics (by sum, for 'A<B>&C' - all rolls):", block), -1);
  EXPECT_NE(IndexOf(lines, "    Dice outcome statistics (for 'A<B>&C' - come out rolls only):", block), -1);
  EXPECT_NE(IndexOf(lines, "    Dice outcome statistics (for 'A<B>&C' - point rolls only):", block), -1);
  for (const std::string& line : lines) EXPECT_EQ(line.find("Never threw"), std::string::npos);
  // The run's median line words it "throw length".
  EXPECT_NE(IndexOf(lines, "    50% of hands are of throw length 9.00 or more (median value)"), -1);
}

// The table is the last part of the report: title, column heads, one more line and two rows make
// table + 5 lines in all.
TEST_F(ReportResults, IterativeBankrollTableHasOneRowPerSnapshot) {
  const std::vector<std::string> lines = WrittenResults();
  const int table = IndexOf(lines, "Iterative bankroll statistics:");
  ASSERT_NE(table, -1);
  EXPECT_EQ(Tokens(lines[table + 1]), (std::vector<std::string>{"#", "Rounds", "Expectation", "Earnings/throw",
                                                               "Earnings/bet", "Earnings/hand", "Bankroll", "All",
                                                               "bets"}));
  EXPECT_EQ(Tokens(lines[table + 3]),
            (std::vector<std::string>{"10", "50.000000%", "$1.00", "$5.00", "$10.00", "$5", "$10"}));
  EXPECT_EQ(Tokens(lines[table + 4]),
            (std::vector<std::string>{"20", "25.000000%", "$0.50", "$2.50", "$5.00", "$10", "$40"}));
  EXPECT_EQ(lines.size(), static_cast<size_t>(table + 5));
}

// Pushed bets are taken out of the divisor: 10 / (40 - 10) = 33.333333%. With 40 pushed the
// divisor is 0 and a text replaces the number, and with 0 pushed both lines disappear.
TEST_F(ReportResults, PushedBetsAddTwoLines) {
  sim_.setup.pushedTotal = 10;
  std::vector<std::string> lines = WrittenResults();
  int rates = IndexOf(lines, "        (total of all wins and losses, divided by the total of all bets made)");
  ASSERT_NE(rates, -1);
  EXPECT_EQ(lines[rates + 1], "        - Sum of all pushed bets: $10.00");
  EXPECT_EQ(lines[rates + 2], "        - Expectation without pushed bets: 33.333333%");

  // Every dollar pushed: no expectation over nothing.
  sim_.setup.pushedTotal = 40;
  lines = WrittenResults();
  rates = IndexOf(lines, "        (total of all wins and losses, divided by the total of all bets made)");
  EXPECT_EQ(lines[rates + 2], "        - Expectation without pushed bets: none (every bet pushed)");

  sim_.setup.pushedTotal = 0;
  lines = WrittenResults();
  for (const std::string& line : lines) EXPECT_EQ(line.find("pushed"), std::string::npos) << line;
}

TEST_F(ReportResults, NothingWageredSaysSoInsteadOfNan) {
  SimSetup& setup = sim_.setup;
  // Run and shooter each print an expectation, so both sets of statistics are emptied. The throws
  // stay, which keeps the shooter's block in the report.
  ResetStats(setup.betStats);
  ResetStats(setup.wagerStats);
  ResetStats(shooters_[0].betStats);
  ResetStats(shooters_[0].wagerStats);
  // What 0 / 0 leaves in a snapshot.
  setup.snapshots[0] = ProgressSnapshot{std::nan(""), 0.0, 0.0, 0.0, 0.0, 0.0, 10};
  setup.snapshots[1] = ProgressSnapshot{std::nan(""), 0.0, 0.0, 0.0, 0.0, 0.0, 20};
  setup.expectation = 0.5;  // left over from an earlier run
  Open(OUTPUT_TEXT);
  WriteResultsReport(sim_);
  const std::string text = Written();
  const std::vector<std::string> lines = Lines(text);
  EXPECT_NE(IndexOf(lines, "    *** Expectation: none (nothing was wagered)"), -1);
  EXPECT_NE(IndexOf(lines, "    Expectation: none (nothing was wagered)"), -1);
  EXPECT_NE(IndexOf(lines, "    Average # of bets/hour: 0.0"), -1);
  EXPECT_FALSE(Contains(text, "nan"));
  EXPECT_FALSE(Contains(text, "inf"));
  // The value of the earlier run must be replaced by 0 and not kept, though the report prints a
  // text instead of a number.
  EXPECT_EQ(setup.expectation, 0.0);
  const int table = IndexOf(lines, "Iterative bankroll statistics:");
  ASSERT_NE(table, -1);
  // The second snapshot's row; its expectation is a NaN and has to be shown as n/a.
  EXPECT_EQ(Tokens(lines[table + 4])[1], "n/a");
}

// A cancelled run gets the user's note and not the one about limited debug output, even when both
// settings apply. DEBUG_ALL sets no limit and so adds no note.
TEST_F(ReportResults, NotesForWarningsCancelAndDebugStop) {
  struct Case {
    const char* what;
    int warnings;
    int32_t cancel;
    int32_t debugOutput;
    std::vector<std::string> notes;  // lines after the title's blank line, up to "Win/loss rates:"
  };
  const Case cases[] = {
      {"plain run", 0, 0, 0, {}},
      {"cancelled with warnings and debug", 2, 1, DEBUG_FIRST_10000,
       {"***NOTE: there were 2 warnings in the simulation. Make sure you review",
        "the warnings before using the simulation results.", "", "***NOTE: simulation ended prematurely by user.",
        "The full # of rounds was not completed.", ""}},
      {"debug stop", 0, 0, DEBUG_FIRST_10000,
       {"***NOTE: Simulation stopped after 10000 throws due to limited debug output", ""}},
      {"debug all rounds", 0, 0, DEBUG_ALL, {}},
  };
  for (const Case& c : cases) {
    // assign replaces the warnings of the previous case, and a count of 0 clears them.
    sim_.warnings.assign(static_cast<size_t>(c.warnings), "Warning: clamped");
    sim_.setup.cancel = c.cancel;
    sim_.setup.debug_output = c.debugOutput;
    const std::vector<std::string> lines = WrittenResults();
    const int rates = IndexOf(lines, "Win/loss rates:");
    ASSERT_EQ(rates, 4 + static_cast<int>(c.notes.size())) << c.what;
    for (size_t i = 0; i < c.notes.size(); ++i) EXPECT_EQ(lines[4 + i], c.notes[i]) << c.what;
  }
}

// With an error present the writer ends after the title, before it computes anything: the earlier
// expectation stays and the text pointer remains null.
TEST_F(ReportResults, ErrorsLeaveOnlyTheTitleAndKeepEarlierFigures) {
  sim_.errors.push_back("ERROR: no table spot");
  sim_.setup.expectation = 0.125;
  EXPECT_EQ(WrittenResults(), (std::vector<std::string>{"", "SIMULATION RESULTS", "====================", ""}));
  EXPECT_EQ(sim_.setup.expectation, 0.125);
  EXPECT_EQ(sim_.setup.earningsPerHourText, nullptr);
}

// No report is opened here. The figures still have to be computed, because the setup's fields are
// filled even when nothing is printed.
TEST_F(ReportResults, NoOutputStillStoresTheFigures) {
  sim_.report.SetMode(OUTPUT_NONE);
  WriteResultsReport(sim_);
  EXPECT_DOUBLE_EQ(sim_.setup.expectation, 0.25);
  EXPECT_DOUBLE_EQ(sim_.setup.earningsPerHour, 50.0);
  EXPECT_STREQ(sim_.setup.roundsCompletedText, "20");
}

// Not even the title is written for this kind of run, unlike a run with errors.
TEST_F(ReportResults, RiskOfRuinRunHasNoResultsSection) {
  sim_.setup.sim_type = SIM_RISK_OF_RUIN;
  EXPECT_TRUE(WrittenResults().empty());
}

// The name appears both in the shooter's heading and in the dice table titles. It must be escaped
// exactly once on either path, since WriteDiceStatistics prints its title as given.
TEST_F(ReportResults, HtmlEscapesTheShooterName) {
  Open(OUTPUT_HTML);
  WriteResultsReport(sim_);
  const std::string html = Written();
  EXPECT_TRUE(Contains(html, "For shooter: 'A&lt;B&gt;&amp;C'<br>\n"));
  EXPECT_TRUE(Contains(html, "Dice roll statistics (by sum, for 'A&lt;B&gt;&amp;C' - all rolls):<br>\n"));
  EXPECT_FALSE(Contains(html, "A<B>"));
  EXPECT_TRUE(Contains(html, "SIMULATION RESULTS<br>\n<hr>\n<br>\n"));
}

}  // namespace

}  // namespace tumblecore
