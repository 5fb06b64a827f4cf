/*
 * Pins the text that FormatMoney and FormatCount produce: where sign, dollar mark and commas go,
 * and that very long results stay complete. Results are turned into std::string so that characters
 * are compared.
 */
#include "report/format_money.h"
#include "sim/craps_sim.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tumblecore {

namespace {

// The first three fields go to FormatMoney as they stand; expected is the complete text, with the
// minus before the dollar sign.
struct MoneyCase {
  double value;
  int32_t decimals;
  bool grouping;
  const char* expected;
};

TEST(ReportFormatMoney, SignDollarGroupsAndDecimals) {
  const MoneyCase cases[] = {
      {-1234.5, 2, true, "-$1,234.50"},
      {1234567, 0, true, "$1,234,567"},
      {0.5, 2, true, "$0.50"},
      {-0.25, 6, true, "-$0.250000"},
      {1234567.891, 2, false, "$1234567.89"},
      {999, 0, true, "$999"},
      {1000, 0, true, "$1,000"},
      {-100000, 1, true, "-$100,000.0"},
      {0, 0, true, "$0"},
  };
  CrapsSim sim;
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(std::string(FormatMoney(sim, c.value, c.decimals, c.grouping)), c.expected)
        << c.value << " with " << c.decimals << " decimals";
  }
}

// INT64_MIN has no positive counterpart in int64_t, so plain negation can't yield its digits.
TEST(ReportFormatCount, AlwaysGroupsWholeNumbers) {
  const struct {
    int64_t value;
    const char* expected;
  } cases[] = {
      {1000000, "1,000,000"},
      {999, "999"},
      {0, "0"},
      {-1000, "-1,000"},
      {-999, "-999"},
      {INT64_MAX, "9,223,372,036,854,775,807"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  CrapsSim sim;
  for (const auto& c : cases) EXPECT_EQ(std::string(FormatCount(sim, c.value)), c.expected);
}

TEST(ReportFormatMoney, HugeValueIsWrittenWhole) {
  // 1e300 has 301 whole digits: grouped, the text passes several hundred
  // characters and must not be cut.
  CrapsSim sim;
  const std::string text = FormatMoney(sim, 1e300, 6, true);
  EXPECT_EQ(text.substr(0, 3), "$1,");
  // The dollar sign, 301 digits, 300 / 3 = 100 commas, and 7 for the point and six decimals make
  // 409 characters.
  EXPECT_EQ(text.size(), 1u + 301u + 100u + 7u);
}

}  // namespace

}  // namespace tumblecore
