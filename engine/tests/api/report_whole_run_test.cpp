// The report of a whole run: its sections in order, and the figures that the
// main program reads back agreeing with the lines they came from.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

size_t Find(const std::string& text, const std::string& part) { return text.find(part); }

TEST(ReportWholeRun, SectionsInOrderAndFiguresReadBack) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 20'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();

  const size_t header = Find(report, "This is a generated craps simulation report file.\n");
  const size_t setupSection = Find(report, "\nSIMULATION SETUP\n====================\n");
  const size_t system = Find(report, "     1) pass line\n        - Betting module: Scripted Test Module\n");
  const size_t results = Find(report, "\nSIMULATION RESULTS\n====================\n");
  const size_t runDice = Find(report, "\nDice roll statistics (by sum, all shooters):\n");
  const size_t shooter = Find(report, "\nFor shooter: 'Random Randy'\n");
  const size_t table = Find(report, "\nIterative bankroll statistics:\n");
  ASSERT_NE(header, std::string::npos);
  ASSERT_NE(setupSection, std::string::npos);
  ASSERT_NE(system, std::string::npos);
  ASSERT_NE(results, std::string::npos);
  ASSERT_NE(runDice, std::string::npos);
  ASSERT_NE(shooter, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(header, setupSection);
  EXPECT_LT(setupSection, system);
  EXPECT_LT(system, results);
  EXPECT_LT(results, runDice);
  EXPECT_LT(runDice, shooter);
  EXPECT_LT(shooter, table);

  ASSERT_NE(run.setup->roundsCompletedText, nullptr);
  // The run stops at the end of the hand that reaches the rounds asked for.
  std::string completed = run.setup->roundsCompletedText;
  EXPECT_EQ(completed.find(','), 2u);
  std::erase(completed, ',');
  EXPECT_EQ(std::stoll(completed), run.setup->progress);
  EXPECT_GE(run.setup->progress, 20'000);
  EXPECT_NE(Find(report, std::string("    Actual # of rounds completed: ") + run.setup->roundsCompletedText + "\n"),
            std::string::npos);
  ASSERT_NE(run.setup->earningsPerHourText, nullptr);
  EXPECT_NE(Find(report, std::string("    Average earnings/loss per hour: ") + run.setup->earningsPerHourText + "\n"),
            std::string::npos);

  char expectation[80];
  std::snprintf(expectation, sizeof expectation, "    *** Expectation: %.6f%%\n", run.setup->expectation * 100.0);
  EXPECT_NE(Find(report, expectation), std::string::npos);
  // Pass line without odds, 20,000 throws of the fixed seed (the game's
  // -1.41% give or take their spread).
  EXPECT_STREQ(expectation, "    *** Expectation: -4.318374%\n");
  EXPECT_EQ(Find(report, "nan"), std::string::npos);
}

TEST(ReportWholeRun, HtmlReportEscapesNamesFromTheSettings) {
  // Debug lines name the shooter and the betting system too.
  for (const int32_t debugOutput : {DEBUG_NONE, DEBUG_FIRST_10000}) {
    SCOPED_TRACE(debugOutput);
    RunHarness run;
    run.AddSystem("A<B>&C");
    run.AddShooter("<script>Sam</script>", 0);
    run.AddSpot({WalkupSpec{}});
    run.setup->output_type = OUTPUT_HTML;
    run.setup->debug_output = debugOutput;
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const std::string report = run.ReportText();
    EXPECT_NE(Find(report, " 1) A&lt;B&gt;&amp;C<br>\n"), std::string::npos);
    EXPECT_NE(Find(report, " 1) &lt;script&gt;Sam&lt;/script&gt;:<br>\n"), std::string::npos);
    EXPECT_NE(Find(report, "For shooter: '&lt;script&gt;Sam&lt;/script&gt;'<br>\n"), std::string::npos);
    if (debugOutput != DEBUG_NONE) {
      EXPECT_NE(Find(report, "- Shooter at walkup is '&lt;script&gt;Sam&lt;/script&gt;'. "), std::string::npos);
      EXPECT_NE(Find(report, "- You are betting as the shooter bets: 'A&lt;B&gt;&amp;C' betting system"),
                std::string::npos);
    }
    EXPECT_EQ(Find(report, "A<B>"), std::string::npos);
    EXPECT_EQ(Find(report, "<script>"), std::string::npos);
  }
}

// Warnings and errors are written into the report as they are listed; the
// names they carry are escaped in an HTML report.
TEST(ReportWholeRun, HtmlReportEscapesNamesInListedMessages) {
  RunHarness run;
  run.UsePassLineGame();
  run.AddShooter("<i>Sly</i>", 0).throwStyle = THROW_SRR;
  run.shooterSpecs.back().srr = 1.0;
  run.shooterSpecs.back().srrMax = 0.5;
  run.AddSpot({WalkupSpec{1}});
  run.setup->output_type = OUTPUT_HTML;
  ASSERT_EQ(run.Run(), SIM_RESULT_ERRORS);
  ASSERT_TRUE(run.HasErrorContaining("shooter '<i>Sly</i>' has an SRR ratio"));
  const std::string report = run.ReportText();
  EXPECT_NE(Find(report, "shooter &#39;&lt;i&gt;Sly&lt;/i&gt;&#39; has an SRR ratio"), std::string::npos) << report;
  EXPECT_EQ(Find(report, "<i>"), std::string::npos);
}

}  // namespace
