#include "module_info.h"

#include <cstring>

const char kFlatModuleName[] = "Flat Betting Module";

namespace {

const char kDescription[] =
    "This is basic betting module for testing individual craps bets with flat betting. It allows for specific "
    "dice sets, based on the state of the game (come out rolls, or points), or a single dice set for all "
    "throws. Odds bets can be set as well.";

}  // namespace

int32_t CopyFlatModuleDescription(char* buffer, int32_t bufferSize) {
  const int32_t length = static_cast<int32_t>(sizeof kDescription - 1);
  if (buffer != nullptr && bufferSize > 0) {
    std::strncpy(buffer, kDescription, static_cast<std::size_t>(bufferSize));
    buffer[bufferSize - 1] = '\0';
  }
  return length;
}
