/*
 * Turns VBScript text into numbers, and numbers and dates back into text. parseNumber checks the
 * whole text against the accepted forms before strtod sees it and passes the & forms to
 * parseRadix; a text that fails a check comes back as nullopt. formatDouble and formatSingle
 * differ only in the digits they ask of formatG, while formatDate does its own calendar
 * arithmetic. The functions share no state, so they can be called in any order.
 */
#include "conversions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vbs::detail {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<double> parseRadix(std::string_view digits, int radix) {
    if (digits.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        if (d >= radix) return std::nullopt;
        v = v * radix + d;
        // Tested after each digit, so v fits 32 bits before the next multiplication and the 64-bit
        // value cannot wrap, however long the text is.
        if (v > 0xFFFFFFFFull) return std::nullopt;
    }
    // Up to four hex digits read as a 16-bit value, longer ones as 32 bits,
    // both as two's complement (&HFFFF is -1).
    if (radix == 16 && digits.size() <= 4) return static_cast<double>(static_cast<int16_t>(v));
    // Octal goes by value, not by digit count: &O177777 is 65535 and reads as -1, while
    // &H0000FFFF, with its eight digits, stays 65535.
    if (radix == 8 && v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(v));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.size() > 2 && text[0] == '&') {
        char r = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
        if (r == 'h') return parseRadix(text.substr(2), 16);
        if (r == 'o') return parseRadix(text.substr(2), 8);
        return std::nullopt;
    }
    // Only the forms VBScript accepts: strtod alone would take "inf", "nan", "0x10".
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise, and it does not know
    // D as an exponent mark: 1D3 has to become 1e3.
    std::string copy(text);
    for (char& c : copy)
        if (c == 'd' || c == 'D') c = 'e';
    double v = std::strtod(copy.c_str(), nullptr);
    // 1e999 overflows to infinity and so counts as not numeric.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// The G format drops trailing zeros and turns to an exponent once the number needs more digits
// than the precision: with 15 digits, 0.1 + 0.2 gives 0.3 and 1e15 gives 1E+15.
std::string formatG(double value, int precision) {
    if (value == 0) return "0";  // also for -0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    return buf;
}

}  // namespace

std::string formatDouble(double value) { return formatG(value, 15); }
std::string formatSingle(float value) { return formatG(value, 7); }

std::string formatDate(double oleDate) {
    double days = std::floor(oleDate);
    // Negative OLE dates count the time part forwards from the day too.
    double fraction = std::fabs(oleDate - std::trunc(oleDate));
    long secondsOfDay = std::lround(fraction * 86400.0);
    // A time within half a second of midnight rounds up to 86400; it is held at 11:59:59 PM so
    // that the day stays the same.
    if (secondsOfDay >= 86400) secondsOfDay = 86399;
    // Truncation puts -1.25 on day -1, where floor gave -2.
    if (oleDate < 0) days = std::trunc(oleDate);
    // OLE day 0 is 1899-12-30; turn it into a civil date.
    long z = static_cast<long>(days) - 25569 + 719468;  // days since 0000-03-01
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long d = doy - (153 * mp + 2) / 5 + 1;
    long m = mp < 10 ? mp + 3 : mp - 9;
    // The counted year starts on March 1, which puts the leap day last; January and February
    // therefore belong to the next civil year.
    if (m <= 2) ++y;

    char buf[64];
    std::string out;
    if (days != 0) {
        std::snprintf(buf, sizeof buf, "%ld/%ld/%ld", m, d, y);
        out = buf;
    }
    // Midnight is left out after a date, but day 0 has no date text, so 0 gives "12:00:00 AM".
    if (secondsOfDay != 0 || days == 0) {
        long h = secondsOfDay / 3600, mi = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
        long h12 = h % 12 == 0 ? 12 : h % 12;
        std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld %s", h12, mi, s, h < 12 ? "AM" : "PM");
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

double roundHalfEven(double value) {
    double r = std::round(value);
    // std::round takes ties away from zero. Halving a tie leaves a fraction of .25 or .75, which
    // is no tie: 2.5 becomes 1.25, then 1, then 2, and 3.5 becomes 1.75, then 2, then 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string toLower(std::string_view text) {
    std::string s(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string toUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace vbs::detail
