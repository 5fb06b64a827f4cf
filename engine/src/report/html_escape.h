// User text (names, script output) written into an HTML report.
#pragma once

#include <string>
#include <string_view>

namespace tumblecore {

// Replaces & < > " ' by their character references.
std::string HtmlEscape(std::string_view text);

// Replaces & < > only: enough for text between tags, and quotes stay as
// typed. For lines whose text the engine does not make (betting modules').
std::string HtmlEscapeText(std::string_view text);

}  // namespace tumblecore
