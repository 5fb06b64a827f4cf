/*
 * Checks the summary text and the pass verdict of FormatProTestSummary for records made by
 * testing::Record, where -1 leaves a test unused. Scores and thresholds are compared with the
 * binomial reference helpers, and the rolls needed to pass with the fields RVSetProTest fills in.
 * The cases run from a plain pass through each threshold and the 50-roll limit to the rounding of
 * projected counts, the confidence option and a record without rolls.
 */
#include "pro_test/pro_test_summary.h"

#include "binomial_reference.h"

#include <settings/settings_text.h>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::HasLine;
using testing::Record;

// Chance that a random roll is a Pro 1 pass; 100 rolls give the 44.44 expected below.
constexpr double kPro1 = 4.0 / 9.0;

// Takes the record by value, so the caller's copy stays as it was; tests that need the computed
// fields call RVSetProTest on their own record. The text starts out filled to show that the
// formatter replaces it: had it appended, the check for the opening line would fail.
std::string Summary(ProTestRecord record, bool* pass = nullptr) {
  std::string text = "old text";
  const bool passed = FormatProTestSummary(text, record);
  if (pass) *pass = passed;
  return text;
}

TEST(ProTestSummary, PassingRecordShowsExactTailsAndThresholds) {
  // 100 rolls, 60 on axis, 25 doubles and 7 sevens among them.
  bool pass = false;
  const std::string text = Summary(Record(100, 60, 25, 7), &pass);
  const int min1 = testing::FewestPassing(100, kPro1);
  const int min2 = testing::FewestPassing(60, 0.25);
  const int max3 = testing::MostPassing(60, 0.25);
  // These three assertions guard the premise that the record passes every test. If one fails, the
  // figures chosen here are wrong and not the summary.
  ASSERT_LE(min1, 60);
  ASSERT_LE(min2, 25);
  ASSERT_GE(max3, 7);
  EXPECT_TRUE(pass);
  EXPECT_EQ(text.rfind("Number of rolls in Pro Test: 100.\r\n\r\nPro 1 Test summary:\r\n", 0), 0u);
  EXPECT_TRUE(HasLine(text, "    - # of Pro 1 passes (high is better): 60."));
  // High counts are good for Pro 1 and Pro 2, so their scores are upper tails; sevens are good
  // when few, so the Pro 3 score further down is a lower tail.
  EXPECT_TRUE(HasLine(text, FormatText("    - Pro 1 score: %.4lf%% (low is good).",
                                       testing::UpperTail(100, 60, kPro1) * 100)));
  EXPECT_TRUE(HasLine(text, FormatText("    - Minimum Pro 1 value for a pass: %d.", min1)));
  EXPECT_TRUE(HasLine(text, "    - Expected # of Pro 1 passes for a random shooter: 44.44"));
  EXPECT_TRUE(HasLine(text, FormatText("    - Pro 2 score: %.4lf%% (low is good).",
                                       testing::UpperTail(60, 25, 0.25) * 100)));
  EXPECT_TRUE(HasLine(text, FormatText("    - Minimum Pro 2 value for a pass: %d.", min2)));
  // 60 / 4 = 15 is what a random shooter would reach, well under the 25 of this record.
  EXPECT_TRUE(HasLine(text, "      (1/4 of 60 Pro 1 passes)."));
  EXPECT_TRUE(HasLine(text, "    - # of Pro 3 failures (low is better): 7."));
  EXPECT_TRUE(HasLine(text, FormatText("    - Pro 3 score: %.4lf%% (low is good).",
                                       testing::LowerTail(60, 7, 0.25) * 100)));
  EXPECT_TRUE(HasLine(text, FormatText("    - Maximum Pro 3 value for a pass: %d.", max3)));
  // A failed test is marked "*** WARNING ***", with asterisks on both sides. The closing notice
  // reads "*** WARNING: ", so this search does not hit it.
  EXPECT_EQ(text.find("WARNING ***"), std::string::npos);
  // Without the confidence option the closing warning stands.
  EXPECT_NE(text.find("*** WARNING: you are not using the Pro Test confidence option\r\n"), std::string::npos);
}

