// Reading the arguments a script passes to the state object's members.
#pragma once

#include <vbscript/vbscript.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvalin {

// A script error for a value the member cannot take ("Invalid procedure call
// or argument: '<member>' ...").
[[noreturn]] void RaiseInvalidArgument(std::string_view member, std::string_view why);

// A required argument; "Wrong number of arguments" when it is missing.
int32_t LongArgument(vbs::Args args, std::size_t index, std::string_view member);
std::string TextArgument(vbs::Args args, std::size_t index, std::string_view member);

// An optional argument: `fallback` when left out or Empty.
int32_t OptionalLong(vbs::Args args, std::size_t index, int32_t fallback);
bool OptionalBool(vbs::Args args, std::size_t index, bool fallback);

// A Long argument that must lie in [minimum, maximum].
int32_t LongInRange(vbs::Args args, std::size_t index, std::string_view member, int32_t minimum, int32_t maximum);

}  // namespace orvalin
