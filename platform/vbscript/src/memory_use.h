// What the interpreter charges a script's memory budget for its values: the
// records and the heap blocks they take, as near as they can be told.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vbscript/value.h"

namespace vbs::detail {

// What the allocator keeps beside every block it hands out.
inline constexpr size_t kBlockOverhead = 16;
// An object the interpreter does not size more closely: a host object, a
// RegExp, a Dictionary before its entries.
inline constexpr size_t kObjectBytes = 128;

inline size_t stringBytes(const StringData& s) {
    // A short text lives inside the string's record.
    const auto record = reinterpret_cast<uintptr_t>(&s.text);
    const auto text = reinterpret_cast<uintptr_t>(s.text.data());
    const bool inside = text >= record && text < record + sizeof s.text;
    return sizeof(StringData) + kBlockOverhead + (inside ? 0 : s.text.capacity() + 1 + kBlockOverhead);
}

inline size_t arrayBytes(size_t elements, size_t dimensions) {
    return sizeof(ArrayData) + kBlockOverhead + elements * sizeof(Value) + kBlockOverhead +
           dimensions * sizeof(int32_t) + kBlockOverhead;
}

}  // namespace vbs::detail
