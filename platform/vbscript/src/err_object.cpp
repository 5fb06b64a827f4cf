/*
 * Implements the script's Err object: invoke reads and assigns its properties, clears it or raises
 * an error. Assigning a property only stores the value. Raise builds a ScriptError in raisedError
 * and throws it, without writing the object's own fields here.
 */
#include "err_object.h"

#include <array>

#include "member_names.h"
#include "vbscript/error.h"

namespace vbs::detail {

namespace {
// Same order as kNames, so a table position is the member number used in invoke.
enum Member { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };
constexpr std::array<std::string_view, 7> kNames = {"number", "description", "source", "clear",
                                                     "raise", "helpfile", "helpcontext"};
}  // namespace

// Declared ahead because invoke throws its result.
ScriptError raisedError(Args args);

const void* ErrObject::memberTableKey() const { return &kNames; }

int ErrObject::findMember(std::string_view lowerName) const {
    return memberIndex(kNames, lowerName);
}

Value ErrObject::invoke(Runtime&, int member, Access access, Args args) {
    if (access != Access::Get) {
        if (args.empty()) throw ScriptError(err::WrongArgumentCount);
        const Value& v = args.back();
        switch (member) {
        case Number: number = v.toLong(); return {};
        case Description: description = v.toString(); return {};
        case Source: source = v.toString(); return {};
        case HelpFile: helpFile = v.toString(); return {};
        case HelpContext: helpContext = v.toLong(); return {};
        default: throw ScriptError(err::NoSuchMember);
        }
    }
    switch (member) {
    case Number: return Value(number);
    case Description: return Value(description);
    case Source: return Value(source);
    case HelpFile: return Value(helpFile);
    case HelpContext: return Value(helpContext);
    case Clear: clear(); return {};
    case Raise: throw raisedError(args);
    default: throw ScriptError(err::NoSuchMember);
    }
}

// Err.Raise number, [source], [description], [helpfile], [helpcontext]
ScriptError raisedError(Args args) {
    // The number is the one required argument; arguments after the fifth are not read.
    if (args.empty()) throw ScriptError(err::WrongArgumentCount);
    if (args[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t code = args[0].toLong();
    // 0 is no error, and a positive number above 65535 is neither an error
    // number nor an HRESULT (those are negative): both are an invalid call.
    if (code == 0 || code > 0xFFFF) throw ScriptError(err::InvalidCall);
    // VBScript's own HRESULTs (facility 10, 0x800A....) stand for the error
    // numbers they hold.
    if ((static_cast<uint32_t>(code) & 0xFFFF0000u) == 0x800A0000u) code = code & 0xFFFF;
    // A missing, Empty or Null argument counts as not given and gets the default, while an empty
    // string counts as given and is used.
    auto given = [&](size_t i) { return i < args.size() && !args[i].isEmpty() && !args[i].isNull(); };
    std::string src = given(1) ? args[1].toString() : std::string("Microsoft VBScript runtime error");
    // The code has been reduced by now, so -2146828275 (0x800A000D) is described and raised as 13.
    // Other negative numbers stay as they are.
    std::string text = given(2) ? args[2].toString() : describeError(code);
    ScriptError e(code, text, src);
    e.withHelp(given(3) ? args[3].toString() : std::string(), given(4) ? args[4].toLong() : 0);
    return e;
}

}  // namespace vbs::detail
