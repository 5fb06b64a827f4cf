/*
 * Keeps tag lines in a vector, with one position shared by the writing and reading callbacks.
 */
#include "wizard_line.h"

#include <cstring>

namespace rolvane {

int AppendWizardLine(void* wizardLine, const char* line) {
  auto& list = *static_cast<WizardLine*>(wizardLine);
  list.lines.emplace_back(line != nullptr ? line : "");
  list.position = static_cast<int32_t>(list.lines.size());
  return 1;
}

int ReadWizardLine(void* wizardLine, char* buffer, int bufferSize) {
  auto& list = *static_cast<WizardLine*>(wizardLine);
  // Checked before the end of the list, where even an empty line needs one byte for its
  // terminator.
  if (bufferSize <= 0) return 0;
  if (list.position < 0 || static_cast<std::size_t>(list.position) >= list.lines.size()) {
    buffer[0] = '\0';
    return 1;
  }
  const std::string& line = list.lines[static_cast<std::size_t>(list.position)];
  // The position has not moved yet, so a refused line can be read again.
  if (line.size() + 1 > static_cast<std::size_t>(bufferSize)) return 0;
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  ++list.position;
  return 1;
}

}  // namespace rolvane
