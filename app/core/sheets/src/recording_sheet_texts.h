// What both recording sheets say: their columns, the Summary's fields and
// the rules by which a throw is a Pro 1 pass, a Pro 2 pass or a Pro 3
// failure.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace rolvane::recording_sheet {

// Text made safe for XML and HTML content and attribute values.
inline std::string EscapeXml(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped().toStdString();
}

inline constexpr const char* kTitle = "Rolvane Pro Test recording sheet";

inline constexpr const char* kColumns[] = {"Throw", "Die 1", "Die 2", "Pro 1 pass", "Pro 2 pass", "Pro 3 failure"};
inline constexpr int kColumnCount = 6;

inline constexpr const char* kSummaryTitle = "Summary";
// In the order the wizard asks for them.
inline constexpr const char* kSummaryFields[] = {"Number of throws", "Pro 1 passes", "Pro 2 passes",
                                                 "Pro 3 failures"};
inline constexpr int kSummaryFieldCount = 4;

inline constexpr const char* kRules[] = {
    "Pro 1 pass: neither die shows a one or a six.",
    "Pro 2 pass: a Pro 1 pass that is 22, 33, 44 or 55 (a double).",
    "Pro 3 failure: a Pro 1 pass that is 25, 52, 34 or 43 (a seven, i.e. a double pitch).",
};

inline constexpr const char* kHardwayReminder =
    "Always use the 'hardway' dice set: ones and sixes on the outside faces.";

}  // namespace rolvane::recording_sheet
