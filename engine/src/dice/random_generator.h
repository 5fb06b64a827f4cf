// The run's one source of randomness: a 32-bit linear congruential
// generator whose draw order is fixed, so that a fixed seed repeats a run.
#pragma once

#include <cstdint>

namespace tumblecore {

class RandomGenerator {
public:
  // Draws after which the sequence repeats: the state runs through every
  // 32-bit value once.
  static constexpr uint64_t kPeriod = uint64_t{1} << 32;

  void SeedRandom(uint32_t seed) {
    state_ = seed;
    draws_ = 0;
  }

  // Draws since the seeding: a run that draws more than kPeriod replays its
  // own throws.
  uint64_t Draws() const { return draws_; }
  // Tests start the count near the period instead of drawing 2^32 numbers.
  void SetDraws(uint64_t draws) { draws_ = draws; }

  // Next value 0..32767: bits 16 to 30 of the new state.
  int32_t RandomBits15() {
    ++draws_;
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int32_t>((state_ >> 16) & 32767u);
  }

  // 0..8388607 from two draws, the first giving the high bits: its 15 bits
  // above the low 8 bits of the second.
  int32_t RandomBits23() {
    const uint32_t high = static_cast<uint32_t>(RandomBits15());
    const uint32_t low = static_cast<uint32_t>(RandomBits15());
    return static_cast<int32_t>((high << 8) | (low & 255u));
  }

  // Uniform whole number from low to high inclusive (low not above high).
  // Bucketed draws with rejection keep every value of the range equally
  // likely. Inline and 32-bit for the ranges the dice use: with constant
  // bounds the bucket size folds away and no division is left.
  int32_t RandomInRange(int32_t low, int32_t high) {
    // 64-bit so that the widest int32 ranges do not overflow.
    const int64_t span = static_cast<int64_t>(high) - low;
    if (span < 0) return low;  // an empty range has no bucket size
    if (span >= kBucketedRangeLimit - 1) return RandomInWideRange(low, high);
    const uint32_t n = static_cast<uint32_t>(span) + 1u;
    const uint32_t bucket = kBits15Count / n;
    const uint32_t limit = bucket * n;
    uint32_t value;
    do {
      value = static_cast<uint32_t>(RandomBits15());
    } while (value >= limit);
    return low + static_cast<int32_t>(value / bucket);
  }

  // A range prepared once for many draws (a Pro Test dice set draws from
  // its weight total on every throw): the same values, drawn the same way
  // as RandomInRange(low, high), with the bucket division turned into a
  // multiplication by its reciprocal.
  struct PreparedRange {
    int32_t low = 0;
    int32_t high = -1;
    uint32_t bucket = 1;     // draws per value
    uint32_t limit = 0;      // draws from here up are drawn again
    uint64_t reciprocal = 0; // ceil(2^64 / bucket); unused for bucket 1
    int32_t drawBits = 0;    // 15 or 23: bucketed; 0: empty or scaled range
  };
  static PreparedRange PrepareRange(int32_t low, int32_t high);
  int32_t RandomInPreparedRange(const PreparedRange& range) {
    uint32_t value;
    if (range.drawBits == 15) {
      value = RandomBucketDraw<15>(range.limit);
    } else if (range.drawBits == 23) {
      value = RandomBucketDraw<23>(range.limit);
    } else {
      return RandomInRange(range.low, range.high);
    }
    // Exact: the draw and the reciprocal's rounding error are both below
    // 2^23, so their product stays far below 2^64.
    const uint32_t quotient = range.bucket == 1 ? value
        : static_cast<uint32_t>((static_cast<unsigned __int128>(value) * range.reciprocal) >> 64);
    return range.low + static_cast<int32_t>(quotient);
  }

  // The draw of a bucketed prepared range before it is divided, for the
  // range's drawBits (15 or 23) and limit: the range's value is low + the
  // draw / bucket.
  template <int32_t Bits>
  uint32_t RandomBucketDraw(uint32_t limit) {
    static_assert(Bits == 15 || Bits == 23);
    uint32_t value;
    do {
      value = static_cast<uint32_t>(Bits == 15 ? RandomBits15() : RandomBits23());
    } while (value >= limit);
    return value;
  }

  // a + (b - a) * t, t uniform on 0, 1/8388607, ..., 1.
  double RandomDouble(double a, double b) {
    return a + RandomBits23() * (1.0 / 8388607.0) * (b - a);
  }

  uint32_t state() const { return state_; }

private:
  static constexpr uint32_t kBits15Count = 32768;          // values of RandomBits15
  static constexpr int64_t kBucketedRangeLimit = 32767;    // ranges below this draw from RandomBits15

  // Ranges of 32767 values and more: RandomBits23 buckets, and scaling for
  // ranges too wide for those.
  int32_t RandomInWideRange(int32_t low, int32_t high);

  uint32_t state_ = 0;
  uint64_t draws_ = 0;
};

}  // namespace tumblecore
