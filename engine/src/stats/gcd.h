// Greatest common divisor, used to reduce payout odds.
#pragma once

#include <cstdint>

// Of the absolute values; a zero argument gives the other value, so
// Gcd(0, 0) is 0. 64-bit result: |INT32_MIN| does not fit 32 bits.
int64_t Gcd(int32_t a, int32_t b);
