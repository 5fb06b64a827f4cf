// The script's Err object: the last run-time error caught by On Error Resume Next.
#pragma once

#include <string>

#include "vbscript/object.h"

namespace vbs::detail {

class ErrObject : public Object {
public:
    int32_t number = 0;
    std::string description;
    std::string source;

    void set(int32_t code, std::string text, std::string src) {
        number = code;
        description = std::move(text);
        source = std::move(src);
    }
    void clear() { set(0, {}, {}); }

    std::string_view typeName() const override { return "ErrObject"; }
    const void* memberTableKey() const override;
    int findMember(std::string_view lowerName) const override;
    int defaultMember() const override { return 0; }  // Number
    Value invoke(Runtime& rt, int member, Access access, Args args) override;
};

}  // namespace vbs::detail
