/*
 * Checks the greatest common divisor and the tally of hand lengths. The tally keeps one count per
 * length, from 0 up to the longest hand added, and grows as longer hands arrive. From these counts
 * a percentile is estimated by fitting a constant survival rate per throw at the median length.
 * Tallies that allow no such fit must get fixed, finite answers.
 */
#include "stats/gcd.h"
#include "stats/hand_length_tally.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace tumblecore {

namespace {

// Lets a unique_ptr release the tally, so it is freed even when a failed ASSERT leaves the test
// early.
struct TallyDeleter {
  void operator()(HandLengthTally* tally) const { ReleaseTally(tally); }
};
using TallyPtr = std::unique_ptr<HandLengthTally, TallyDeleter>;

TallyPtr MakeTally() { return TallyPtr(CreateTally()); }

TEST(Gcd, OfAbsoluteValues) {
  struct Case { int32_t a, b; int64_t gcd; };
  // The absolute value of INT32_MIN is 2147483648, one more than an int32 holds, so the result is
  // 64 bits wide. Two zeros give 0.
  const Case cases[] = {{-6, 4, 2}, {5, 0, 5}, {0, 5, 5}, {0, 0, 0}, {12, 18, 6}, {7, 6, 1},
                        {-9, -6, 3}, {INT32_MIN, 0, 2147483648LL}, {INT32_MIN, 6, 2}};
  for (const Case& c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(HandLengthTally, AddingALongHandLengthensTheTally) {
  TallyPtr tally = MakeTally();
  AddHandLength(*tally, 37);
  // The length is the longest hand plus one, since index 0 has a slot too: 37 gives 38.
  EXPECT_EQ(TallyLength(*tally), 38);
  EXPECT_EQ(TallyCountAt(*tally, 37), 1);
  EXPECT_EQ(TallyTotal(*tally), 1);
  for (int64_t i = 0; i < 37; ++i) ASSERT_EQ(TallyCountAt(*tally, i), 0) << i;
  AddHandLength(*tally, 5);
  AddHandLength(*tally, 5);
  EXPECT_EQ(TallyLength(*tally), 38);
  EXPECT_EQ(TallyCountAt(*tally, 5), 2);
  EXPECT_EQ(TallyTotal(*tally), 3);
}

TEST(HandLengthTally, CountOutsideTheTallyIsMinusOne) {
  TallyPtr tally = MakeTally();
  AddHandLength(*tally, 3);
  // Index 4 is the first past the end after a hand of 3. The -1 tells it apart from an unused
  // length inside the tally, which counts 0.
  EXPECT_EQ(TallyCountAt(*tally, 4), -1);
  EXPECT_EQ(TallyCountAt(*tally, 100), -1);
  EXPECT_EQ(TallyCountAt(*tally, -1), -1);
}

TEST(HandLengthTally, ClearEmptiesForTheNextRun) {
  TallyPtr tally = MakeTally();
  AddHandLength(*tally, 9);
  ClearTally(*tally);
  EXPECT_EQ(TallyLength(*tally), 0);
  EXPECT_EQ(TallyTotal(*tally), 0);
  ReleaseTally(nullptr); // allowed
}

TEST(HandLengthTally, MedianFitOfSixtyPercentShortHands) {
  TallyPtr tally = MakeTally();
  for (int i = 0; i < 6; ++i) AddHandLength(*tally, 2);
  for (int i = 0; i < 4; ++i) AddHandLength(*tally, 9);
  double rate = -1.0;
  // The median falls at length 2, and 4 of 10 hands last longer, so the rate is 0.4. The estimate
  // is 2 + ln 0.5 / ln 0.4, about 2.756; for 0.05 the same formula gives about 5.27.
  const double median = TallyPercentile(*tally, 0.5, rate);
  EXPECT_DOUBLE_EQ(rate, 0.4);
  EXPECT_NEAR(median, 2.0 + std::log(0.5) / std::log(0.4), 1e-12);
  EXPECT_NEAR(median, 2.756, 1e-3);
  EXPECT_DOUBLE_EQ(SevenOutRate(*tally), 0.6);
  // Rarer fractions reach further.
  EXPECT_GT(TallyPercentile(*tally, 0.05, rate), median);
  EXPECT_GT(TallyPercentile(*tally, 0.01, rate), TallyPercentile(*tally, 0.05, rate));
}

TEST(HandLengthTally, MedianFitAtALongerIndexUsesItsRoot) {
  // 10 hands: 5 of length 4 reach the median at index 4; F = 0.5.
  TallyPtr tally = MakeTally();
  for (int i = 0; i < 5; ++i) AddHandLength(*tally, 4);
  for (int i = 0; i < 5; ++i) AddHandLength(*tally, 12);
  double rate = 0.0;
  TallyPercentile(*tally, 0.5, rate);
  // The root is the median index less one: at index 4 the rate is the cube root of 0.5, about
  // 0.794.
  EXPECT_NEAR(rate, std::pow(0.5, 1.0 / 3.0), 1e-12);
}

// With one hand the median walk stopped before any hand (half = 0), fitting
// r = 1 and dividing by ln 1 = 0. Every answer must be a finite number.
TEST(HandLengthTally, DegenerateTalliesGiveFiniteAnswers) {
  struct Case { const char* name; std::vector<int64_t> lengths; double percentile; double sevenOut; };
  // In the first two cases no hand outlasts the median, so the surviving share is 0. In the third
  // the median index is 1, which would make the root's degree 0. All three answer 2 throws with
  // rate 0.
  const Case cases[] = {
      {"one hand only", {7}, 2.0, 1.0},
      {"every hand the same length", {5, 5, 5, 5}, 2.0, 1.0},
      {"median below two throws", {1, 1, 1, 6, 6}, 2.0, 1.0},
      {"no hands", {}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    TallyPtr tally = MakeTally();
    for (const int64_t length : c.lengths) AddHandLength(*tally, length);
    for (const double p : {0.5, 0.05, 0.01}) {
      // Starting at -1 shows that the call sets the rate itself, even for an empty tally.
      double rate = -1.0;
      const double length = TallyPercentile(*tally, p, rate);
      EXPECT_TRUE(std::isfinite(length)) << c.name << " p=" << p;
      EXPECT_EQ(length, c.percentile) << c.name << " p=" << p;
      EXPECT_EQ(rate, 0.0) << c.name;
    }
    EXPECT_EQ(SevenOutRate(*tally), c.sevenOut) << c.name;
  }
}

} // namespace

}  // namespace tumblecore