TEST(ProTestSummary, EachTestPassesFromItsThresholdOnAndWarnsOneShort) {
  // 100 rolls, and 60 Pro 1 passes for the Pro 2 and Pro 3 tests.
  const int min1 = testing::FewestPassing(100, kPro1);
  const int min2 = testing::FewestPassing(60, 0.25);
  const int max3 = testing::MostPassing(60, 0.25);
  // Keeps the 60 Pro 1 passes of the later rows clear of the Pro 1 minimum, so that in those rows
  // only the Pro 2 or Pro 3 count can decide the verdict.
  ASSERT_LT(min1 + 1, 60);
  const std::string short1 = "    - *** WARNING ***: Pro 1 test result is less than the minimum pass value.\r\n";
  const std::string short2 = "    - *** WARNING ***: Pro 2 test result is less than the minimum pass value.\r\n";
  const std::string over3 = "    - *** WARNING ***: Pro 3 test result is more than the maximum pass value.\r\n";
  // Three rows for each test: one below its threshold, at it and one above. For Pro 3 the
  // threshold is a maximum, so there the failing row is the last and not the first.
  const struct {
    ProTestRecord record;
    bool passes;
    std::string warning;  // of a failed test
  } rows[] = {
      {Record(100, min1 - 1), false, short1},    {Record(100, min1), true, ""},
      {Record(100, min1 + 1), true, ""},         {Record(100, 60, min2 - 1), false, short2},
      {Record(100, 60, min2), true, ""},         {Record(100, 60, min2 + 1), true, ""},
      {Record(100, 60, -1, max3 - 1), true, ""}, {Record(100, 60, -1, max3), true, ""},
      {Record(100, 60, -1, max3 + 1), false, over3},
  };
  for (const auto& row : rows) {
    const ProTestRecord& r = row.record;
    SCOPED_TRACE(FormatText("%d Pro 1, %d Pro 2, %d Pro 3", r.shooter_k1_pass, r.shooter_k2_pass, r.shooter_k3_fail));
    // Starts as the opposite of the expected verdict, so a result that is never written cannot
    // look right.
    bool pass = !row.passes;
    const std::string text = Summary(r, &pass);
    EXPECT_EQ(pass, row.passes);
    if (row.passes) {
      EXPECT_EQ(text.find("*** WARNING ***"), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find(row.warning), std::string::npos) << text;
    }
  }
}

TEST(ProTestSummary, FiftyRollsAreTheFewestThatPassOrGoWithoutTheLowRollsNote) {
  const std::string note = "    - The number of rolls in this test is very low.";
  for (const int rolls : {49, 50, 51}) {
    SCOPED_TRACE(rolls);
    // Every roll a Pro 1 pass: only the number of rolls can fail the test.
    bool pass = false;
    const std::string text = Summary(Record(rolls, rolls), &pass);
    // 49 of 49 fails despite a perfect ratio, while 50 of 50 passes; the note must appear on the
    // failing side of the same limit.
    EXPECT_EQ(pass, rolls >= 50);
    EXPECT_EQ(text.find(note) != std::string::npos, rolls < 50);
  }
}

