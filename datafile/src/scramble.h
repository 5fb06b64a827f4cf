// The scrambled form of a tag line: each byte XOR a fixed key, written as two
// upper-case hex digits. Main program and betting modules link this one copy,
// so they always agree on the key.
#ifndef ROLVANE_DATAFILE_SCRAMBLE_H
#define ROLVANE_DATAFILE_SCRAMBLE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace scramble {

// Changing it makes every existing scrambled settings file unreadable.
inline constexpr std::string_view kKey = "rOlVaNe-DiCe-KeY-2024-Tag-File-Lines";
static_assert(kKey.size() == 36, "the scramble key has 36 characters");

inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Appends the 2 * count characters of the scrambled form of bytes to out.
// The key position starts at 0 for every line.
void AppendScrambled(std::string& out, const char* bytes, std::size_t count);

}  // namespace scramble

#endif
