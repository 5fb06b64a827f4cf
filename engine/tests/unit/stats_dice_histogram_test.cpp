/*
 * Checks how throws are counted and logged. Single throws go into a plain histogram; a hand's
 * histogram holds the same counts and also a log of its throws, which grows on demand. Resetting a
 * hand zeroes the counts but keeps the log storage for the next hand, so the tests that log throws
 * release it themselves at the end.
 */
#include "stats/dice_histogram.h"

#include <gtest/gtest.h>

#include <cstring>

#include <numeric>

namespace tumblecore {

namespace {

TEST(DiceHistogram, RecordThrowCountsOutcomeSumAndTotal) {
  struct Case { int die1, die2, outcome, sumIndex; };
  // The outcome index is (die1 - 1) * 6 + die2 - 1, so the order of the dice matters: 6 and 1 give
  // 30, 1 and 6 give 5. Both share sum index 7 - 2 = 5.
  const Case cases[] = {{6, 6, 35, 10}, {1, 1, 0, 0}, {1, 6, 5, 5}, {6, 1, 30, 5}, {3, 4, 15, 5}};
  for (const Case& c : cases) {
    DiceHistogram histogram{};
    RecordThrow(histogram, c.die1, c.die2);
    EXPECT_EQ(histogram.byOutcome[c.outcome], 1) << c.die1 << "," << c.die2;
    EXPECT_EQ(histogram.bySum[c.sumIndex], 1) << c.die1 << "," << c.die2;
    EXPECT_EQ(histogram.total, 1);
    // Totals of 1 over the arrays show that no other cell was counted.
    EXPECT_EQ(std::accumulate(std::begin(histogram.byOutcome), std::end(histogram.byOutcome), int64_t{0}), 1);
    EXPECT_EQ(std::accumulate(std::begin(histogram.bySum), std::end(histogram.bySum), int64_t{0}), 1);
  }
}

TEST(DiceHistogram, LongHandGrowsTheRollLogTwiceAndKeepsTheOrder) {
  HandDiceHistogram hand{};
  for (int i = 0; i < 250; ++i) {
    const int die1 = i % 6 + 1;
    const int die2 = (i / 6) % 6 + 1;
    const ThrowRecord& logged = RecordLoggedThrow(hand, die1, die2);
    EXPECT_EQ(logged.sum, die1 + die2);
    EXPECT_EQ(logged.sumIndex, die1 + die2 - 2);
    // The 200th throw still fits the first storage; the 201st doubles it to 400.
    if (i == 199) {
      EXPECT_EQ(hand.rollLogCapacity, 200);
    }
  }
  EXPECT_EQ(hand.rollLogCapacity, 400);
  EXPECT_EQ(hand.counts.total, 250);
  // Entries written before the growth must have survived the move to the larger storage.
  for (int i = 0; i < 250; ++i) {
    ASSERT_EQ(hand.rollLog[i].die1, i % 6 + 1) << i;
    ASSERT_EQ(hand.rollLog[i].die2, (i / 6) % 6 + 1) << i;
  }
  ReleaseRollLog(hand);
  EXPECT_EQ(hand.rollLog, nullptr);
}

TEST(DiceHistogram, ResetKeepsTheLogStorageAndStartsAtTheFirstEntry) {
  HandDiceHistogram hand{};
  RecordLoggedThrow(hand, 2, 3);
  RecordLoggedThrow(hand, 4, 4);
  const ThrowRecord* storage = hand.rollLog;
  ResetHistogram(hand);
  EXPECT_EQ(hand.counts.total, 0);
  EXPECT_EQ(hand.counts.byOutcome[1 * 6 + 2], 0);
  EXPECT_EQ(hand.rollLog, storage);
  EXPECT_EQ(hand.rollLogCapacity, 200);
  // The next throw overwrites entry 0 instead of following the two old ones.
  RecordLoggedThrow(hand, 6, 5);
  EXPECT_EQ(hand.rollLog[0].die1, 6);
  EXPECT_EQ(hand.rollLog[0].die2, 5);
  EXPECT_EQ(hand.counts.total, 1);
  ReleaseRollLog(hand);
}

// Whatever the hand's length, every count is 0 afterwards, and the next
// hand counts from nothing.
TEST(DiceHistogram, ResetClearsEveryCountWhateverTheHandsLength) {
  for (const int length : {1, 3, 16, 17, 250}) {
    SCOPED_TRACE(length);
    HandDiceHistogram hand{};
    for (int i = 0; i < length; ++i) RecordLoggedThrow(hand, (i * 5) % 6 + 1, (i * 7 + 3) % 6 + 1);
    ResetHistogram(hand);
    const DiceHistogram cleared{};
    EXPECT_EQ(std::memcmp(&hand.counts, &cleared, sizeof cleared), 0);
    RecordLoggedThrow(hand, 1, 1);
    EXPECT_EQ(hand.counts.bySum[0], 1);
    EXPECT_EQ(hand.counts.byOutcome[0], 1);
    ReleaseRollLog(hand);
  }
}

} // namespace

}  // namespace tumblecore
