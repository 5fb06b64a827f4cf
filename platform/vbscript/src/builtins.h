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

}  // namespace vbs::detail
