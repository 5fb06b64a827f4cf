// WizardLine: tag lines kept in memory. The wizards write a betting system's
// instance settings into one through a DataFile and hand them to the
// module's InstLoad, exactly as a settings file would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rolvane {

struct WizardLine {
  std::vector<std::string> lines;
  // While writing: the lines appended; set to 0 before reading, then the
  // lines read.
  int32_t position = 0;
};

// A WriteLineCallback: appends a copy of line and counts it; answers 1.
int AppendWizardLine(void* wizardLine, const char* line);

// A ReadLineCallback: copies the line at the position into buffer and
// advances (1). A line that does not fit with its terminator answers 0 and
// stays, so a retry with a larger buffer gets it; after the last line, 1 and
// an empty line.
int ReadWizardLine(void* wizardLine, char* buffer, int bufferSize);

}  // namespace rolvane
