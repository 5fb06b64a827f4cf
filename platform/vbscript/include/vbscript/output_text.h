// Script text on its way out of the interpreter: into a report, a message,
// an error record or a terminal, all of which take UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace vbs {

// The UTF-8 form of a script's text, whole. A string keeps the UTF-16 code
// units of ChrW and Unescape as they are, a lone half of a surrogate pair
// too, and may hold bytes of a file that is not UTF-8: a surrogate pair
// becomes its one character, a lone half or a byte that starts no character
// U+FFFD, and a NUL the symbol U+2400, since a C string would end there.
std::string outputText(std::string_view scriptText);

}  // namespace vbs
