#include "stats/gcd.h"

#include <numeric>

int64_t Gcd(int32_t a, int32_t b) {
  // std::gcd works on absolute values; widening first keeps |INT32_MIN|.
  return std::gcd(static_cast<int64_t>(a), static_cast<int64_t>(b));
}
