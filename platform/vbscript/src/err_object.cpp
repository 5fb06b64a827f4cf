#include "err_object.h"

#include <array>

#include "vbscript/error.h"

namespace vbs::detail {

namespace {
enum Member { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };
constexpr std::array<std::string_view, 7> kNames = {"number", "description", "source", "clear",
                                                     "raise", "helpfile", "helpcontext"};
}  // namespace

const void* ErrObject::memberTableKey() const { return &kNames; }

int ErrObject::findMember(std::string_view lowerName) const {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == lowerName) return static_cast<int>(i);
    return -1;
}

Value ErrObject::invoke(Runtime&, int member, Access access, Args args) {
    if (access != Access::Get) {
        if (args.empty()) throw ScriptError(err::WrongArgumentCount);
        const Value& v = args.back();
        switch (member) {
        case Number: number = v.toLong(); return {};
        case Description: description = v.toString(); return {};
        case Source: source = v.toString(); return {};
        case HelpFile: case HelpContext: return {};
        default: throw ScriptError(err::NoSuchMember);
        }
    }
    switch (member) {
    case Number: return Value(number);
    case Description: return Value(description);
    case Source: return Value(source);
    case HelpFile: return Value("");
    case HelpContext: return Value(0);
    case Clear: clear(); return {};
    case Raise: {
        // Err.Raise number, [source], [description]
        if (args.empty()) throw ScriptError(err::WrongArgumentCount);
        int32_t code = args[0].toLong();
        std::string src = args.size() > 1 && !args[1].isEmpty() ? args[1].toString() : std::string("Microsoft VBScript runtime error");
        std::string text = args.size() > 2 && !args[2].isEmpty() ? args[2].toString() : describeError(code);
        throw ScriptError(code, text, src);
    }
    default: throw ScriptError(err::NoSuchMember);
    }
}

}  // namespace vbs::detail
