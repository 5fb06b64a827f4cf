// User text (names, script output) written into an HTML report.
#pragma once

#include <string>
#include <string_view>

namespace tumblecore {

// Replaces & < > " ' by their character references.
std::string HtmlEscape(std::string_view text);

}  // namespace tumblecore
