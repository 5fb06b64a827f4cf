// Whole numbers typed into the dialogs (the program's and the betting
// modules'): read the same way whatever the user's locale, and held to the
// range the dialog allows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rolvane {

// Blanks skipped, an optional sign, the decimal digits up to the first
// non-digit; empty or non-numeric text reads as 0. Numbers beyond 32 bits
// read as the nearest 32-bit one.
int32_t ReadWholeNumber(std::string_view text);

// The same number, empty when it lies outside lowest..highest (also when it
// lies beyond 32 bits).
std::optional<int32_t> ReadBoundedWholeNumber(std::string_view text, int32_t lowest, int32_t highest);

}  // namespace rolvane
