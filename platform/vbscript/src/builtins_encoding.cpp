// Functions on the UTF-16 form VBScript keeps strings in: the byte functions
// LenB, LeftB, RightB, MidB and InStrB, and Escape and Unescape.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "builtins.h"
#include "characters.h"
#include "conversions.h"

namespace vbs::detail {

namespace {

// Where each character of a text starts, in its UTF-8 bytes and in the bytes
// of its UTF-16 form (two per character, four for one outside the Basic
// Multilingual Plane); a last entry marks the end.
struct CharStart {
    size_t utf8;
    size_t utf16;
};

// The byte where the character after the one at `i` starts.
size_t nextChar(std::string_view s, size_t i) { return i + 1 + byteOffset(s.substr(i + 1), 0); }

std::vector<CharStart> charStarts(std::string_view s) {
    std::vector<CharStart> starts;
    size_t utf16 = 0;
    for (size_t i = 0; i < s.size(); i = nextChar(s, i)) {
        starts.push_back({i, utf16});
        utf16 += firstCodePoint(s.substr(i)) > 0xFFFF ? 4 : 2;
    }
    starts.push_back({s.size(), utf16});
    return starts;
}

// The first character that starts at or after UTF-16 byte `byte` (0-based):
// a byte count that ends inside a character leaves that character out.
size_t firstCharFrom(const std::vector<CharStart>& starts, size_t byte) {
    auto it = std::lower_bound(starts.begin(), starts.end(), byte,
                               [](const CharStart& c, size_t b) { return c.utf16 < b; });
    return static_cast<size_t>(it - starts.begin());
}

// The last character boundary at or before UTF-16 byte `byte`.
size_t lastCharUpTo(const std::vector<CharStart>& starts, size_t byte) {
    auto it = std::upper_bound(starts.begin(), starts.end(), byte,
                               [](size_t b, const CharStart& c) { return b < c.utf16; });
    return static_cast<size_t>(it - starts.begin()) - 1;
}

Value lenBFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    return Value(static_cast<int32_t>(charStarts(text(a[0])).back().utf16));
}

Value leftBFn(Runtime&, Args a) {
    size_t n = static_cast<size_t>(nonNegative(a[1]));
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    auto starts = charStarts(s);
    return Value(s.substr(0, starts[lastCharUpTo(starts, n)].utf8));
}

Value rightBFn(Runtime&, Args a) {
    size_t n = static_cast<size_t>(nonNegative(a[1]));
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    auto starts = charStarts(s);
    size_t total = starts.back().utf16;
    return Value(s.substr(starts[firstCharFrom(starts, total - std::min(n, total))].utf8));
}

Value midBFn(Runtime&, Args a) {
    size_t start = static_cast<size_t>(position(a[1])) - 1;
    bool hasLength = a.size() > 2 && !a[2].isEmpty();
    size_t length = hasLength ? static_cast<size_t>(nonNegative(a[2])) : std::string::npos;
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    auto starts = charStarts(s);
    // A start past the last byte finds no character at all.
    if (start >= starts.back().utf16) return Value("");
    const CharStart& from = starts[firstCharFrom(starts, start)];
    size_t end = length == std::string::npos ? starts.back().utf16 : from.utf16 + length;
    const CharStart& to = starts[lastCharUpTo(starts, end)];
    return Value(s.substr(from.utf8, to.utf8 - from.utf8));
}

// InStrB([start, ]string1, string2[, compare]): the UTF-16 byte position of the match.
Value inStrBFn(Runtime&, Args a) {
    const auto [start, hay, needle, ignoreCase] = searchArgs(a);
    if (hay.isNull() || needle.isNull()) return Value::null();
    std::string h = text(hay), n = text(needle);
    if (ignoreCase) {
        h = toLower(h);
        n = toLower(n);
    }
    auto starts = charStarts(h);
    if (static_cast<size_t>(start) > starts.back().utf16) return Value(0);
    if (n.empty()) return Value(start);
    size_t pos = h.find(n, starts[firstCharFrom(starts, static_cast<size_t>(start) - 1)].utf8);
    if (pos == std::string::npos) return Value(0);
    // The character the match starts in: a text that is not UTF-8 may match
    // from inside one.
    auto at = std::upper_bound(starts.begin(), starts.end(), pos,
                               [](size_t p, const CharStart& c) { return p < c.utf8; });
    return Value(static_cast<int32_t>(std::prev(at)->utf16 + 1));
}

// Escape leaves letters, digits and @*_+-./ as they are.
bool escapeKeeps(uint32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c < 0x80 && std::string_view("@*_+-./").find(static_cast<char>(c)) != std::string_view::npos);
}

// %XX for a code unit up to 255, %uXXXX above.
void appendEscaped(std::string& out, uint32_t unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, unit < 0x100 ? "%%%02X" : "%%u%04X", unit);
    out += buffer;
}

Value escapeFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    std::string out;
    for (size_t i = 0; i < s.size(); i = nextChar(s, i)) {
        uint32_t c = firstCodePoint(std::string_view(s).substr(i));
        if (escapeKeeps(c)) {
            out += static_cast<char>(c);
        } else if (c > 0xFFFF) {  // a surrogate pair, as in UTF-16
            appendEscaped(out, 0xD800 + ((c - 0x10000) >> 10));
            appendEscaped(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendEscaped(out, c);
        }
    }
    return Value(out);
}

// The value of `digits` hex digits at `at`, or -1 when they are not all hex.
int32_t hexAt(std::string_view s, size_t at, size_t digits) {
    if (at + digits > s.size()) return -1;
    int32_t value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        char c = s[i];
        int d = isDigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Unescape turns %XX and %uXXXX back into characters; a % that starts
// neither stays as it is.
Value unescapeFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    std::string out;
    for (size_t i = 0; i < s.size();) {
        int32_t unit = -1;
        size_t length = 1;
        if (s[i] == '%') {
            if (i + 1 < s.size() && (s[i + 1] == 'u' || s[i + 1] == 'U')) {
                unit = hexAt(s, i + 2, 4);
                length = 6;
            } else {
                unit = hexAt(s, i + 1, 2);
                length = 3;
            }
        }
        if (unit < 0) {
            out += s[i++];
            continue;
        }
        i += length;
        // Each %uXXXX is one character, as ChrW makes it: the halves of an
        // escaped surrogate pair stay two characters.
        out += utf8(static_cast<uint32_t>(unit));
    }
    return Value(out);
}

}  // namespace

void addEncodingBuiltins(std::vector<Builtin>& t) {
    t.insert(t.end(), {
        {"LenB", 1, 1, lenBFn}, {"LeftB", 2, 2, leftBFn}, {"RightB", 2, 2, rightBFn}, {"MidB", 2, 3, midBFn},
        {"InStrB", 2, 4, inStrBFn}, {"Escape", 1, 1, escapeFn}, {"Unescape", 1, 1, unescapeFn},
    });
}

}  // namespace vbs::detail
