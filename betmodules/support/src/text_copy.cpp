/*
 * Copies a text out and answers its uncut length: a result of bufferSize or more means it was cut.
 */
#include "module_support/text_copy.h"

#include <cstring>

namespace module_support {

int32_t CopyText(const char* text, char* buffer, int32_t bufferSize) {
  if (buffer != nullptr && bufferSize > 0) {
    std::strncpy(buffer, text, static_cast<std::size_t>(bufferSize));
    buffer[bufferSize - 1] = '\0';
  }
  return static_cast<int32_t>(std::strlen(text));
}

}  // namespace module_support
