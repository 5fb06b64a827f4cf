// A run that draws more numbers than the generator's period replays its
// own throws: the run warns, in the report and in its warnings, and its
// throws stay those of its seed.
#include "../api/run_test_harness.h"
#include "run/generator_period.h"
#include "sim/craps_sim.h"

#include <gtest/gtest.h>

#include <string>

namespace tumblecore {

namespace {

constexpr const char* kWarningStart = "Warning: The run drew 4,294,9";
constexpr const char* kPeriodText = "more than the 4,294,967,296 after which the random number generator repeats itself";

// The count starts just below the period, as if the run had drawn that
// many numbers already; the generator's state is the seed's.
int32_t StartNearThePeriod(BetSystem*, CrapsSim* sim) {
  FromHandle(sim)->random.SetDraws(RandomGenerator::kPeriod - 100);
  return 1;
}

std::string DiceStatistics(const std::string& report) {
  const size_t start = report.find("Dice roll statistics (by sum, all shooters):");
  const size_t end = report.find("Iterative bankroll statistics:");
  if (start == std::string::npos || end == std::string::npos) return {};
  return report.substr(start, end - start);
}

TEST(GeneratorPeriod, WarnsOnlyPastThePeriod) {
  CrapsSim sim;
  sim.random.SetDraws(RandomGenerator::kPeriod);
  EXPECT_FALSE(WarnWhenDrawsPassPeriod(sim));
  EXPECT_EQ(RVGetWarning(&sim, 0), nullptr);
  sim.random.SetDraws(RandomGenerator::kPeriod + 1);
  EXPECT_TRUE(WarnWhenDrawsPassPeriod(sim));
  ASSERT_NE(RVGetWarning(&sim, 0), nullptr);
  EXPECT_EQ(std::string(RVGetWarning(&sim, 0)).rfind("Warning: The run drew 4,294,967,297 random numbers, ", 0), 0u);
}

TEST(GeneratorPeriod, RunPastThePeriodWarnsInTheReportAndKeepsItsThrows) {
  RunHarness plain;
  plain.UsePassLineGame();
  plain.setup->num_rounds = 2000;
  ASSERT_EQ(plain.Run(), SIM_RESULT_DONE);

  RunHarness longRun;
  longRun.UsePassLineGame();
  longRun.setup->num_rounds = 2000;
  longRun.module.StartSim = StartNearThePeriod;
  ASSERT_EQ(longRun.Run(), SIM_RESULT_WARNINGS);
  ASSERT_EQ(longRun.Warnings().size(), 1u);
  const std::string warning = longRun.Warnings()[0];
  EXPECT_EQ(warning.rfind(kWarningStart, 0), 0u) << warning;
  EXPECT_NE(warning.find(kPeriodText), std::string::npos) << warning;

  const std::string report = longRun.ReportText();
  const size_t written = report.find(warning + "\n");
  const size_t results = report.find("\nSIMULATION RESULTS\n");
  ASSERT_NE(written, std::string::npos) << report;
  EXPECT_LT(written, results);
  EXPECT_NE(report.find("***NOTE: there were 1 warnings in the simulation."), std::string::npos);
  // The same seed throws the same dice, whatever the count says.
  EXPECT_FALSE(DiceStatistics(report).empty());
  EXPECT_EQ(DiceStatistics(report), DiceStatistics(plain.ReportText()));
}

TEST(GeneratorPeriod, RiskOfRuinRunPastThePeriodWarnsAboveItsResults) {
  RunHarness run;
  run.UsePassLineGame();
  run.module.StartSim = StartNearThePeriod;
  run.setup->sim_type = SIM_RISK_OF_RUIN;
  run.setup->ror_sessions = 20;
  run.setup->ror_max_rounds = 50;
  run.setup->ror_lower_limit = -1;
  run.setup->ror_upper_limit = -1;
  ASSERT_EQ(run.Run(), SIM_RESULT_WARNINGS);
  ASSERT_EQ(run.Warnings().size(), 1u);
  const std::string report = run.ReportText();
  const size_t written = report.find(run.Warnings()[0] + "\n");
  ASSERT_NE(written, std::string::npos) << report;
  EXPECT_LT(written, report.find("ROR Simulation setup:"));
}

}  // namespace

}  // namespace tumblecore
