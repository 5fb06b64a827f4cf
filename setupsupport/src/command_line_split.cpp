/*
 * Cuts a command line into tokens in one pass from left to right, keeping their quotes so that
 * WithoutQuotes can strip them later.
 */
#include "command_line_split.h"

namespace rolvane::haskfen {

bool SplitCommandLine(const std::string& text, std::vector<std::string>& tokens,
                      const std::optional<std::string>& substitution) {
  bool replaced = false;
  std::size_t at = 0;
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (true) {
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at >= text.size()) break;
    std::size_t end = at;
    if (text[at] == '"') {
      const std::size_t closing = text.find('"', at + 1);
      // In "a b"c the closing quote is at 4, so end is 5 and c starts a token of its own.
      end = closing == std::string::npos ? text.size() : closing + 1;
    } else {
      while (end < text.size() && !isBlank(text[end])) ++end;
    }
    std::string token = text.substr(at, end - at);
    if (substitution && token.find("%1") != std::string::npos) {
      token = *substitution;
      replaced = true;
    }
    tokens.push_back(std::move(token));
    at = end;
  }
  return replaced;
}

std::string WithoutQuotes(const std::string& token) {
  if (token.empty() || token.front() != '"') return token;
  // The size check stops a lone quote from serving as both ends; it falls through to the last line
  // and gives an empty string.
  if (token.size() >= 2 && token.back() == '"') return token.substr(1, token.size() - 2);
  return token.substr(1);
}

}  // namespace rolvane::haskfen
