/*
 * Writes failures into the caller's error record. SetErrorWith and SetScriptError compose a text
 * and pass it to SetError, which stores the kind, marks the position unknown and copies the text
 * within the caller's buffer. A null record is accepted and ignored.
 */
#include "error_record.h"

#include "script_prefix.h"

#include <vbscript/error.h>

#include <algorithm>
#include <cstring>

namespace orvalin {

namespace {

constexpr int32_t kNoPosition = -1;

void CopyText(ScriptErrorInfo& error, std::string_view text) {
  if (error.text == nullptr || error.textSize <= 0) return;
  // One byte is kept for the terminator: a textSize of 8 holds at most 7 bytes of text.
  const std::size_t room = static_cast<std::size_t>(error.textSize) - 1;
  std::size_t length = std::min(text.size(), room);
  // A cut goes between characters: half of one is no UTF-8.
  while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  std::memcpy(error.text, text.data(), length);
  error.text[length] = '\0';
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// Line and column become 0 here, while SetError uses -1 for a failure without a position.
void ClearError(ScriptErrorInfo* error) {
  if (error == nullptr) return;
  error->kind = SCRIPT_ERROR_NONE;
  if (error->text != nullptr && error->textSize > 0) error->text[0] = '\0';
  error->line = 0;
  error->column = 0;
}

void SetError(ScriptErrorInfo* error, int32_t kind, std::string_view text) {
  if (error == nullptr) return;
  error->kind = kind;
  error->line = kNoPosition;
  error->column = kNoPosition;
  CopyText(*error, text);
}

void SetErrorWith(ScriptErrorInfo* error, int32_t kind, std::string_view textWithPlaceholder,
                  std::string_view value) {
  std::string text(textWithPlaceholder);
  // Only the first %s is replaced, and value is inserted as plain text, so percent signs in it
  // have no effect.
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, value);
  SetError(error, kind, text);
}

void SetScriptError(ScriptErrorInfo* error, const vbs::ErrorInfo& info) {
  if (error == nullptr) return;
  const bool hasPosition = info.line != kNoPosition;
  if (hasPosition && info.line <= 0) {
    // The host's own lines: a user line number would be meaningless here.
    std::string text = "Error in the script prefix (line " + std::to_string(info.line + kPrefixLines) +
                       "): " + info.description;
    SetError(error, SCRIPT_ERROR_SCRIPT, text);
    return;
  }
  std::string text = info.description;
  const int32_t column = hasPosition && info.column > 0 ? info.column : kNoPosition;
  if (!IsBlank(info.sourceLine)) {
    text += "\r\n";
    text += info.sourceLine;
    if (column != kNoPosition) {
      text += "\r\n";
      // Puts the caret under the reported character: column 5 gives four spaces and then the
      // caret.
      text.append(static_cast<std::size_t>(column - 1), ' ');
      text += '^';
    }
  }
  SetError(error, SCRIPT_ERROR_SCRIPT, text);
  // The position must be stored after SetError, which resets both fields to -1.
  error->line = hasPosition ? info.line : kNoPosition;
  error->column = hasPosition ? column : kNoPosition;
}

}  // namespace orvalin
