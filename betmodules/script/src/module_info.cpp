#include "module_info.h"

#include <cstring>

const char kScriptModuleName[] = "Script Betting Module";

namespace {

const char kDescription[] =
    "This is an advanced betting module that allows you to use VBScript (BASIC) to program betting and dice sets. "
    "The VBScript language is extended to allow you access to every aspect of the craps game simulation. You must "
    "be comfortable programming in BASIC to use this betting module.";

}  // namespace

int32_t CopyScriptModuleDescription(char* buffer, int32_t bufferSize) {
  const int32_t length = static_cast<int32_t>(sizeof kDescription - 1);
  if (buffer != nullptr && bufferSize > 0) {
    std::strncpy(buffer, kDescription, static_cast<std::size_t>(bufferSize));
    buffer[bufferSize - 1] = '\0';
  }
  return length;
}
