/*
 * Feeds typed texts to the wizard's checks and looks at both things they give back: the message,
 * empty when the text is accepted, and the number passed by reference. A refused text must leave
 * that number as it was, so the tests start from a known value and compare it afterwards. The
 * point checks also depend on the bet type, which decides whether the text counts at all.
 */
#include "setup_wizard_checks.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

using namespace rolvane;

namespace {

// The large numbers try each way a conversion could go wrong: one past the 32-bit limit, one that
// cutting to 32 bits would turn into 10, and one too long for 64 bits.
TEST(WizardChecks, WholeNumbersAreBoundedNeverWrapped) {
  const struct {
    const char* text;
    int32_t max;
    std::optional<int32_t> expected;
  } cases[] = {
      {"10000", 2147483647, 10000},
      {"  25 ", 100, 25},
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", 2147483647, std::nullopt},
      {"99999999999999999999999", 2147483647, std::nullopt},  // more than 64 bits
      {"4294967306", 2147483647, std::nullopt},               // 10 past 2^32: never 10
      {"-5", 100, std::nullopt},
      {"12abc", 100, std::nullopt},
      {"", 100, std::nullopt},
      {"1,5", 100, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text, c.max), c.expected) << c.text;
}

TEST(WizardChecks, EachAnswerHasItsRange) {
  // No check accepts -7, so finding it again proves that the refused text was not stored.
  int32_t value = -7;
  EXPECT_EQ(CheckWizardRounds("0", value), "The number of rounds (in thousands) must be a whole number from 1 to 2147483647.");
  EXPECT_EQ(value, -7);
  EXPECT_EQ(CheckWizardRounds("2147483647", value), "");
  EXPECT_EQ(value, 2147483647);
  EXPECT_NE(CheckWizardMinimumBet("0", value), "");
  EXPECT_EQ(CheckWizardMinimumBet("1", value), "");
  EXPECT_NE(CheckWizardOdds("101", value), "");
  // Zero is a valid answer for the odds, unlike the rounds, the bet and the shooter count, which
  // start at 1.
  EXPECT_EQ(CheckWizardOdds("0", value), "");
  EXPECT_EQ(CheckWizardShooterCount("0", value), "The number of shooters must be a whole number from 1 to 20.");
  EXPECT_NE(CheckWizardShooterCount("21", value), "");
  EXPECT_EQ(CheckWizardShooterCount("20", value), "");
  EXPECT_EQ(value, 20);
}

TEST(WizardChecks, APointMustSuitItsBet) {
  const struct {
    int32_t betType;
    const char* text;
    bool accepted;
    int32_t point;  // after the check, from a stored 6
  } cases[] = {
      {BET_PLACE, "5", true, 5},   {BET_PLACE, "7", false, 6},   {BET_BUY, "10", true, 10},
      {BET_LAY, "3", false, 6},    {BET_BIG_6_8, "8", true, 8},  {BET_BIG_6_8, "5", false, 6},
      {BET_HARDWAY, "4", true, 4}, {BET_HARDWAY, "5", false, 6}, {BET_PLACE, "", false, 6},
  };
  for (const auto& c : cases) {
    // Set anew for each case, so a refused point must leave exactly 6 and not the point of the
    // case before.
    int32_t point = 6;
    const std::string message = CheckWizardPoint(c.betType, c.text, point);
    EXPECT_EQ(message.empty(), c.accepted) << c.betType << " " << c.text << ": " << message;
    EXPECT_EQ(point, c.point) << c.betType << " " << c.text;
  }
  int32_t point = 0;
  EXPECT_EQ(CheckWizardPoint(BET_HARDWAY, "5", point), "The point of a hardway bet must be 4, 6, 8 or 10.");
}

// The betting system stores a point for every bet and takes only 2 to 12:
// a bet that ignores the point keeps the valid one it had, whatever was
// typed, so Finish can always set the system up.
TEST(WizardChecks, ABetWithoutAPointKeepsAValidPointWhateverWasTyped) {
  for (const int32_t betType : {BET_PASS, BET_DONT_PASS, BET_FIELD, BET_ANY_SEVEN, BET_ANY_CRAPS, BET_CRAPS_2,
                                BET_CRAPS_3, BET_CRAPS_12, BET_YO_11}) {
    // Mixes numbers outside 2 to 12, numbers inside it, an empty box and text that is no number.
    for (const char* typed : {"0", "1", "13", "99", "", "x", "6"}) {
      int32_t point = 6;
      EXPECT_EQ(CheckWizardPoint(betType, typed, point), "") << betType << " '" << typed << "'";
      EXPECT_EQ(point, 6) << betType << " '" << typed << "'";
    }
  }
}

}  // namespace
