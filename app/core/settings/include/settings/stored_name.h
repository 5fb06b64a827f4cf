// The name of a shooter or a betting system as its record stores it. Lists
// show names side by side and settings files link records by name, so a
// blank at either end, which nobody sees, must never tell two names apart
// ("A " beside "A").
#pragma once

#include <rolvane/bet_module.h>

#include <cstddef>
#include <string>
#include <string_view>

// A record's name field holds this many bytes and its terminator.
inline constexpr std::size_t kMaxStoredNameSize = RV_NAME_SIZE - 1;

// The name without blanks at either end (spaces, tabs, no-break spaces and
// the other Unicode spaces), cut to at most size bytes, never inside a UTF-8
// character; the blanks a cut leaves at the end go too.
std::string StoredName(std::string_view name, std::size_t size = kMaxStoredNameSize);

// Writes StoredName(name) into a record's name field.
void StoreName(char (&field)[RV_NAME_SIZE], std::string_view name);
