/*
 * Each byte is XORed with the key character at its index, wrapping after the key's end, and
 * appended high hex digit first.
 */
#include "scramble.h"

namespace scramble {

void AppendScrambled(std::string& out, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<unsigned char>(
            static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(kKey[i % kKey.size()]));
        out.push_back(kHexDigits[value >> 4]);
        out.push_back(kHexDigits[value & 0x0F]);
    }
}

}  // namespace scramble
