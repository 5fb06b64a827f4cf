// The run's one source of randomness: a 32-bit linear congruential
// generator whose draw order is fixed, so that a fixed seed repeats a run.
#pragma once

#include <cstdint>

class RandomGenerator {
public:
  void SeedRandom(uint32_t seed) { state_ = seed; }

  // Next value 0..32767: bits 16 to 30 of the new state.
  int32_t RandomBits15() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int32_t>((state_ >> 16) & 32767u);
  }

  // 0..8388607 from two draws, the first giving the high bits.
  int32_t RandomBits23() {
    const int32_t high = RandomBits15();
    const int32_t low = RandomBits15();
    return high * 256 + (low % 256);
  }

  // Uniform whole number from low to high inclusive (low not above high).
  int32_t RandomInRange(int32_t low, int32_t high);

  // a + (b - a) * t, t uniform on 0, 1/8388607, ..., 1.
  double RandomDouble(double a, double b) {
    return a + RandomBits23() * (1.0 / 8388607.0) * (b - a);
  }

  uint32_t state() const { return state_; }

private:
  uint32_t state_ = 0;
};
