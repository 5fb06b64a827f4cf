// Built-in functions, grouped by the file that implements them.
#pragma once

#include <vector>

#include "runtime.h"

namespace vbs::detail {

void addTypeBuiltins(std::vector<Builtin>& table);     // Is..., TypeName, VarType, C... conversions
void addMathBuiltins(std::vector<Builtin>& table);     // Int, Abs, Round, Rnd, Hex, ...
void addStringBuiltins(std::vector<Builtin>& table);   // Len, Mid, InStr, Replace, Split, ...
void addMiscBuiltins(std::vector<Builtin>& table);     // Array, UBound, MsgBox, CreateObject, Err
void addDateBuiltins(std::vector<Builtin>& table);     // Now, Date, DateAdd, ..., CDate, FormatDateTime
void addCodeBuiltins(std::vector<Builtin>& table);     // Eval, Execute, ExecuteGlobal, GetRef
void addEncodingBuiltins(std::vector<Builtin>& table); // LenB ... InStrB, Escape, Unescape

// Helpers shared by the built-in files.
inline bool anyNull(Args args) {
    for (const Value& a : args) if (a.isNull()) return true;
    return false;
}
// Optional argument: its value, or `fallback` when missing (Empty).
inline int32_t optionalLong(Args args, size_t i, int32_t fallback) {
    return i < args.size() && !args[i].isEmpty() ? args[i].toLong() : fallback;
}
Value makeArray(std::vector<Value> items);
// A string argument's text.
inline std::string text(const Value& v) { return v.isString() ? v.rawString() : v.toString(); }
// A length or count argument: Null is "Invalid use of Null", below 0 "Invalid procedure call".
inline int32_t nonNegative(const Value& v) {
    if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t n = v.toLong();
    if (n < 0) throw ScriptError(err::InvalidCall);
    return n;
}

// A 1-based position argument.
inline int32_t position(const Value& v) {
    if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t n = v.toLong();
    if (n < 1) throw ScriptError(err::InvalidCall);
    return n;
}

// Compare argument: 0 binary, 1 text; some functions also take 2, database.
inline bool textCompare(Args a, size_t i, int32_t highestMode = 2) {
    if (i < a.size() && a[i].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t mode = optionalLong(a, i, 0);
    if (mode < 0 || mode > highestMode) throw ScriptError(err::InvalidCall);
    return mode != 0;
}

// The arguments of InStr and InStrB: [start, ]string1, string2[, compare].
struct SearchArgs {
    int32_t start;
    const Value& haystack;
    const Value& word;
    bool ignoreCase;
};
inline SearchArgs searchArgs(Args a) {
    size_t first = a.size() >= 3 ? 1 : 0;
    int32_t start = first ? position(a[0]) : 1;
    return {start, a[first], a[first + 1], textCompare(a, first + 2)};
}

}  // namespace vbs::detail
