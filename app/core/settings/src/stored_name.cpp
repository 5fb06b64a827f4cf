#include "settings/stored_name.h"

#include <cstring>

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point of the UTF-8 character that text starts with, and its
// length in bytes; length 0 when text starts with no well-formed character.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};

Utf8Character FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || length > text.size()) return {};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuationByte(text[i])) return {};
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return {code, length};
}

// Where the last character of text starts: at most three continuation bytes
// back from its end.
std::size_t LastCharacterStart(std::string_view text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && IsContinuationByte(text[start])) --start;
  return start;
}

// Unicode's white space: the ASCII blanks and line ends, the next line
// character, the no-break spaces and the typographic spaces.
bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view WithoutBlanksAtItsEnds(std::string_view text) {
  for (Utf8Character c; (c = FirstCharacter(text)).length > 0 && IsBlank(c.code);) text.remove_prefix(c.length);
  while (!text.empty()) {
    const std::size_t start = LastCharacterStart(text);
    const Utf8Character c = FirstCharacter(text.substr(start));
    if (start + c.length != text.size() || !IsBlank(c.code)) break;
    text.remove_suffix(c.length);
  }
  return text;
}

// text cut to at most size bytes at a character boundary.
std::string_view CutToFit(std::string_view text, std::size_t size) {
  if (text.size() <= size) return text;
  std::size_t end = size;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace

std::string StoredName(std::string_view name, std::size_t size) {
  // Blanks at the start take no room; the cut may leave new ones at the end.
  return std::string(WithoutBlanksAtItsEnds(CutToFit(WithoutBlanksAtItsEnds(name), size)));
}

void StoreName(char (&field)[RV_NAME_SIZE], std::string_view name) {
  const std::string stored = StoredName(name);
  std::memcpy(field, stored.c_str(), stored.size() + 1);
}
