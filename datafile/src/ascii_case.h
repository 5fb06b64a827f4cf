// Tag names fold only ASCII A-Z, whatever the user's locale says.
#ifndef ROLVANE_DATAFILE_ASCII_CASE_H
#define ROLVANE_DATAFILE_ASCII_CASE_H

#include <algorithm>
#include <string_view>

namespace rolvane {

inline char AsciiToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiToLower(x) == AsciiToLower(y); });
}

}  // namespace rolvane

#endif