TEST(ProTestSummary, FailedTestsWarnAndGiveTheRollsNeededAtTheSameRatio) {
  // 55 of 100 on axis is better than random but short of a 1% score; 2 of
  // 55 sevens passes Pro 3 while 25 of 55 does not.
  ProTestRecord record = Record(100, 55, -1, 25);
  bool pass = true;
  const std::string text = Summary(record, &pass);
  // Summary worked on a copy, so the fields read below are still to be filled in on this record.
  RVSetProTest(&record);
  EXPECT_FALSE(pass);
  ASSERT_GT(record.rollsToPassPro1, 100);
  const long long m1 = record.rollsToPassPro1;
  EXPECT_NE(text.find("    - *** WARNING ***: Pro 1 test result is less than the minimum pass value.\r\n"),
            std::string::npos);
  // Adding 99 before dividing by 100 rounds the passes up. For 201 rolls, 201 x 55 = 11055 is
  // 110.55 passes, and (11055 + 99) / 100 gives 111. The long long m1 keeps the product in 64 bits
  // and matches %lld.
  EXPECT_NE(text.find(FormatText("    - If you maintain the same ratio of Pro 1 passes to rolls (0.5500),\r\n"
                                 "      you will need to roll %lld times to pass the Pro 1 test, with\r\n"
                                 "      %lld Pro 1 passes\r\n",
                                 m1, (m1 * 55 + 99) / 100)),
            std::string::npos);
  // 25 sevens of 55 is above a random shooter's 13.75: no rate would pass.
  EXPECT_NE(text.find("    - *** WARNING ***: Pro 3 test result is more than the maximum pass value.\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("are influencing the dice outcomes for Pro 3 Test. Leave this option off.\r\n"),
            std::string::npos);
}

TEST(ProTestSummary, Pro2RatioRoundsUp) {
  // 19 doubles of 60 Pro 1 passes in 100 rolls: better than random, not yet a pass.
  ProTestRecord record = Record(100, 60, 19);
  const std::string text = Summary(record);
  RVSetProTest(&record);
  // With the next line this pins down the middle case: short of the minimum, yet better than
  // random, so a finite number of rolls would pass. 19 / 60 = 0.3167 is above 0.25.
  ASSERT_LT(record.shooter_k2_pass, record.minPro2Passes);
  ASSERT_GT(record.rollsToPassPro2, 0);
  const long long m = record.rollsToPassPro2;
  // Both counts are projected from the 100 rolls and rounded up. For 205 rolls, 38.95 Pro 2 passes
  // become 39, and the Pro 1 passes are exactly 123.
  EXPECT_NE(text.find(FormatText("    - If you maintain the same ratio of Pro 2 passes to Pro 1 passes (%.4lf),\r\n"
                                 "      you will need to roll %lld times to pass the Pro 2 test, with\r\n"
                                 "      %lld Pro 2 passes and %lld Pro 1 passes\r\n",
                                 19.0 / 60.0, m, (m * 19 + 99) / 100, (m * 60 + 99) / 100)),
            std::string::npos)
      << text;
}

TEST(ProTestSummary, Pro3RatioRoundsDown) {
  // 10 sevens of 70 Pro 1 passes in 150 rolls: better than random, not yet a pass.
  ProTestRecord record = Record(150, 70, -1, 10);
  const std::string text = Summary(record);
  RVSetProTest(&record);
  // 10 / 70 = 0.1429 is under the random 0.25, yet 10 is still over the maximum, so more rolls at
  // this rate can lead to a pass.
  ASSERT_GT(record.shooter_k3_fail, record.maxPro3Failures);
  ASSERT_GT(record.rollsToPassPro3, 0);
  const long long m = record.rollsToPassPro3;
  // Plain integer division rounds both counts down, unlike the Pro 2 projection. For 200 rolls,
  // 13.33 failures become 13 and 93.33 Pro 1 passes become 93.
  EXPECT_NE(text.find(FormatText("    - If you maintain the same ratio of Pro 3 failures to Pro 1 passes (%.4lf),\r\n"
                                 "      you will need to roll %lld times to pass the Pro 3 test, with\r\n"
                                 "      %lld Pro 3 failures and %lld Pro 1 passes\r\n",
                                 10.0 / 70.0, m, m * 10 / 150, m * 70 / 150)),
            std::string::npos);
}

TEST(ProTestSummary, FewRollsUnusedTestsAndConfidence) {
  const std::string few = Summary(Record(40, 30));
  EXPECT_NE(few.find("    - The number of rolls in this test is very low. A\r\n"
                     "      minimum of 50 rolls is recommended for all Pro Tests\r\n"),
            std::string::npos);

  // Pro 1 off, Pro 3 on: the random Pro 1 value stands in, said at once.
  const std::string noPro1 = Summary(Record(90, -1, -1, 5));
  EXPECT_NE(noPro1.find("    - Pro 1 test not used.\r\n    - The Pro 2 and Pro 3 tests need a Pro 1 test value"),
            std::string::npos);
  // 90 rolls x 4/9 = 40.00 stands in for the unused Pro 1 count.
  EXPECT_NE(noPro1.find("(40.00) is used for it.\r\nPro 2 Test summary:\r\n    - Pro 2 test not used.\r\n"),
            std::string::npos);

  // 95% confidence lowers 60 of 100 by 1.644853 x sqrt(0.24) x 10 = 8.06, to 51.
  const std::string confident = Summary(Record(100, 60, -1, -1, 95));
  // 60 - 8.06 = 51.94 is cut to 51 and not rounded to the nearest, which would give 52.
  EXPECT_NE(confident.find("    - Actual Pro 1 test result used: 51.00.\r\n"
                           "      You are using the Pro Test confidence option, which \r\n"
                           "      lowers the Pro 1 value used to provide a reasonable\r\n"),
            std::string::npos);
  EXPECT_EQ(confident.find("you are not using the Pro Test confidence option"), std::string::npos);

  // Sevens raised for confidence: 15 of 110 becomes 21, still below a random 27.5.
  const std::string sevens = Summary(Record(200, 110, -1, 15, 95));
  // Passes are rounded down and failures up, both against the shooter. 15 + 1.644853 x 3.60 =
  // 20.92 becomes 21, and the 110 Pro 1 passes, lowered by 11.57 to 98.43, become the 98.00 named
  // in the text.
  EXPECT_NE(sevens.find("    - Actual Pro 3 test result used: 21.00.\r\n"
                        "      You are using the Pro Test confidence option, which \r\n"
                        "      lowers the Pro 3 value used to provide a reasonable\r\n"
                        "      confidence in the edge calculations and simulations.\r\n"
                        "      The Pro 3 value is not lowered below the expected # of\r\n"
                        "      failures for a random shooter in 98.00 Pro 1 passes.\r\n"),
            std::string::npos)
      << sevens;
  const std::string manySevens = Summary(Record(200, 110, -1, 26, 95));
  // 26 + 1.644853 x 4.46 = 33.33 would exceed even the 27.5 sevens a random shooter has in 110 Pro
  // 1 passes, so the other wording appears.
  EXPECT_NE(manySevens.find("      raising your Pro 3 Test result would make it more\r\n"
                            "      than the average expected value. The Pro 3 Test\r\n"),
            std::string::npos);

  // 48 of 100 lowered for confidence falls below random: the test is dropped.
  const std::string dropped = Summary(Record(100, 48, -1, -1, 95));
  // 48 - 1.644853 x 5.00 = 39.78 is under the random 44.44.
  EXPECT_NE(dropped.find("lowering your Pro 1 Test result would make it less\r\n"), std::string::npos);
}

TEST(ProTestSummary, RatiosWithoutRollsDoNotDivideByZero) {
  // Nonsense figures (passes without rolls) still give a readable text.
  const std::string text = Summary(Record(0, 5, 0, 5));
  EXPECT_FALSE(testing::HasNoNumber(text)) << text;
  // The number of rolls is the divisor of the Pro 1 ratio, which would be 5 / 0 here; the report
  // must still open with its usual line.
  EXPECT_NE(text.find("Number of rolls in Pro Test: 0.\r\n"), std::string::npos);
}

}  // namespace
}  // namespace rolvane
