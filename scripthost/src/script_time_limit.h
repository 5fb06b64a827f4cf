// How long one call of a script's code may run before it is stopped: a
// script that never returns must not hang a check or an unattended run.
#pragma once

#include <chrono>
#include <string>

namespace orvalin {

inline constexpr std::chrono::milliseconds kDefaultScriptTimeLimit{10'000};

std::chrono::milliseconds ScriptTimeLimit();
// Sets the limit (at least 1 ms) and returns the one it replaces.
std::chrono::milliseconds SetScriptTimeLimit(std::chrono::milliseconds limit);
// The limit in seconds as the stop messages give it: "10", "0.25".
std::string ScriptTimeLimitText();

}  // namespace orvalin
