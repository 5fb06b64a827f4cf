// Strings hold UTF-8 text; the string functions count characters, not bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vbs::detail {

// Characters in `s` (a byte that does not continue a UTF-8 sequence starts one).
size_t charCount(std::string_view s);
// Byte offset where character `chars` starts; s.size() past the end.
size_t byteOffset(std::string_view s, size_t chars);
// Characters before byte offset `bytes`.
size_t charsBefore(std::string_view s, size_t bytes);
// The first character's code point; 0 for an empty text.
uint32_t firstCodePoint(std::string_view s);
std::string utf8(uint32_t codePoint);
// The Windows-1252 (Western "ANSI") code of a character and back: Asc and Chr.
// A character the code page lacks gives '?'.
int ansiCode(uint32_t codePoint);
uint32_t fromAnsi(int code);
// An ASCII digit, whatever the locale.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The characters of `s` in reverse order.
std::string reverseChars(std::string_view s);

}  // namespace vbs::detail
