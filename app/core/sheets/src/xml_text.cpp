/*
 * Replaces the five characters that XML reserves with their entities and copies each other byte as
 * it is, so UTF-8 text keeps its multibyte characters.
 */
#include "xml_text.h"

namespace rolvane::recording_sheet {

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace rolvane::recording_sheet
