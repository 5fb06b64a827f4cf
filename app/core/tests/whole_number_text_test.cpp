/*
 * Checks that ReadWholeNumber skips leading blanks, accepts a sign, stops at the first non-digit,
 * gives 0 without digits and caps at INT64_MAX.
 */
#include "dialogs/whole_number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace rolvane {
namespace {

TEST(ReadWholeNumber, FollowsTheWholeNumberRule) {
  const std::pair<const char*, int64_t> cases[] = {
      {"", 0}, {"x12", 0}, {"  17", 17}, {"-5", -5}, {"+8", 8}, {"12 34", 12}, {"99999999999999999999999", INT64_MAX},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadWholeNumber(QString::fromLatin1(text)), value) << text;
}

}  // namespace
}  // namespace rolvane
