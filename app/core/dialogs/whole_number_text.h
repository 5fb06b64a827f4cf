// The whole number at the start of a box's text, as the setup forms and the
// number boxes read what the user typed.
#pragma once

#include <QString>

#include <cstdint>

namespace rolvane {

// Blanks skipped, an optional sign, the digits up to the first non-digit;
// 0 when there are none. Values beyond 64 bits stop at the largest one.
int64_t ReadWholeNumber(const QString& text);

}  // namespace rolvane
