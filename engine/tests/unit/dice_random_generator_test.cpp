#include "dice/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace tumblecore {

namespace {

// The recurrence written out again, in 64-bit arithmetic reduced by hand.
struct ReferenceGenerator {
  uint64_t state;
  int32_t Next15() {
    state = (state * 214013ull + 2531011ull) % 4294967296ull;
    return static_cast<int32_t>((state >> 16) % 32768ull);
  }
};

// A seed whose next 15-bit draw is the given value: the state after the
// draw is value << 16, stepped back through the recurrence.
uint32_t SeedDrawingNext(int32_t value) {
  uint32_t inverse = 214013u;  // Newton's iteration for the inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  const uint32_t after = static_cast<uint32_t>(value) << 16;
  return (after - 2531011u) * inverse;
}

struct GoldenCase {
  uint32_t seed;
  uint32_t firstState;
  std::array<int32_t, 5> firstDraws;
};

class GoldenSequence : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSequence, FirstFiveDrawsFollowTheRecurrence) {
  const GoldenCase golden = GetParam();
  RandomGenerator generator;
  generator.SeedRandom(golden.seed);
  ReferenceGenerator reference{golden.seed};
  for (int draw = 0; draw < 5; ++draw) {
    const int32_t value = generator.RandomBits15();
    EXPECT_EQ(value, reference.Next15()) << "draw " << draw;
    EXPECT_EQ(value, golden.firstDraws[draw]) << "draw " << draw;
    if (draw == 0) {
      EXPECT_EQ(generator.state(), golden.firstState);
    }
  }
}

// First states: 12345 x 214013 + 2531011 and 1 x 214013 + 2531011, mod 2^32;
// a draw is bits 16 to 30 of the state (for seed 1: 2745024 >> 16 = 41).
INSTANTIATE_TEST_SUITE_P(
    Seeds, GoldenSequence,
    ::testing::Values(GoldenCase{12345u, 2644521496u, {7584, 19164, 25795, 22125, 5828}},
                      GoldenCase{1u, 2745024u, {41, 18467, 6334, 26500, 19169}}));

// Two steps of the recurrence per draw, the state left after the second.
TEST(RandomGenerator, Bits23TakesHighBitsFromTheFirstDraw) {
  for (uint32_t seed : {777u, 0u, 0xFFFFFFFFu}) {
    RandomGenerator generator;
    generator.SeedRandom(seed);
    ReferenceGenerator reference{seed};
    for (int i = 0; i < 100'000; ++i) {
      const int32_t high = reference.Next15();
      const int32_t low = reference.Next15();
      ASSERT_EQ(generator.RandomBits23(), high * 256 + low % 256) << seed << " " << i;
      ASSERT_EQ(generator.state(), reference.state) << seed << " " << i;
    }
  }
}

TEST(RandomGenerator, DieFacesTakeEveryDrawValueEvenly) {
  std::array<int32_t, 7> faceCounts{};
  for (int32_t value = 0; value < 32768; ++value) {
    RandomGenerator generator;
    generator.SeedRandom(SeedDrawingNext(value));
    RandomGenerator peek = generator;
    ASSERT_EQ(peek.RandomBits15(), value);

    const int32_t face = generator.RandomInRange(1, 6);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    if (value >= 32766) {
      // Rejected: the face comes from a later draw.
      EXPECT_NE(generator.state(), peek.state()) << value;
    } else {
      EXPECT_EQ(generator.state(), peek.state()) << value;
      EXPECT_EQ(face, 1 + value / 5461);
      ++faceCounts[face];
    }
  }
  for (int32_t face = 1; face <= 6; ++face) EXPECT_EQ(faceCounts[face], 5461) << "face " << face;
}

TEST(RandomGenerator, RangesStayInsideTheirBounds) {
  struct Range {
    int32_t low;
    int32_t high;
  };
  const std::array<Range, 6> ranges{{{0, 0},
                                     {-3, 3},
                                     {0, 32765},
                                     {0, 32766},  // the first range drawn from 23 bits
                                     {10, 8388615},
                                     {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}}};
  RandomGenerator generator;
  generator.SeedRandom(4242);
  for (const Range& range : ranges) {
    for (int i = 0; i < 2000; ++i) {
      const int32_t value = generator.RandomInRange(range.low, range.high);
      ASSERT_GE(value, range.low);
      ASSERT_LE(value, range.high);
    }
  }
}

