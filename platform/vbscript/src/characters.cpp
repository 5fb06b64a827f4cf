/*
 * Converts between bytes, characters and code points of UTF-8 text, and between code points and
 * Windows-1252 codes. Counting, offsets and reversal share one test, continues(), which tells a
 * byte inside a character from one that starts it, so they need no decoding. firstCodePoint() and
 * utf8() decode and encode one character, while ansiCode() and fromAnsi() read the same table in
 * opposite directions. Nothing is kept between calls.
 */
#include "characters.h"

#include <vector>

namespace vbs::detail {

namespace {

bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Code points of Windows-1252 bytes 0x80..0x9F.
constexpr uint16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

size_t charCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!continues(c)) ++n;
    return n;
}

// Counts `chars` down at each starting byte. For "aéb" and 2, 'a' and 'é' use up the count, the
// second byte of 'é' is skipped, and 'b' is found at offset 3.
size_t byteOffset(std::string_view s, size_t chars) {
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (continues(s[i])) continue;
        if (chars == 0) return i;
        --chars;
    }
    return s.size();
}

size_t charsBefore(std::string_view s, size_t bytes) { return charCount(s.substr(0, bytes)); }

uint32_t firstCodePoint(std::string_view s) {
    if (s.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(0);
    size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c < 0x80 || extra >= s.size() || c >= 0xF8) return c;
    // The mask drops the length bits of the lead byte. For E2 82 AC, extra is 2, the mask 0x0F
    // leaves 2, and the loop makes 0x82, then 0x20AC.
    uint32_t cp = c & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        if (!continues(s[i])) return c;  // not UTF-8: the byte as it is
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return cp;
}

std::string utf8(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

int ansiCode(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kAnsiHigh[i] == cp) return 0x80 + i;
    return '?';
}

uint32_t fromAnsi(int code) {
    if (code >= 0x80 && code <= 0x9F) return kAnsiHigh[code - 0x80];
    return static_cast<uint32_t>(code);
}

std::string reverseChars(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t end = s.size();
    while (end > 0) {
        // Steps back to the starting byte, so a character's bytes are copied as one piece in their
        // own order.
        size_t start = end - 1;
        while (start > 0 && continues(s[start])) --start;
        out.append(s.substr(start, end - start));
        end = start;
    }
    return out;
}

}  // namespace vbs::detail
