/*
 * Keeps the latest load failure in one fixed array, which each new reason overwrites and the
 * host's query copies out.
 */
#include "module_support/load_error.h"

#include "module_support/text_copy.h"

#include <tumblecore/tumblecore.h>

#include <algorithm>
#include <cstdio>

namespace module_support {

namespace {

char lastLoadError[RV_NAME_SIZE] = "";

}  // namespace

void RememberLoadError(std::string_view error) {
  const std::size_t length = std::min(error.size(), sizeof lastLoadError - 1);
  // copy adds no terminator, hence the byte held back above and set below.
  error.copy(lastLoadError, length);
  lastLoadError[length] = '\0';
}

void RememberLoadErrorAbout(const char* format, const char* kind) {
  std::snprintf(lastLoadError, sizeof lastLoadError, format, kind);
}

int32_t CopyLoadError(char* buffer, int32_t bufferSize) { return CopyText(lastLoadError, buffer, bufferSize); }

}  // namespace module_support
