// Greatest common divisor, used to reduce payout odds.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

namespace tumblecore {

// Of the absolute values; a zero argument gives the other value, so
// Gcd(0, 0) is 0. 64-bit result: |INT32_MIN| does not fit 32 bits.
// Binary (shifts and subtractions): every odds win reduces its payout
// ratio, and a division chain costs more than the whole rest of a throw.
inline int64_t Gcd(int32_t a, int32_t b) {
  uint64_t x = a < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(a)) : static_cast<uint64_t>(a);
  uint64_t y = b < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(b)) : static_cast<uint64_t>(b);
  if (x == 0) return static_cast<int64_t>(y);
  if (y == 0) return static_cast<int64_t>(x);
  const int commonTwos = std::countr_zero(x | y);
  x >>= std::countr_zero(x);
  do {
    y >>= std::countr_zero(y);
    if (x > y) std::swap(x, y);
    y -= x;
  } while (y != 0);
  return static_cast<int64_t>(x << commonTwos);
}

}  // namespace tumblecore
