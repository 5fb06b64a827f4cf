/*
 * Pins how typed text becomes a whole number: leading blanks and a sign are accepted, reading
 * stops at the first character that is not a digit, and text without digits counts as 0. Out of
 * range, the bounded reader gives no value, while the other takes the nearest limit.
 */
#include "datafile/typed_numbers.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(TypedNumbers, ReadLikeTheOtherDialogsAndHeldToTheirRange) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"5", 5},        {"  -7", -7},     {"+12x", 12},      {"", 0},           {"abc", 0},
      {"100", 100},    {"-100", -100},   {"101", std::nullopt}, {"-101", std::nullopt},
      {"3,5", 3},      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBoundedWholeNumber(c.text, -100, 100), c.expected) << c.text;
  EXPECT_EQ(ReadBoundedWholeNumber("-1", 0, 100), std::nullopt);
}

TEST(TypedNumbers, NumbersBeyond32BitsReadAsTheNearestOne) {
  EXPECT_EQ(ReadWholeNumber(" 200 rolls"), 200);
  EXPECT_EQ(ReadWholeNumber("99999999999999999999"), 2147483647);
  // Written as a difference because 2147483648 does not fit a 32-bit int before the minus applies.
  EXPECT_EQ(ReadWholeNumber("-99999999999"), -2147483647 - 1);
  EXPECT_EQ(ReadWholeNumber("x"), 0);
}

}  // namespace
}  // namespace rolvane
