/*
 * Turns box texts into range-checked or clamped numbers, and stored enumeration values into list
 * positions and back.
 */
#include "form_numbers.h"

#include "dialogs/whole_number_text.h"

#include <algorithm>

namespace rolvane {

std::optional<int64_t> WholeNumberWithin(const QString& text, int64_t minimum, int64_t maximum) {
  // The reading saturates at the 64-bit ends, so a too long text stays outside.
  const int64_t value = ReadWholeNumber(text);
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

RangeMessage OutOfRangeMessage(const QString& what, int64_t minimum, int64_t maximum) {
  return {QStringLiteral("Number out of range"),
          QStringLiteral("%1 must be a whole number from %2 to %3.")
              .arg(what, QString::number(static_cast<qlonglong>(minimum)),
                   QString::number(static_cast<qlonglong>(maximum)))};
}

// With two items, a stored 2 gives -1, and ListValue(-1, 2) later gives the 2 back.
int ListPosition(int32_t value, int itemCount) { return value >= 0 && value < itemCount ? value : -1; }

int32_t ListValue(int position, int32_t storedValue) { return position >= 0 ? position : storedValue; }

// Clamping in 64 bits comes before the narrowing cast, so "3000000000" gives 2147483647 instead of
// wrapping.
int32_t Int32FromText(const QString& text) {
  return static_cast<int32_t>(std::clamp<int64_t>(ReadWholeNumber(text), -kLargestInt32 - 1, kLargestInt32));
}

}  // namespace rolvane
