#include "dice/random_generator.h"

namespace tumblecore {

namespace {

constexpr uint32_t kBits23Count = 8388608; // values of RandomBits23

}  // namespace

// Bucketed draws with rejection keep every value of the range equally likely;
// only ranges too wide for buckets fall back to scaling. The bucketed ranges
// fit 32 bits, and so divide in 32 bits.
RandomGenerator::PreparedRange RandomGenerator::PrepareRange(int32_t low, int32_t high) {
  PreparedRange range;
  range.low = low;
  range.high = high;
  const int64_t n = static_cast<int64_t>(high) - low + 1;
  if (n <= 0 || n >= 8388607) return range;  // empty or scaled: RandomInRange draws
  range.drawBits = n < kBucketedRangeLimit ? 15 : 23;
  const uint32_t count = range.drawBits == 15 ? kBits15Count : kBits23Count;
  range.bucket = count / static_cast<uint32_t>(n);
  range.limit = range.bucket * static_cast<uint32_t>(n);
  if (range.bucket > 1) range.reciprocal = ~uint64_t{0} / range.bucket + 1;
  return range;
}

int32_t RandomGenerator::RandomInWideRange(int32_t low, int32_t high) {
  const int64_t n = static_cast<int64_t>(high) - low + 1;
  if (n < 8388607) {
    const uint32_t bucket = kBits23Count / static_cast<uint32_t>(n);
    const uint32_t limit = bucket * static_cast<uint32_t>(n);
    uint32_t value;
    do {
      value = static_cast<uint32_t>(RandomBits23());
    } while (value >= limit);
    return low + static_cast<int32_t>(value / bucket);
  }
  const int64_t scaled = low + (static_cast<int64_t>(RandomBits23()) * (n + 1)) / kBits23Count;
  return static_cast<int32_t>(scaled < high ? scaled : high);
}

}  // namespace tumblecore
