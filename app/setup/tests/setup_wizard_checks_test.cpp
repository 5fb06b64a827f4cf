/*
 * Tests how the wizard's typed answers are parsed, bounded and matched to a bet. An empty message
 * stands for an accepted answer, so most checks look only at whether there is one. A few compare
 * the full sentence, which fixes the wording the user sees.
 */
#include "setup_wizard_checks.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

using namespace rolvane;

namespace {

// The limit is inclusive: 2147483647 passes and 2147483648 is refused, although both fit the
// 64-bit parse.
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
  // No check accepts -7, so finding it again after the first refusal shows that a refused answer
  // leaves the variable alone.
  int32_t value = -7;
  EXPECT_EQ(CheckWizardRounds("0", value), "The number of rounds (in thousands) must be a whole number from 1 to 2147483647.");
  EXPECT_EQ(value, -7);
  EXPECT_EQ(CheckWizardRounds("2147483647", value), "");
  EXPECT_EQ(value, 2147483647);
  EXPECT_NE(CheckWizardMinimumBet("0", value), "");
  EXPECT_EQ(CheckWizardMinimumBet("1", value), "");
  EXPECT_NE(CheckWizardOdds("101", value), "");
  EXPECT_EQ(CheckWizardOdds("0", value), "");
  EXPECT_EQ(CheckWizardShooterCount("0", value), "The number of shooters must be a whole number from 1 to 20.");
  EXPECT_NE(CheckWizardShooterCount("21", value), "");
  EXPECT_EQ(CheckWizardShooterCount("20", value), "");
  EXPECT_EQ(value, 20);
}

// The same number is judged by its bet: 5 suits a place bet but neither a hardway bet nor one on 6
// and 8.
TEST(WizardChecks, APointMustSuitItsBet) {
  const struct {
    int32_t betType;
    const char* text;
    bool accepted;
  } cases[] = {
      {BET_PLACE, "5", true},       {BET_PLACE, "7", false},     {BET_BUY, "10", true},
      {BET_LAY, "3", false},        {BET_BIG_6_8, "8", true},    {BET_BIG_6_8, "5", false},
      {BET_HARDWAY, "4", true},     {BET_HARDWAY, "5", false},   {BET_PASS, "0", true},
      {BET_FIELD, "12", true},      {BET_PASS, "x", false},
  };
  for (const auto& c : cases) {
    int32_t point = -1;
    // The message is kept so that a failing case prints it with its bet type and text.
    const std::string message = CheckWizardPoint(c.betType, c.text, point);
    EXPECT_EQ(message.empty(), c.accepted) << c.betType << " " << c.text << ": " << message;
  }
  int32_t point = 0;
  EXPECT_EQ(CheckWizardPoint(BET_HARDWAY, "5", point), "The point of a hardway bet must be 4, 6, 8 or 10.");
}

}  // namespace
