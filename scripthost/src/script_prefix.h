// The fixed text put in front of every user script: the state object, the
// hook that hands it the simulation handle, and the game's constants.
#pragma once

#include <string_view>

namespace orvalin {

// Number of lines of the prefix (each ended by a line feed).
inline constexpr int kPrefixLines = 79;

// The prefix text; lives for the whole program.
std::string_view ScriptPrefix();

}  // namespace orvalin