TEST(RandomGenerator, WideRangeUsesTwentyThreeBitBuckets) {
  // n = 32767: bucket 8388608 / 32767 = 256, so the value is the draw / 256.
  RandomGenerator generator;
  generator.SeedRandom(99);
  ReferenceGenerator reference{99};
  for (int i = 0; i < 50; ++i) {
    int32_t draw;
    do {
      const int32_t high = reference.Next15();
      draw = high * 256 + reference.Next15() % 256;
    } while (draw >= 256 * 32767);
    EXPECT_EQ(generator.RandomInRange(0, 32766), draw / 256);
  }
}

// A prepared range must give exactly RandomInRange's values and leave the
// generator where RandomInRange does: fixed-seed runs depend on it.
TEST(RandomGenerator, PreparedRangeDrawsAsRandomInRange) {
  struct Range {
    int32_t low;
    int32_t high;
  };
  const Range ranges[] = {{1, 6},          {0, 0},         {7, 6},         {1, 32766},
                          {1, 32767},      {-40, 5000},    {1, 4194304},   {1, 4194305},
                          {0, 8388606},    {0, 8388607},   {5, 1234567},   {std::numeric_limits<int32_t>::min(), -1},
                          {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}};
  for (const Range& range : ranges) {
    SCOPED_TRACE(std::to_string(range.low) + ".." + std::to_string(range.high));
    const RandomGenerator::PreparedRange prepared = RandomGenerator::PrepareRange(range.low, range.high);
    RandomGenerator direct;
    RandomGenerator viaPrepared;
    direct.SeedRandom(777);
    viaPrepared.SeedRandom(777);
    for (int i = 0; i < 3000; ++i) {
      ASSERT_EQ(viaPrepared.RandomInPreparedRange(prepared), direct.RandomInRange(range.low, range.high)) << i;
      ASSERT_EQ(viaPrepared.state(), direct.state()) << i;
    }
  }
}

// Every bucket size of both bucketed kinds, a few draws each: the
// reciprocal must divide exactly for each of them.
TEST(RandomGenerator, PreparedRangeDividesExactlyForEveryBucketSize) {
  RandomGenerator direct;
  RandomGenerator viaPrepared;
  direct.SeedRandom(31337);
  viaPrepared.SeedRandom(31337);
  auto drawsAgree = [&](int32_t high) {
    const RandomGenerator::PreparedRange prepared = RandomGenerator::PrepareRange(0, high);
    for (int i = 0; i < 8; ++i) {
      if (viaPrepared.RandomInPreparedRange(prepared) != direct.RandomInRange(0, high)) return false;
    }
    return viaPrepared.state() == direct.state();
  };
  for (int32_t high = 0; high < 32766; ++high) ASSERT_TRUE(drawsAgree(high)) << "0.." << high;
  for (int32_t bucket = 1; bucket <= 256; ++bucket) {
    const int32_t n = 8388608 / bucket;
    for (const int32_t high : {n - 2, n - 1, n}) {
      if (high >= 32766 && high < 8388606) {
        ASSERT_TRUE(drawsAgree(high)) << "0.." << high;
      }
    }
  }
}

TEST(RandomGenerator, EmptyRangeAnswersLowWithoutDrawing) {
  RandomGenerator generator;
  generator.SeedRandom(5);
  EXPECT_EQ(generator.RandomInRange(7, 6), 7);
  EXPECT_EQ(generator.state(), 5u);
}

TEST(RandomGenerator, DoubleOfEqualEndsAndOfTheLowestDraw) {
  RandomGenerator generator;
  generator.SeedRandom(3);
  EXPECT_EQ(generator.RandomDouble(1.0, 1.0), 1.0);
  generator.SeedRandom(SeedDrawingNext(0));
  // Draws 0 then anything below 256 in the low byte would give exactly a.
  const double low = generator.RandomDouble(2.0, 4.0);
  EXPECT_GE(low, 2.0);
  EXPECT_LT(low, 2.0 + 256.0 * 2.0 / 8388607.0);
}

}  // namespace

}  // namespace tumblecore
