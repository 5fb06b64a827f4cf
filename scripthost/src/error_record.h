// Writing the caller's ScriptErrorInfo: always zeroed first, texts copied as
// they are (never used as a format), cut to the buffer between two characters
// and zero-terminated.
#pragma once

#include <orvalin/orvalin.h>

#include <string>
#include <string_view>

namespace vbs {
struct ErrorInfo;
}

namespace orvalin {

// Kind 0, empty text, line and column 0. A null record is left alone.
void ClearError(ScriptErrorInfo* error);

// Stores a kind and a text; line and column -1 (no position).
void SetError(ScriptErrorInfo* error, int32_t kind, std::string_view text);

// Stores one of the texts with a single "%s", filled with `value`.
void SetErrorWith(ScriptErrorInfo* error, int32_t kind, std::string_view textWithPlaceholder, std::string_view value);

// Kind 3 from an interpreter error whose line counts in the user's file: the
// description, the source line and a caret under the column. An error whose
// line lies in the prefix (line 0 or less) is reported as an error of the
// prefix, without a user position.
void SetScriptError(ScriptErrorInfo* error, const vbs::ErrorInfo& info);

}  // namespace orvalin
