/*
 * Checks the in-memory line list from both ends: lines appended and read back in order, and the
 * answers at the end of the list and for a short buffer.
 */
#include "wizard_line.h"

#include <gtest/gtest.h>

#include <string>

using namespace rolvane;

namespace {

TEST(WizardLine, HandsBackTheLinesInOrderThenEmptyLines) {
  WizardLine lines;
  EXPECT_EQ(AppendWizardLine(&lines, "flat_bet:"), 1);
  EXPECT_EQ(AppendWizardLine(&lines, "bet_type: 6"), 1);
  EXPECT_EQ(lines.position, 2);
  lines.position = 0;
  char buffer[64];
  ASSERT_EQ(ReadWizardLine(&lines, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "flat_bet:");
  ASSERT_EQ(ReadWizardLine(&lines, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "bet_type: 6");
  // Two reads, because reading past the end must leave the position alone and give the same answer
  // again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(ReadWizardLine(&lines, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "");
  }
}

TEST(WizardLine, ALineThatDoesNotFitStaysForTheRetry) {
  WizardLine lines;
  AppendWizardLine(&lines, "bet_amount: 30");  // 14 characters and the terminator
  lines.position = 0;
  // One byte short: the text needs 14 + 1 = 15.
  char small[14];
  EXPECT_EQ(ReadWizardLine(&lines, small, sizeof small), 0);
  EXPECT_EQ(lines.position, 0);
  char exact[15];
  ASSERT_EQ(ReadWizardLine(&lines, exact, sizeof exact), 1);
  EXPECT_STREQ(exact, "bet_amount: 30");
}

}  // namespace
