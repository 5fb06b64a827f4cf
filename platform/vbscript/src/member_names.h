// The member tables of the built-in objects: lower-case names by number.
#pragma once

#include <span>
#include <string_view>

namespace vbs::detail {

// The number of `lowerName` in `names`; -1 when the object has no such member.
inline int memberIndex(std::span<const std::string_view> names, std::string_view lowerName) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == lowerName) return static_cast<int>(i);
    return -1;
}

}  // namespace vbs::detail
