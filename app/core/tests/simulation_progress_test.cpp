/*
 * Checks how a progress sample becomes the values and texts of a progress display. A table of
 * named cases runs through one parameterised test, and a separate test looks at the sign of the
 * numeric expectation. In the table, std::nullopt means that the display must leave the value out,
 * which differs from showing a zero.
 */
#include "run/simulation_progress.h"

#include "test_names.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using rolvane::DescribeProgress;
using rolvane::ProgressSample;

// One sample with the display it must give. In the ten-second case 15000 - 5000 clocks at 1000 per
// second are 10 s for 250000 rounds, so the other 750000 need 30 s, and -14 won on 1000 wagered is
// -1.4000%.
struct ProgressCase {
  const char* description;
  ProgressSample sample;
  int percent;
  std::optional<const char*> timeRemaining;
  const char* rounds;
  std::optional<const char*> expectation;
};

class DescribeProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(DescribeProgressTest, ShowsWhatTheWindowShows) {
  const ProgressCase& c = GetParam();
  const rolvane::ProgressDisplay display = DescribeProgress(c.sample);
  EXPECT_EQ(display.percent, c.percent) << c.description;
  // Stops the case when only one side has a value, because the dereferences below need both.
  ASSERT_EQ(display.timeRemaining.has_value(), c.timeRemaining.has_value()) << c.description;
  if (c.timeRemaining) {
    EXPECT_EQ(display.timeRemaining->toStdString(), *c.timeRemaining) << c.description;
  }
  EXPECT_EQ(display.roundsThousands.toStdString(), c.rounds) << c.description;
  ASSERT_EQ(display.expectationText.has_value(), c.expectation.has_value()) << c.description;
  if (c.expectation) {
    EXPECT_EQ(display.expectationText->toStdString(), *c.expectation) << c.description;
  }
}

// Sample fields: progress, rounds, clock start, clock last, clocks/s, net win, wagered.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescribeProgressTest,
    ::testing::Values(
        ProgressCase{"nothing done yet", {0, 1000000, 0, 0, 1000, 0.0, 0.0}, 0, std::nullopt, "0", std::nullopt},
        ProgressCase{"a quarter in ten seconds", {250000, 1000000, 5000, 15000, 1000, -14.0, 1000.0}, 25,
                     "00:00:30", "250", "-1.4000%"},
        ProgressCase{"beyond the rounds: full bar, no time left", {1200000, 1000000, 0, 9000, 1000, 5.0, 100.0}, 100,
                     "00:00:00", "1200", "5.0000%"},
        ProgressCase{"hours grow past two digits", {1, 1000000, 0, 1000, 1000, 0.0, 0.0}, 0, "277:46:39", "0",
                     std::nullopt},
        ProgressCase{"counts past 32 bits keep their value", {5000000000000, 10000000000000, 0, 1000, 1000, 0.0, 0.0},
                     50, "00:00:01", "5000000000", std::nullopt},
        ProgressCase{"no rounds to do does not divide by zero", {10, 0, 0, 1000, 1000, 0.0, 0.0}, 0, std::nullopt,
                     "0", std::nullopt},
        ProgressCase{"no clock rate does not divide by zero", {10, 100, 0, 1000, 0, 0.0, 0.0}, 10, std::nullopt, "0",
                     std::nullopt}),
    rolvane::testing::NameByDescription());

TEST(DescribeProgress, ExpectationSignDecidesItsColourValue) {
  ProgressSample sample;
  sample.progress = 10;
  sample.numRounds = 100;
  // Without a wager there is no expectation to dereference, as the table's zero-wager cases show.
  sample.wagered = 50.0;
  sample.netWin = -1.0;
  EXPECT_LT(*DescribeProgress(sample).expectation, 0.0);
  // Breaking even still gives a value, zero, because something was wagered.
  sample.netWin = 0.0;
  EXPECT_EQ(*DescribeProgress(sample).expectation, 0.0);
}

}  // namespace
