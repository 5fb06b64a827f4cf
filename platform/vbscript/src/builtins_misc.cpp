// Arrays, time, dialogs that write to the host's output, objects and Err.

#include <algorithm>
#include <utility>

#include "builtins.h"
#include "conversions.h"
#include "err_object.h"

namespace vbs::detail {

namespace {

Value arrayFn(Runtime&, Args a) {
    std::vector<Value> items(a.begin(), a.end());
    return makeArray(std::move(items));
}

Value bound(Args a, bool upper) {
    if (!a[0].isArray()) throw ScriptError(err::TypeMismatch);
    const ArrayData& arr = *a[0].rawArray();
    int32_t dim = optionalLong(a, 1, 1);
    if (dim < 1 || static_cast<size_t>(dim) > arr.upper.size()) throw ScriptError(err::SubscriptOutOfRange);
    return Value(upper ? arr.upper[static_cast<size_t>(dim) - 1] : 0);
}
Value uBoundFn(Runtime&, Args a) { return bound(a, true); }
Value lBoundFn(Runtime&, Args a) { return bound(a, false); }

// Dialogs never block: the prompt goes to the host's output.
Value msgBoxFn(Runtime& rt, Args a) {
    rt.write(a[0].isNull() ? std::string("Null") : a[0].toString());
    return Value::integer(1);  // vbOK
}

Value inputBoxFn(Runtime& rt, Args a) {
    rt.write(a[0].isNull() ? std::string("Null") : a[0].toString());
    if (a.size() > 2 && !a[2].isEmpty()) return Value(a[2].toString());
    return Value("");
}

Value createObjectFn(Runtime& rt, Args a) { return Value(rt.createObject(a[0].toString())); }

// GetObject and LoadPicture reach files and running programs of Windows,
// which are not there: they fail as VBScript does when it cannot make the object.
Value getObjectFn(Runtime&, Args) { throw ScriptError::naming(err::CannotCreateObject, "GetObject"); }
Value loadPictureFn(Runtime&, Args) { throw ScriptError::naming(err::CannotCreateObject, "LoadPicture"); }

// A locale given to SetLocale: an identifier, a tag such as "en-gb", or 0
// or "" for the system's own (US English here).
int32_t localeId(const Value& v) {
    // Windows' identifiers of the usual locales; a bare language is its neutral locale.
    static constexpr std::pair<std::string_view, int32_t> kTags[] = {
        {"en-us", 1033}, {"en-gb", 2057}, {"en-au", 3081}, {"en-ca", 4105}, {"en-nz", 5129},
        {"en-ie", 6153}, {"en-za", 7177}, {"en-in", 16393}, {"de-de", 1031}, {"de-ch", 2055},
        {"de-at", 3079}, {"de-lu", 4103}, {"fr-fr", 1036}, {"fr-be", 2060}, {"fr-ca", 3084},
        {"fr-ch", 4108}, {"fr-lu", 5132}, {"es-es", 3082}, {"es-mx", 2058}, {"es-ar", 11274},
        {"es-co", 9226}, {"es-cl", 13322}, {"it-it", 1040}, {"it-ch", 2064}, {"nl-nl", 1043},
        {"nl-be", 2067}, {"pt-br", 1046}, {"pt-pt", 2070}, {"sv-se", 1053}, {"sv-fi", 2077},
        {"da-dk", 1030}, {"nb-no", 1044}, {"nn-no", 2068}, {"fi-fi", 1035}, {"is-is", 1039},
        {"pl-pl", 1045}, {"cs-cz", 1029}, {"sk-sk", 1051}, {"hu-hu", 1038}, {"ro-ro", 1048},
        {"bg-bg", 1026}, {"hr-hr", 1050}, {"sl-si", 1060}, {"el-gr", 1032}, {"tr-tr", 1055},
        {"ru-ru", 1049}, {"uk-ua", 1058}, {"et-ee", 1061}, {"lv-lv", 1062}, {"lt-lt", 1063},
        {"ja-jp", 1041}, {"ko-kr", 1042}, {"zh-cn", 2052}, {"zh-tw", 1028}, {"zh-hk", 3076},
        {"zh-sg", 4100}, {"he-il", 1037}, {"ar-sa", 1025}, {"hi-in", 1081}, {"th-th", 1054},
        {"vi-vn", 1066}, {"id-id", 1057}, {"ms-my", 1086},
        {"en", 9}, {"de", 7}, {"fr", 12}, {"es", 10}, {"it", 16}, {"nl", 19}, {"pt", 22},
        {"sv", 29}, {"da", 6}, {"fi", 11}, {"pl", 21}, {"cs", 5}, {"hu", 14}, {"el", 8},
        {"tr", 31}, {"ru", 25}, {"ja", 17}, {"ko", 18}, {"he", 13}, {"ar", 1},
    };
    if (v.isString()) {
        std::string tag = toLower(v.rawString());
        if (tag.empty()) return Runtime::kDefaultLocale;
        for (const auto& [name, id] : kTags)
            if (name == tag) return id;
        if (!parseNumber(tag)) throw ScriptError(err::InvalidCall);
    }
    int32_t id = v.toLong();
    if (id == 0) return Runtime::kDefaultLocale;
    if (id < 0 || id > 0xFFFF) throw ScriptError(err::InvalidCall);
    return id;
}

Value getLocaleFn(Runtime& rt, Args) { return Value(rt.locale); }

Value setLocaleFn(Runtime& rt, Args a) {
    int32_t previous = rt.locale;
    rt.locale = localeId(a[0]);
    return Value(previous);
}

Value errFn(Runtime& rt, Args) { return Value(Ref<Object>(rt.err.get())); }

// RGB(red, green, blue): each part 0 to 255 (larger ones count as 255).
Value rgbFn(Runtime&, Args a) {
    int32_t color = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (a[i].isNull()) throw ScriptError(err::InvalidUseOfNull);
        int32_t part = a[i].toLong();
        if (part < 0) throw ScriptError(err::InvalidCall);
        color |= std::min(part, 255) << (8 * i);
    }
    return Value(color);
}

// The engine and version this interpreter answers for, as VBScript 5.8 does.
Value scriptEngineFn(Runtime&, Args) { return Value("VBScript"); }
Value engineMajorFn(Runtime&, Args) { return Value(int32_t{5}); }
Value engineMinorFn(Runtime&, Args) { return Value(int32_t{8}); }
Value engineBuildFn(Runtime&, Args) { return Value(int32_t{16384}); }

}  // namespace

