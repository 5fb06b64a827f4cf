// Whole-number division of money and odds. A 64-bit division costs several
// times a 32-bit one on common processors, and the operands here nearly
// always fit 32 bits, so those divide in 32 bits.
#pragma once

#include <cstdint>

namespace tumblecore {

// a / b exactly as C++ divides int64_t (b not 0). Operands that are both
// non-negative and below 2^32 take the 32-bit division; any other operand
// (a negative one has its high bits set) takes the 64-bit one.
inline int64_t WholeQuotient(int64_t a, int64_t b) {
  if (((static_cast<uint64_t>(a) | static_cast<uint64_t>(b)) >> 32) == 0) {
    return static_cast<uint32_t>(a) / static_cast<uint32_t>(b);
  }
  return a / b;
}

// a % b exactly as C++ computes it for int64_t (b not 0).
inline int64_t WholeRemainder(int64_t a, int64_t b) { return a - WholeQuotient(a, b) * b; }

// a / b where b is mostly one of the small numbers of true odds and
// rounding steps: those divide as multiplications by constants, any other
// divisor as WholeQuotient. Same result as a / b.
inline int64_t SmallQuotient(int64_t a, int64_t b) {
  switch (b) {
    case 1: return a;
    case 2: return a / 2;
    case 3: return a / 3;
    case 5: return a / 5;
    case 6: return a / 6;
    default: return WholeQuotient(a, b);
  }
}

// a % b to go with SmallQuotient.
inline int64_t SmallRemainder(int64_t a, int64_t b) { return a - SmallQuotient(a, b) * b; }

}  // namespace tumblecore
