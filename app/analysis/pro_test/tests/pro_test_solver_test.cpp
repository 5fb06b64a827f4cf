/*
 * Checks the report text of SolveProTest against thresholds worked out separately by the binomial
 * reference helpers, so no threshold is fixed in the tests. The input gives the number of rolls,
 * whether to solve for the minimum Pro 1 count, and the Pro 1 count to use when not solving.
 * Whichever Pro 1 count results becomes the number of trials for the Pro 2 and Pro 3 thresholds.
 * The last test covers negative, zero and very large input.
 */
#include "pro_test/pro_test_solver.h"

#include "binomial_reference.h"

#include <settings/settings_text.h>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::HasLine;

TEST(ProTestSolver, SolvesTheMinimumPro1AndTheThresholdsForIt) {
  const auto text = SolveProTest({100, true, 0});
  ASSERT_TRUE(text.has_value());
  const int min1 = testing::FewestPassing(100, 4.0 / 9.0);
  // rfind from position 0 can match only at the very start, so this checks that the report begins
  // with the heading.
  EXPECT_EQ(text->rfind("Required Pro Test values to obtain just less than a 1% score\r\n", 0), 0u);
  EXPECT_TRUE(HasLine(*text, "Number of rolls: 100"));
  EXPECT_TRUE(HasLine(*text, FormatText("- Minimum Pro 1 passes: %d", min1)));
  // Pro 2 and Pro 3 are counted among the Pro 1 passes, so their trials are min1 and not the 100
  // rolls.
  EXPECT_TRUE(HasLine(*text, FormatText("- Minimum Pro 2 passes: %d", testing::FewestPassing(min1, 0.25))));
  EXPECT_TRUE(HasLine(*text, FormatText("- Maximum Pro 3 failures: %d", testing::MostPassing(min1, 0.25))));
  EXPECT_TRUE(HasLine(*text, FormatText("- Pro 1 passes as a %% # of rolls: %.2lf%%", min1 * 100.0 / 100)));
  // 100 rolls x 4/9 = 44.44.
  EXPECT_TRUE(HasLine(*text, "- Expected # of Pro 1 passes for a random shooter: 44.44"));
  EXPECT_TRUE(HasLine(*text, FormatText("- Expected # of Pro 2 passes for a random shooter: %.2lf", min1 / 4.0)));
}

TEST(ProTestSolver, ASpecifiedPro1BelowTheMinimumIsWarnedOnce) {
  const auto text = SolveProTest({100, false, 50});
  ASSERT_TRUE(text.has_value());
  const int min1 = testing::FewestPassing(100, 4.0 / 9.0);
  EXPECT_TRUE(HasLine(*text, FormatText("- Specified Pro 1 passes: 50 (minimum %d for a pass)", min1)));
  EXPECT_NE(text->find("- Warning: the Pro 1 passes you have specified is less than\r\n"
                       "  the minimum number required for a Pro 1 Test pass.\r\n"
                       "  Do not enable the Pro 1 test with this value.\r\n"),
            std::string::npos);
  // The specified 50 is used as it stands for the further thresholds, even though it is below the
  // Pro 1 minimum; it is not raised to min1.
  const int min2 = testing::FewestPassing(50, 0.25);
  EXPECT_TRUE(HasLine(*text, FormatText("- Minimum Pro 2 passes: %d", min2)));
  EXPECT_TRUE(HasLine(*text, FormatText("- Pro 2 passes as a %% of Pro 1 passes: %.2lf%%", min2 * 100.0 / 50)));

  const auto passing = SolveProTest({100, false, 70});
  EXPECT_EQ(passing->find("- Warning"), std::string::npos);

  // One short of the minimum, at it and one past.
  for (const int pro1 : {min1 - 1, min1, min1 + 1}) {
    const auto near = SolveProTest({100, false, pro1});
    EXPECT_EQ(near->find("- Warning") != std::string::npos, pro1 < min1) << pro1;
  }
}

TEST(ProTestSolver, NoRollsOrNoPro1PassesGiveAClearTextAndNegativeRollsAreRefused) {
  // A negative number of rolls gives no text at all, while zero rolls is valid input and gives a
  // report.
  EXPECT_FALSE(SolveProTest({-1, true, 20}).has_value());
  // Besides the zero counts, this takes in 2000000000, close to the largest 32-bit signed value of
  // 2147483647, where multiplying in int would overflow.
  for (const ProTestSolverInput input : {ProTestSolverInput{0, true, 0}, ProTestSolverInput{100, false, 0},
                                         ProTestSolverInput{0, false, 0}, ProTestSolverInput{1000000, true, 0},
                                         ProTestSolverInput{2000000000, false, 2000000000}}) {
    const auto text = SolveProTest(input);
    ASSERT_TRUE(text.has_value());
    EXPECT_FALSE(testing::HasNoNumber(*text)) << *text;
  }
  // With a divisor of zero the report puts words in place of the percentage; the next check does
  // the same for zero Pro 1 passes.
  EXPECT_NE(SolveProTest({0, true, 0})->find("- Pro 1 passes as a % # of rolls: none, the test has no rolls\r\n"),
            std::string::npos);
  EXPECT_NE(SolveProTest({100, false, 0})
                ->find("- Pro 2 passes as a % of Pro 1 passes: none, no Pro 1 passes were specified\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace rolvane
