#include "vbscript/output_text.h"

#include <cstdint>

#include "characters.h"

namespace vbs {

namespace {

// A NUL shown as one visible character. A written-out escape such as "\0"
// would read the same as those two characters typed by the script, and the
// symbol for NUL is in the fonts the reports are read with.
constexpr uint32_t kNulSymbol = 0x2400;
constexpr uint32_t kReplacement = 0xFFFD;

bool isHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character at the start of `s` and its length in bytes: UTF-8, where a
// surrogate half is written as any other character of the plane. A byte
// that starts no such sequence is a character of its own, U+FFFD.
struct Decoded {
    uint32_t codePoint;
    size_t length;
};

Decoded decode(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > s.size()) return {kReplacement, 1};
    uint32_t codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kReplacement, 1};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms and code points past U+10FFFF are no characters.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return {kReplacement, 1};
    return {codePoint, length};
}

}  // namespace

std::string outputText(std::string_view scriptText) {
    std::string out;
    out.reserve(scriptText.size());
    for (size_t i = 0; i < scriptText.size();) {
        const size_t start = i;
        Decoded c = decode(scriptText.substr(i));
        i += c.length;
        const bool special = c.codePoint == 0 || c.codePoint == kReplacement || isHighSurrogate(c.codePoint) ||
                             isLowSurrogate(c.codePoint);
        if (!special) {
            out.append(scriptText, start, c.length);
            continue;
        }
        if (c.codePoint == 0) {
            c.codePoint = kNulSymbol;
        } else if (isHighSurrogate(c.codePoint) && i < scriptText.size()) {
            const Decoded next = decode(scriptText.substr(i));
            if (isLowSurrogate(next.codePoint)) {
                c.codePoint = 0x10000 + ((c.codePoint - 0xD800) << 10) + (next.codePoint - 0xDC00);
                i += next.length;
            }
        }
        if (isHighSurrogate(c.codePoint) || isLowSurrogate(c.codePoint)) c.codePoint = kReplacement;
        out += detail::utf8(c.codePoint);
    }
    return out;
}

}  // namespace vbs
