#include "script_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvalin {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string NormalizeLineEnds(const std::string& raw) {
  std::string text;
  text.reserve(raw.size() + raw.size() / 16);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (!IsLineEnd(c)) {
      text += c;
      continue;
    }
    // A pair of two different line-end characters is one line end.
    if (i + 1 < raw.size() && IsLineEnd(raw[i + 1]) && raw[i + 1] != c) ++i;
    text += "\r\n";
  }
  return text;
}

}  // namespace

bool ReadScriptFile(const std::string& path, std::string& text) {
  // A folder opens as a stream but reads as an empty script.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return false;
  text = NormalizeLineEnds(raw);
  return true;
}

}  // namespace orvalin
