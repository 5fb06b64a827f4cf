// Numbers and list positions as the setup editors' form copies hold them:
// texts read by the whole-number rule, checked against the range of the field
// they go to, and enumeration values shown as list positions.
#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace rolvane {

inline constexpr int64_t kLargestInt32 = std::numeric_limits<int32_t>::max();

// The number a text holds (blanks, an optional sign, digits up to the first
// non-digit; none reads as 0) when it lies within [minimum, maximum]; none
// when it lies outside, however long the text.
std::optional<int64_t> WholeNumberWithin(const QString& text, int64_t minimum, int64_t maximum);

// The message that refuses a number outside [minimum, maximum]; what names
// the box ("Minimum table bet").
struct RangeMessage {
  QString title;
  QString text;
};
RangeMessage OutOfRangeMessage(const QString& what, int64_t minimum, int64_t maximum);

// A stored value as a list position: the value itself when the list has an
// item for it, else -1 (no selection).
int ListPosition(int32_t value, int itemCount);
// The value to store for a list position: a list left without a selection
// keeps the stored value rather than storing -1.
int32_t ListValue(int position, int32_t storedValue);

// A 32-bit field's value from a text the user cannot type into (an
// up-down's box, holding a stepped or a stored value): clamped to 32 bits.
int32_t Int32FromText(const QString& text);

}  // namespace rolvane
