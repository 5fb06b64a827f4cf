/*
 * Reads the number in one pass over the text, holding it at the largest 64-bit value instead of
 * letting it overflow.
 */
#include "dialogs/whole_number_text.h"

#include <limits>

namespace rolvane {

int64_t ReadWholeNumber(const QString& text) {
  qsizetype at = 0;
  while (at < text.size() && text[at].isSpace()) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
    negative = text[at] == QLatin1Char('-');
    ++at;
  }
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
    const int digit = text[at].unicode() - '0';
    // The test comes before the multiplication, so value * 10 + digit stays in range; once at the
    // limit, further digits leave it there.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace rolvane
