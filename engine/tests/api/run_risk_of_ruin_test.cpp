// Risk-of-ruin runs: sessions ended by each of their three limits, and the
// results appended to the report file.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

void UseRiskOfRuin(RunHarness& run, int64_t sessions, int64_t maxEvents, int32_t lower, int32_t upper) {
  run.UsePassLineGame();
  run.setup->sim_type = SIM_RISK_OF_RUIN;
  run.setup->rounds_type = ROUNDS_BETS;
  run.setup->ror_sessions = sessions;
  run.setup->ror_max_rounds = maxEvents;
  run.setup->ror_lower_limit = lower;
  run.setup->ror_upper_limit = upper;
}

TEST(RunRiskOfRuin, SessionsEndByEachOfTheThreeLimits) {
  RunHarness run;
  // $30 pass bets: some sessions win $200, some lose it, the rest reach 40
  // betting events first.
  UseRiskOfRuin(run, 300, 40, 200, 200);
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const SimSetup& s = *run.setup;
  EXPECT_EQ(s.rorAll.count, 300);
  EXPECT_GT(s.rorMaxEvents.count, 0);
  EXPECT_GT(s.rorUpper.count, 0);
  EXPECT_GT(s.rorLower.count, 0);
  EXPECT_EQ(s.rorMaxEvents.count + s.rorUpper.count + s.rorLower.count, 300);
  EXPECT_EQ(s.rorNegative.count + s.rorPositive.count, 300);
  EXPECT_EQ(s.rorLength.count, 300);
  // Limits are tested after every throw on which the hand goes on, not after
  // a seven-out; the next hand's come-out goes on, so a session overshoots a
  // limit by at most that one throw's betting event (one $30 bet here).
  EXPECT_GE(s.rorLength.maximum, 40.0);
  EXPECT_LE(s.rorLength.maximum, 41.0);
  EXPECT_LT(s.rorNegative.minimum, -200.0);
  EXPECT_GE(s.rorNegative.minimum, -200.0 - 2 * 30.0);
  EXPECT_GT(s.rorPositive.maximum, 200.0);
  EXPECT_LE(s.rorPositive.maximum, 200.0 + 2 * 30.0);
  EXPECT_NE(run.ReportText().find("- # of ROR sessions completed: 300"), std::string::npos);
}

TEST(RunRiskOfRuin, EachLimitAloneEndsEverySession) {
  struct LimitCase {
    const char* name;
    int64_t maxEvents;
    int32_t lower;
    int32_t upper;
    RunningStats SimSetup::*endedBy;
  };
  // Without a lower limit a losing game may never reach an upper one, so the
  // upper limit is tested beside a lower limit far enough to end few sessions.
  const LimitCase cases[] = {
      {"maximum betting events", 25, -1, -1, &SimSetup::rorMaxEvents},
      {"lower limit", -1, 90, -1, &SimSetup::rorLower},
      {"upper limit", -1, 1000, 90, &SimSetup::rorUpper},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunHarness run;
    UseRiskOfRuin(run, 100, c.maxEvents, c.lower, c.upper);
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const SimSetup& s = *run.setup;
    EXPECT_EQ(s.rorAll.count, 100);
    const int64_t endedByThis = (s.*(c.endedBy)).count;
    EXPECT_EQ(s.rorMaxEvents.count + s.rorUpper.count + s.rorLower.count, 100);
    if (c.endedBy == &SimSetup::rorUpper) {
      EXPECT_GT(endedByThis, 50);
    } else {
      EXPECT_EQ(endedByThis, 100);
    }
  }
}

TEST(RunRiskOfRuin, ResultsAreAppendedToTheReportFile) {
  RunHarness run;
  UseRiskOfRuin(run, 20, 10, -1, -1);
  {
    std::ofstream earlier(run.ReportPath());
    earlier << "an earlier report\n";
  }
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();
  EXPECT_EQ(report.rfind("an earlier report\n", 0), 0u);
  EXPECT_NE(report.find("ROR Simulation setup:"), std::string::npos);
  // Nothing of the sessions themselves is written.
  EXPECT_EQ(report.find("SIMULATION SETUP"), std::string::npos);
}

TEST(RunRiskOfRuin, NoSessionsStillWritesTheSection) {
  RunHarness run;
  UseRiskOfRuin(run, 0, 10, -1, -1);
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  EXPECT_EQ(run.setup->rorAll.count, 0);
  EXPECT_NE(run.ReportText().find("- # of ROR sessions completed: 0"), std::string::npos);
}

TEST(RunRiskOfRuin, ReportFileThatCannotBeOpenedIsAnError) {
  RunHarness run;
  UseRiskOfRuin(run, 20, 10, -1, -1);
  run.setup->reportPath = "/nonexistent-folder/ror.txt";
  EXPECT_EQ(run.Run(), SIM_RESULT_ERRORS);
  EXPECT_TRUE(run.HasErrorContaining("/nonexistent-folder/ror.txt"));
  EXPECT_EQ(run.setup->rorAll.count, 0);
  EXPECT_EQ(run.scripts[0].endSims, 1);
}

TEST(RunRiskOfRuin, WarningsMakeTheResultThreeAndErrorsTwo) {
  {
    RunHarness run;
    UseRiskOfRuin(run, 20, 10, -1, -1);
    run.scripts[0].warningAtCall = 3;
    EXPECT_EQ(run.Run(), SIM_RESULT_WARNINGS);
    EXPECT_EQ(run.setup->rorAll.count, 20);
  }
  {
    RunHarness run;
    UseRiskOfRuin(run, 20, 10, -1, -1);
    run.scripts[0].errorAtCall = 30;
    EXPECT_EQ(run.Run(), SIM_RESULT_ERRORS);
    EXPECT_LT(run.setup->rorAll.count, 20);
    EXPECT_EQ(run.ReportText().find("ROR Simulation setup:"), std::string::npos);
  }
}

} // namespace
