// Numbers as tag-file text, independent of the user's locale.
#ifndef ROLVANE_DATAFILE_NUMBER_TEXT_H
#define ROLVANE_DATAFILE_NUMBER_TEXT_H

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "c_locale.h"

namespace rolvane {

enum class ParseResult { Parsed, NoNumber, TooLarge };

inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether nothing but white space is left of text.
inline bool OnlyBlanks(const char* text) {
    while (IsBlank(*text)) ++text;
    return *text == '\0';
}

// Reads a decimal integer as sscanf "%d" would: white space skipped, an
// optional sign, digits up to the first non-digit. A value that does not fit
// Integer (a minus sign for an unsigned type included) is TooLarge. stop, when
// given, is where the number's digits end (text itself without a number).
template <typename Integer>
ParseResult ParseInteger(const char* text, Integer& value, const char** stop = nullptr) {
    if (stop != nullptr) *stop = text;
    while (IsBlank(*text)) ++text;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-') ++text;
    if (*text < '0' || *text > '9') return ParseResult::NoNumber;
    const char* end = text;
    while (*end >= '0' && *end <= '9') ++end;
    if (stop != nullptr) *stop = end;
    if (negative && std::is_unsigned_v<Integer>) return ParseResult::TooLarge;
    // from_chars takes the minus sign itself but no plus sign.
    const char* first = negative ? text - 1 : text;
    Integer parsed{};
    const std::errc error = std::from_chars(first, end, parsed).ec;
    if (error == std::errc::result_out_of_range) return ParseResult::TooLarge;
    if (error != std::errc{}) return ParseResult::NoNumber;
    value = parsed;
    return ParseResult::Parsed;
}

// Reads a double as sscanf "%lf" would, in the C locale: decimal or
// hexadecimal, "inf" and "nan" included. A value beyond a double's range is
// TooLarge; one too small for it reads as the nearest double. stop, when
// given, is where the number ends (text itself without a number).
inline ParseResult ParseDouble(const char* text, double& value, const char** stop = nullptr) {
    const CLocaleScope cLocale;
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (stop != nullptr) *stop = end;
    if (end == text) return ParseResult::NoNumber;
    if (errno == ERANGE && std::isinf(parsed)) return ParseResult::TooLarge;
    value = parsed;
    return ParseResult::Parsed;
}

// Room for any integer and for a double with six decimals ("%lf" of 1e308
// has 309 digits before the point).
struct NumberText {
    char digits[400];
    std::string_view text;
};

template <typename Number>
NumberText FormatNumber(Number value) {
    NumberText out;
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
        result = std::to_chars(out.digits, out.digits + sizeof out.digits, value, std::chars_format::fixed, 6);
    } else {
        result = std::to_chars(out.digits, out.digits + sizeof out.digits, value);
    }
    out.text = std::string_view(out.digits, static_cast<std::size_t>(result.ptr - out.digits));
    return out;
}

}  // namespace rolvane

#endif
