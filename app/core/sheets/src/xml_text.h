// Text made safe for XML and HTML content and attribute values.
#pragma once

#include <string>
#include <string_view>

namespace rolvane::recording_sheet {

std::string EscapeXml(std::string_view text);

}  // namespace rolvane::recording_sheet
