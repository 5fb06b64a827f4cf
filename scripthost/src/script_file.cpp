#include "script_file.h"

#include <filesystem>
#include <fstream>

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

ScriptFileRead ReadScriptFile(const std::string& path, std::string& text) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A folder opens as a stream but reads as an empty script.
  if (error || !fs::exists(status) || fs::is_directory(status)) return ScriptFileRead::kNotOpened;
  if (!fs::is_regular_file(status)) return ScriptFileRead::kNotRegularFile;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return ScriptFileRead::kNotOpened;
  if (size > kMaxScriptFileSize) return ScriptFileRead::kTooLarge;
  std::ifstream file(path, std::ios::binary);
  if (!file) return ScriptFileRead::kNotOpened;
  // Read no more than the bound, even from a file that grew since.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(size));
  char chunk[16 * 1024];
  while (file && raw.size() <= kMaxScriptFileSize) {
    file.read(chunk, sizeof chunk);
    raw.append(chunk, static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) return ScriptFileRead::kNotOpened;
  if (raw.size() > kMaxScriptFileSize) return ScriptFileRead::kTooLarge;
  text = NormalizeLineEnds(raw);
  return ScriptFileRead::kRead;
}

}  // namespace orvalin
