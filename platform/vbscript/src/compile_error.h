// A compile error found by the lexer or parser, at a 0-based line of the text.
#pragma once

#include <cstdint>
#include <string>

#include "vbscript/error.h"

namespace vbs::detail {

struct CompileError {
    int32_t code;
    int line;    // 0-based line of the loaded text
    int column;  // 1-based
    std::string description;  // empty: the usual text of `code`

    std::string text() const { return description.empty() ? describeError(code) : description; }
};

}  // namespace vbs::detail
