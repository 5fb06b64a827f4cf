// VBScript's operators on Variants: result types, promotion on overflow,
// Null propagation and the comparison rules.
#pragma once

#include "ast.h"
#include "vbscript/value.h"

namespace vbs::detail {

// + - * / \ Mod ^ (objects must already be replaced by their default value).
Value arithmetic(BinOp op, const Value& a, const Value& b);
Value concatenate(const Value& a, const Value& b);
// = <> < > <= >=: Boolean, or Null when either side is Null. A number
// written in the source compares numerically with a string.
Value comparison(BinOp op, const Value& a, const Value& b, bool aIsNumberLiteral = false,
                 bool bIsNumberLiteral = false);
// -1, 0, 1 for a against b by the rules of `=` (neither may be Null).
// `textCompare` ignores case for strings.
int compareValues(const Value& a, const Value& b, bool textCompare = false, bool aIsNumberLiteral = false,
                  bool bIsNumberLiteral = false);
// And Or Xor Eqv Imp.
Value logical(BinOp op, const Value& a, const Value& b);
Value negate(const Value& a);
Value logicalNot(const Value& a);

// Integer when it fits 16 bits, else Long, else Double.
Value integerResult(int64_t v);

}  // namespace vbs::detail