void addMiscBuiltins(std::vector<Builtin>& t) {
    t.insert(t.end(), {
        {"Array", 0, 1 << 16, arrayFn, Builtin::KeepsObjects}, {"UBound", 1, 2, uBoundFn, Builtin::KeepsObjects}, {"LBound", 1, 2, lBoundFn, Builtin::KeepsObjects},
        {"MsgBox", 1, 5, msgBoxFn},
        {"InputBox", 1, 7, inputBoxFn}, {"CreateObject", 1, 2, createObjectFn, Builtin::KeepsObjects}, {"Err", 0, 0, errFn, Builtin::KeepsObjects},
        {"RGB", 3, 3, rgbFn}, {"ScriptEngine", 0, 0, scriptEngineFn, Builtin::KeepsObjects},
        {"ScriptEngineMajorVersion", 0, 0, engineMajorFn}, {"ScriptEngineMinorVersion", 0, 0, engineMinorFn},
        {"ScriptEngineBuildVersion", 0, 0, engineBuildFn},
        {"GetObject", 0, 2, getObjectFn}, {"LoadPicture", 1, 1, loadPictureFn},
        {"GetLocale", 0, 0, getLocaleFn}, {"SetLocale", 1, 1, setLocaleFn},
    });
}

}  // namespace vbs::detail
