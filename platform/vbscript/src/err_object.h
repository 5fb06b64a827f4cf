// The script's Err object: the last run-time error caught by On Error Resume Next.
#pragma once

#include <string>

#include "vbscript/error.h"
#include "vbscript/object.h"

namespace vbs::detail {

// Holds the error state that scripts read as Err. Runtime::recordError copies a caught ScriptError
// in through set(), and both On Error statements wipe it with clear(). The copy leaves out the
// error's separate name. Clearing goes through the five-argument set(), so its defaults reset
// helpFile and helpContext as well.
class ErrObject : public Object {
public:
    int32_t number = 0;
    std::string description;
    std::string source;

    std::string helpFile;
    int32_t helpContext = 0;

    void set(int32_t code, std::string text, std::string src, std::string file = {}, int32_t context = 0) {
        number = code;
        description = std::move(text);
        source = std::move(src);
        helpFile = std::move(file);
        helpContext = context;
    }
    void set(const ScriptError& e) { set(e.code(), e.description(), e.source(), e.helpFile(), e.helpContext()); }
    void clear() { set(0, {}, {}); }

    std::string_view typeName() const override { return "ErrObject"; }
    const void* memberTableKey() const override;
    int findMember(std::string_view lowerName) const override;
    // Id 0 has to stay Number in findMember() and invoke() too.
    int defaultMember() const override { return 0; }  // Number
    Value invoke(Runtime& rt, int member, Access access, Args args) override;
};

}  // namespace vbs::detail
