#include "script_file.h"

#include <regular_file/regular_file.h>

#include <cstdio>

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
  rolvane::OpenedRegularFile opened = rolvane::OpenRegularFile(path.c_str());
  switch (opened.result) {
    case rolvane::RegularFileOpen::kOpened: break;
    case rolvane::RegularFileOpen::kNotRegularFile: return ScriptFileRead::kNotRegularFile;
    // A folder has no script to read.
    case rolvane::RegularFileOpen::kFolder:
    case rolvane::RegularFileOpen::kNotOpened: return ScriptFileRead::kNotOpened;
  }
  if (opened.size > kMaxScriptFileSize) return ScriptFileRead::kTooLarge;
  // Read no more than the bound, even from a file that grew since.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(opened.size));
  char chunk[16 * 1024];
  std::size_t got = 0;
  while (raw.size() <= kMaxScriptFileSize && (got = std::fread(chunk, 1, sizeof chunk, opened.file.get())) > 0) {
    raw.append(chunk, got);
  }
  if (std::ferror(opened.file.get())) return ScriptFileRead::kNotOpened;
  if (raw.size() > kMaxScriptFileSize) return ScriptFileRead::kTooLarge;
  text = NormalizeLineEnds(raw);
  return ScriptFileRead::kRead;
}

}  // namespace orvalin
