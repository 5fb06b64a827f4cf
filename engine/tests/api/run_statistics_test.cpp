// A long run with fair dice against the known figures of craps: the pass
// line's expectation, the mean hand length and the chi squares of the dice.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Chi square of a histogram against fair dice: by total (10 degrees of
// freedom) or by ordered outcome (35).
double ChiSquareBySum(const DiceHistogram& dice) {
  const int ways[11] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
  double sum = 0.0;
  for (int i = 0; i < 11; ++i) {
    const double expected = static_cast<double>(dice.total) * ways[i] / 36.0;
    const double difference = static_cast<double>(dice.bySum[i]) - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

double ChiSquareByOutcome(const DiceHistogram& dice) {
  const double expected = static_cast<double>(dice.total) / 36.0;
  double sum = 0.0;
  for (int64_t count : dice.byOutcome) {
    const double difference = static_cast<double>(count) - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

std::vector<double> ReportedChiSquareSums(const std::string& report) {
  std::vector<double> sums;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("Sum of above chi squares: ");
    if (at == std::string::npos) continue;
    sums.push_back(std::stod(line.substr(at + 26)));
  }
  return sums;
}

TEST(RunStatistics, FairDicePassLineMatchesTheKnownFigures) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 10'000'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const SimSetup& s = *run.setup;
  ASSERT_GE(s.runDice.total, 10'000'000);
  constexpr double kBounds = 5.0; // standard errors

  // Pass line: -7/495 per dollar wagered; every betting event here is one
  // decided pass bet of the table minimum.
  const double wager = s.tableRules.table_min;
  const double events = static_cast<double>(s.betStats.count);
  EXPECT_DOUBLE_EQ(s.wagerStats.sum, wager * events);
  const double expectation = s.betStats.sum / s.wagerStats.sum;
  const double expectationError = s.betStats.standardDeviation / wager / std::sqrt(events);
  EXPECT_NEAR(expectation, -7.0 / 495.0, kBounds * expectationError);
  EXPECT_LT(expectationError, 0.001);

  // A hand lasts 1671/196 throws on average.
  const double hands = static_cast<double>(s.handStats.count);
  const double handError = s.handStats.standardDeviation / std::sqrt(hands);
  EXPECT_NEAR(s.handStats.mean, 1671.0 / 196.0, kBounds * handError);
  EXPECT_NEAR(static_cast<double>(s.runDice.total) / hands, 1671.0 / 196.0, kBounds * handError);

  // Chi squares far in neither tail (one in a million each way):
  // 10 degrees of freedom by total, 35 by outcome.
  const double bySum = ChiSquareBySum(s.runDice);
  const double byOutcome = ChiSquareByOutcome(s.runDice);
  EXPECT_GT(bySum, 0.2);
  EXPECT_LT(bySum, 48.0);
  EXPECT_GT(byOutcome, 8.1);
  EXPECT_LT(byOutcome, 90.5);

  // The report's first two sums are the run's, by total and by outcome
  // (the outcome table takes the expected count in whole throws).
  const std::vector<double> reported = ReportedChiSquareSums(run.ReportText());
  ASSERT_GE(reported.size(), 2u);
  EXPECT_NEAR(reported[0], bySum, 1e-3);
  EXPECT_NEAR(reported[1], byOutcome, 0.01);

  // Every throw is the one shooter's, come-out or point.
  const Shooter& shooter = run.shooters[0];
  EXPECT_EQ(shooter.allDice.total, s.runDice.total);
  EXPECT_EQ(shooter.comeOutDice.total + shooter.pointDice.total, s.runDice.total);
}

} // namespace
