/*
 * Copies a text that may lack a terminator into an owned string, reading at most maxLength
 * characters and escaping for HTML alone; null gives an empty string.
 */
#include "report/report_text.h"

#include "report/html_escape.h"
#include "report/report_writer.h"

#include <cstring>
#include <string_view>

namespace tumblecore {

std::string ReportText(const ReportWriter& report, const char* text, size_t maxLength) {
  if (text == nullptr) return std::string();
  const std::string_view plain(text, strnlen(text, maxLength));
  if (report.Mode() == OUTPUT_HTML) return HtmlEscape(plain);
  return std::string(plain);
}

}  // namespace tumblecore
