// Debug output: the first 10,000 throws only (the run stops there), or the
// whole run.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays pass line games under different debug_output settings and checks what the setting does to
// the run's length and to its report. The limited setting ends a run by itself, so its test
// compares the throw counts that the scripted system notes at the ends of hands. The other tests
// search the report text for debug lines that must or must not be there.
TEST(RunDebugOutput, FirstTenThousandThrowsStopTheRunAtTheEndOfThatHand) {
  // The stop holds also when the debug lines go nowhere.
  for (const int32_t outputType : {OUTPUT_TEXT, OUTPUT_NONE}) {
    SCOPED_TRACE(outputType);
    RunHarness run;
    run.UsePassLineGame();
    run.setup->num_rounds = 10'000'000;
    run.setup->debug_output = DEBUG_FIRST_10000;
    run.setup->output_type = outputType;
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const ScriptedSystem& system = run.scripts[0];
    EXPECT_EQ(system.throwsAtLastHandEnd, run.setup->runDice.total);
    EXPECT_GE(system.throwsAtLastHandEnd, 10'000);
    // Together with the check above, this pins the stop to the first hand end at or past 10,000.
    // Hands ending at 9,996 and then 10,004 pass; one more hand, to 10,011, would make the earlier
    // end 10,004 and fail.
    EXPECT_LT(system.throwsAtHandEndBefore, 10'000);
  }
}

TEST(RunDebugOutput, DebugLinesOfPassesHandsAndThrows) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 100;
  run.setup->debug_output = DEBUG_FIRST_10000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();
  EXPECT_NE(report.find("Starting debug simulation output"), std::string::npos);
  EXPECT_NE(report.find("Passing dice to spot # 1 of 1"), std::string::npos);
  EXPECT_NE(report.find("    - New walkup entering the spot"), std::string::npos);
  EXPECT_NE(report.find("    - Shooter at walkup is 'Random Randy'. "), std::string::npos);
  EXPECT_NE(report.find("    - Using Random throw style"), std::string::npos);
  EXPECT_NE(report.find("    - You are betting as the shooter bets: 'pass line' betting system"),
            std::string::npos);
  // One search over three lines also pins their order and that nothing stands between them.
  EXPECT_NE(report.find("Starting a shooter's hand\nSimulation hand # 1\n    Shooter on come out roll\n"),
            std::string::npos);
  EXPECT_NE(report.find("Shooter working on point roll: "), std::string::npos);
}

TEST(RunDebugOutput, WholeRunIsWrittenWithDebugOutputTwo) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 12'000;
  run.setup->debug_output = DEBUG_ALL;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  EXPECT_GE(run.setup->runDice.total, 12'000);
  // Roll 11000 lies past the first 10,000 throws and within the 12,000, so output that stopped
  // early would lack it.
  EXPECT_NE(run.ReportText().find("Simulation roll # 11000: "), std::string::npos);
}

TEST(RunDebugOutput, NoDebugLinesWithoutDebugOutput) {
  RunHarness run;
  run.UsePassLineGame();
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();
  EXPECT_EQ(report.find("Starting debug simulation output"), std::string::npos);
  EXPECT_EQ(report.find("Passing dice to spot"), std::string::npos);
}

} // namespace
