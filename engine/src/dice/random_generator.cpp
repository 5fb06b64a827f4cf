#include "dice/random_generator.h"

namespace {

constexpr int64_t kBits23Count = 8388608; // values of RandomBits23

}  // namespace

// Bucketed draws with rejection keep every value of the range equally likely;
// only ranges too wide for buckets fall back to scaling.
int32_t RandomGenerator::RandomInWideRange(int32_t low, int32_t high) {
  const int64_t n = static_cast<int64_t>(high) - low + 1;
  if (n < 8388607) {
    const int64_t bucket = kBits23Count / n;
    const int64_t limit = bucket * n;
    int64_t value;
    do {
      value = RandomBits23();
    } while (value >= limit);
    return static_cast<int32_t>(low + value / bucket);
  }
  const int64_t scaled = low + (static_cast<int64_t>(RandomBits23()) * (n + 1)) / kBits23Count;
  return static_cast<int32_t>(scaled < high ? scaled : high);
}
