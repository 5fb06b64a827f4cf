/*
 * Escapes text in a single pass over the input, so an ampersand written as part of a reference is
 * not escaped again.
 */
#include "report/html_escape.h"

namespace tumblecore {

namespace {

// Input that already holds references has their ampersands escaped too, so text should pass
// through here once.
std::string Escaped(std::string_view text, bool quotesToo) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += quotesToo ? "&quot;" : "\""; break;
      case '\'': escaped += quotesToo ? "&#39;" : "'"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

}  // namespace

std::string HtmlEscape(std::string_view text) { return Escaped(text, true); }

std::string HtmlEscapeText(std::string_view text) { return Escaped(text, false); }

}  // namespace tumblecore
