/*
 * Reads whole numbers from text through a capped 64-bit value, which one reader clamps to int32_t
 * and the other checks against the caller's bounds. Text without digits reads as 0.
 */
#include "datafile/typed_numbers.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace rolvane {

namespace {

// The number with its digits beyond 32 bits cut short: any value outside
// the 32-bit range stands for "too large".
int64_t ReadCapped(std::string_view text) {
  constexpr int64_t kCap = int64_t{1} << 40;
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    // Capping after each digit keeps the next product below 2^44, so no digit count can overflow
    // int64_t.
    value = std::min(kCap, value * 10 + (text[at] - '0'));
  }
  return negative ? -value : value;
}

}  // namespace

int32_t ReadWholeNumber(std::string_view text) {
  // 5000000000 stays below the cap and becomes 2147483647 here.
  return static_cast<int32_t>(std::clamp<int64_t>(ReadCapped(text), std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> ReadBoundedWholeNumber(std::string_view text, int32_t lowest, int32_t highest) {
  const int64_t value = ReadCapped(text);
  if (value < lowest || value > highest) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace rolvane
