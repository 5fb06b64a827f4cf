// Names and setting texts as the report writes them: an HTML report gets
// them escaped, so a name like "A<B>&C" reads as itself and cannot inject
// markup.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstddef>
#include <string>

namespace tumblecore {

class ReportWriter;

// The text up to its terminator or maxLength characters (the fixed-size
// name fields of the shared records), escaped when the report is HTML.
std::string ReportText(const ReportWriter& report, const char* text, size_t maxLength = RV_NAME_SIZE);

}  // namespace tumblecore
