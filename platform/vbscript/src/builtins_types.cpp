// Type tests and conversions: IsEmpty ... VarType, CInt ... CSng.
#include <cmath>
#include <limits>

#include "builtins.h"
#include "conversions.h"

namespace vbs::detail {

namespace {

Value isEmpty(Runtime&, Args a) { return Value(a[0].isEmpty()); }
Value isNull(Runtime&, Args a) { return Value(a[0].isNull()); }
Value isObject(Runtime&, Args a) { return Value(a[0].isObject()); }
Value isArray(Runtime&, Args a) { return Value(a[0].isArray()); }

// Empty and Boolean count as numbers, Date and Null do not. An object never arrives as such:
// without KeepsObjects in the table, callBuiltin has already replaced it by its default value.
Value isNumeric(Runtime&, Args a) {
    const Value& v = a[0];
    switch (v.type()) {
    case VarType::Empty: case VarType::Boolean: case VarType::Integer: case VarType::Long:
    case VarType::Single: case VarType::Double: case VarType::Currency: case VarType::Byte:
        return Value(true);
    case VarType::String: return Value(parseNumber(v.rawString()).has_value());
    default: return Value(false);
    }
}

Value typeName(Runtime&, Args a) {
    const Value& v = a[0];
    switch (v.type()) {
    case VarType::Empty: return Value("Empty");
    case VarType::Null: return Value("Null");
    case VarType::Integer: return Value("Integer");
    case VarType::Long: return Value("Long");
    case VarType::Single: return Value("Single");
    case VarType::Double: return Value("Double");
    case VarType::Currency: return Value("Currency");
    case VarType::Date: return Value("Date");
    case VarType::String: return Value("String");
    case VarType::Boolean: return Value("Boolean");
    case VarType::Byte: return Value("Byte");
    case VarType::Array: return Value("Variant()");
    // An object variable may hold no object at all, which is Nothing; otherwise the object gives
    // its own name.
    case VarType::Object: return v.rawObject() ? Value(v.rawObject()->typeName()) : Value("Nothing");
    default: return Value("Unknown");
    }
}

// The enumerator's number goes to the script as it is, so the values of VarType are part of what
// scripts see and must not be renumbered.
Value varType(Runtime&, Args a) { return Value::integer(static_cast<int16_t>(a[0].type())); }

// This and the next three leave rounding and range errors to the conversions of Value; cSng, cCur
// and cByte test their ranges here.
Value cInt(Runtime&, Args a) { return Value::integer(a[0].toInteger()); }
Value cLng(Runtime&, Args a) { return Value(a[0].toLong()); }
Value cBool(Runtime&, Args a) { return Value(a[0].toBool()); }
Value cStr(Runtime&, Args a) { return Value(a[0].toString()); }

Value cDbl(Runtime&, Args a) {
    // A Double is handed back unchanged, with no conversion.
    if (a[0].type() == VarType::Double) return a[0];
    return Value(a[0].toDouble());
}

Value cSng(Runtime&, Args a) {
    double d = a[0].toDouble();
    // Tested before the cast, because casting a double outside the range of float is undefined in
    // C++.
    if (std::fabs(d) > std::numeric_limits<float>::max()) throw ScriptError(err::Overflow);
    return Value::single(static_cast<float>(d));
}

Value cCur(Runtime&, Args a) {
    double d = a[0].toDouble();
    // Written as a negated "within range" so that NaN, for which every comparison is false, is an
    // overflow too.
    if (!(std::fabs(d) <= 922337203685477.5807)) throw ScriptError(err::Overflow);
    return Value::currency(d);
}

Value cByte(Runtime&, Args a) {
    // Has to come before the range test: True counts as -1 in a number and would overflow.
    if (a[0].type() == VarType::Boolean) return Value::byte(a[0].rawBool() ? 255 : 0);  // True's bits
    double d = roundHalfEven(a[0].toDouble());
    // The range applies to the rounded value: 255.4 becomes 255 and passes, 255.5 becomes 256 and
    // overflows.
    if (d < 0 || d > 255) throw ScriptError(err::Overflow);
    return Value::byte(static_cast<uint8_t>(d));
}

}  // namespace

void addTypeBuiltins(std::vector<Builtin>& t) {
    // The tests keep objects because they ask about the argument itself; otherwise IsObject would
    // be shown the object's default value. The conversions lack that flag, so they work on the
    // default value.
    t.insert(t.end(), {
        {"IsEmpty", 1, 1, isEmpty, Builtin::KeepsObjects}, {"IsNull", 1, 1, isNull, Builtin::KeepsObjects}, {"IsNumeric", 1, 1, isNumeric},
        {"IsObject", 1, 1, isObject, Builtin::KeepsObjects}, {"IsArray", 1, 1, isArray, Builtin::KeepsObjects}, {"TypeName", 1, 1, typeName, Builtin::KeepsObjects},
        {"VarType", 1, 1, varType, Builtin::KeepsObjects}, {"CInt", 1, 1, cInt, Builtin::Conversion}, {"CLng", 1, 1, cLng, Builtin::Conversion}, {"CDbl", 1, 1, cDbl, Builtin::Conversion},
        {"CStr", 1, 1, cStr, Builtin::Conversion}, {"CBool", 1, 1, cBool, Builtin::Conversion}, {"CByte", 1, 1, cByte, Builtin::Conversion}, {"CSng", 1, 1, cSng, Builtin::Conversion},
        {"CCur", 1, 1, cCur, Builtin::Conversion},
    });
}

}  // namespace vbs::detail
