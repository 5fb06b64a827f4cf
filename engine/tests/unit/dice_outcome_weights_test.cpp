/*
 * Follows a shooter's Pro test values through to 36 outcome probabilities and 11 sums, then to the
 * expected return of one dice set, and last to a ranking of all 576 sets. Records are prepared in
 * two ways: with outputs filled in by hand, for functions that use them as they stand, or with raw
 * counts, for the exports that run the Pro test first. Sums and payoffs are both indexed by total
 * minus 2, so entry 5 belongs to 7. A dice set is numbered left x 24 + right, which is also the
 * order that settles ties in the ranking.
 */
#include "dice/dice_set_return.h"
#include "dice/outcome_weights.h"
#include "dice/pro_test.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tumblecore {

namespace {

// A record whose outputs are set directly, as RVSetProTest would leave them.
ProTestRecord Values(int32_t throws, double pro1, double pro2, double pro3, bool use1, bool use2, bool use3) {
  // The raw pass counts and use flags stay zero, so a function that ran the Pro test again would
  // replace these values.
  ProTestRecord record{};
  record.shooter_k_num_rolls = throws;
  record.pro1Value = pro1;
  record.pro2Value = pro2;
  record.pro3Value = pro3;
  record.effUsePro1 = use1;
  record.effUsePro2 = use2;
  record.effUsePro3 = use3;
  record.wholeValues = 1;
  return record;
}

// A cell is six times one face index plus the other, both counted from 0, hence the 2 added at the
// end: cell 9 is faces 2 and 4, total 6.
int SumOf(int cell) { return cell / 6 + cell % 6 + 2; }

// A shooter whose values are exactly a random shooter's (4/9 on axis, a
// quarter of those doubles, a quarter sevens) throws fair dice, whichever
// tests are used and whichever dice set he sets.
TEST(OutcomeWeights, RandomValuesGiveOneThirtySixthEverywhere) {
  // Each bit of the mask switches one test on, giving all eight combinations. With 900 throws
  // every class comes to 1/36: 100 / (4 x 900) for pairs and for sevens, 200 / (8 x 900) for the
  // other ring cells, 500 / (20 x 900) off axis.
  for (int mask = 0; mask < 8; ++mask) {
    const ProTestRecord record = Values(900, 400, 100, 100, mask & 1, mask & 2, mask & 4);
    for (int32_t set = 0; set < 576; ++set) {
      double outcome[36];
      double sums[11];
      ASSERT_TRUE(DiceProbabilities(record, DiceSet{set / 24, set % 24}, outcome, sums)) << mask << " " << set;
      for (int cell = 0; cell < 36; ++cell) {
        // Compared exactly, so the weights must divide to the very double that 1.0 / 36.0 gives.
        // The sums below get a small tolerance because adding cells may round.
        ASSERT_EQ(outcome[cell], 1.0 / 36.0) << "mask " << mask << " set " << set << " cell " << cell;
      }
      for (int total = 2; total <= 12; ++total) {
        // Counts the cells for a total: 6 for 7, falling by one per step to 1 for 2 and 12.
        const int ways = 6 - std::abs(total - 7);
        EXPECT_DOUBLE_EQ(sums[total - 2], ways / 36.0);
      }
    }
  }
}

// The 70 passes would favour the ring, but no use flag is set, so the count must have no effect.
TEST(OutcomeWeights, RecordWithoutTestsThrowsFairDiceThroughTheExport) {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 100;
  record.shooter_k1_pass = 70;
  for (int32_t set = 0; set < 576; ++set) {
    const DiceSet diceSet{set / 24, set % 24};
    double outcome[36];
    double sums[11];
    ASSERT_EQ(RVGetDiceProbs(&record, &diceSet, outcome, sums), 1);
    for (double p : outcome) ASSERT_EQ(p, 1.0 / 36.0);
  }
}

TEST(OutcomeWeights, Pro1OnlySpreadsOnAxisThrowsOverTheRing) {
  const ProTestRecord record = Values(100, 60, 0, 0, true, false, false);
  const DiceSet hardway{4, 4};  // ring 2, 4, 5, 3 on both dice
  OutcomeWeightTable table;
  EXPECT_EQ(BuildOutcomeWeights(record, hardway, table), 1280.0 * 100);
  double outcome[36];
  double sums[11];
  ASSERT_TRUE(DiceProbabilities(record, hardway, outcome, sums));
  const int ring[] = {2, 3, 4, 5};
  for (int first = 1; first <= 6; ++first) {
    for (int second = 1; second <= 6; ++second) {
      // Both dice must show a ring face, which makes 4 x 4 = 16 cells. They share 60 of 100
      // throws, 0.0375 each; the other 20 cells share 40, 0.02 each.
      const bool onAxis = std::count(ring, ring + 4, first) && std::count(ring, ring + 4, second);
      EXPECT_DOUBLE_EQ(outcome[OutcomeIndex(first, second)], onAxis ? 0.0375 : 0.02) << first << second;
    }
  }
}

struct ClassCase {
  DiceSet diceSet;
  bool pairCellsAreDoubles;  // else the pair cells total 7
};

// Pair cells (both dice turned alike) carry Pro 2, seven cells (half a turn
// apart) Pro 3, whatever faces those cells show.
TEST(OutcomeWeights, PairAndSevenCellsFollowTheDiceSet) {
  const ProTestRecord record = Values(100, 60, 20, 5, true, true, true);
  // The four classes come to 0.05, 0.0125, 0.04375 and 0.02. They have to stay distinct, since the
  // loop below recognises a cell's class by its probability alone.
  const double pair = 20.0 / (4 * 100);
  const double seven = 5.0 / (4 * 100);
  const double otherRing = (60.0 - 20 - 5) / (8 * 100);
  const double offAxis = (100.0 - 60) / (20 * 100);
  // Equal orientations turn up equal faces. Orientations 14 and 10 have rings 4, 2, 3, 5 and 3, 5,
  // 4, 2, so faces in step total 7 and faces half a turn apart are doubles.
  const ClassCase cases[] = {{{4, 4}, true}, {{14, 10}, false}};
  for (const ClassCase& c : cases) {
    double outcome[36];
    double sums[11];
    ASSERT_TRUE(DiceProbabilities(record, c.diceSet, outcome, sums));
    int pairs = 0, sevens = 0, ring = 0, off = 0;
    for (int cell = 0; cell < 36; ++cell) {
      const bool isDouble = cell / 6 == cell % 6;
      const bool isSeven = SumOf(cell) == 7;
      if (std::abs(outcome[cell] - pair) < 1e-15) {
        ++pairs;
        EXPECT_TRUE(c.pairCellsAreDoubles ? isDouble : isSeven) << cell;
      } else if (std::abs(outcome[cell] - seven) < 1e-15) {
        ++sevens;
        EXPECT_TRUE(c.pairCellsAreDoubles ? isSeven : isDouble) << cell;
      } else if (std::abs(outcome[cell] - otherRing) < 1e-15) {
        ++ring;
      } else {
        EXPECT_NEAR(outcome[cell], offAxis, 1e-15) << cell;
        ++off;
      }
    }
    // The counts catch a class that never appeared, which the checks inside the loop would pass
    // over. Together they make up the 36 cells.
    EXPECT_EQ(pairs, 4);
    EXPECT_EQ(sevens, 4);
    EXPECT_EQ(ring, 8);
    EXPECT_EQ(off, 20);
  }
}

TEST(OutcomeWeights, InvalidDiceSetsAreRefused) {
  ProTestRecord record = Values(100, 60, 0, 0, true, false, false);
  double outcome[36];
  double sums[11];
  // One bad die is enough to refuse the set, as the first two cases show.
  for (const DiceSet& set : {DiceSet{-1, 0}, DiceSet{0, 24}, DiceSet{100, 100}}) {
    EXPECT_FALSE(DiceProbabilities(record, set, outcome, sums));
    EXPECT_EQ(RVGetDiceProbs(&record, &set, outcome, sums), 0);
    const int32_t payoff[11] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    double value = 0.0;
    // The export returns the caller's own pointer even when it refuses, so a refusal shows only in
    // the stored -9999.
    EXPECT_EQ(RVGetDiceSetReturn(&record, payoff, &set, &value), &value);
    EXPECT_EQ(value, -9999.0);
  }
}

TEST(DiceSetReturn, ExpectationOfDecidingThrowsInPayoffUnits) {
  ProTestRecord record = Values(100, 60, 0, 0, true, false, false);
  const DiceSet hardway{4, 4};
  double outcome[36];
  double sums[11];
  ASSERT_TRUE(DiceProbabilities(record, hardway, outcome, sums));
  // Sevens win 2, craps 2 and 12 lose 4: unit 2.
  const int32_t payoff[11] = {-4, 0, 0, 0, 0, 2, 0, 0, 0, 0, -4};
  // Throws that pay nothing are left out of the average. Here 2 and 12 have 0.02 each and 7 has
  // 0.19, so the return is 0.22 / 0.23, about 0.957.
  const double deciding = sums[0] + sums[5] + sums[10];
  const double expected = (-4 * sums[0] + 2 * sums[5] - 4 * sums[10]) / deciding;
  EXPECT_DOUBLE_EQ(ExpectedDiceSetReturn(hardway, payoff, record), expected);

  const ProTestRecord before = record;
  double value = 0.0;
  RVGetDiceSetReturn(&record, payoff, &hardway, &value);
  // The export divides by the payoff unit, while ExpectedDiceSetReturn keeps the payoffs' own
  // scale.
  EXPECT_DOUBLE_EQ(value, expected / 2);
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);  // outputs used as they stand

  const int32_t nothing[11] = {};
  // With no deciding throw the average would be 0 / 0; the answer is 0, and the unit falls back to
  // 1 so that dividing by it stays defined.
  EXPECT_EQ(ExpectedDiceSetReturn(hardway, nothing, record), 0.0);
  EXPECT_EQ(PayoffUnit(nothing), 1.0);
  const int32_t mixed[11] = {0, -3, 5, 0, 0, 0, 0, 0, 0, 0, 0};
  // The sign is ignored: a loss of 3 and a win of 5 give the smaller size, 3.
  EXPECT_EQ(PayoffUnit(mixed), 3.0);
}

// Only raw counts are set, so a Pro 1 value of 60 afterwards shows that the export filled in the
// outputs itself. The confidence is 0, which leaves the count unadjusted.
TEST(DiceSetReturn, DiceProbsExportRunsTheProTestFirst) {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 100;
  record.shooter_k1_pass = 60;
  record.shooter_use_k1 = 1;
  const DiceSet hardway{4, 4};
  double outcome[36];
  double sums[11];
  ASSERT_EQ(RVGetDiceProbs(&record, &hardway, outcome, sums), 1);
  EXPECT_EQ(record.pro1Value, 60.0);
  EXPECT_EQ(record.effUsePro1, 1);
  EXPECT_DOUBLE_EQ(outcome[OutcomeIndex(2, 2)], 0.0375);
}

// Better than random on all three tests: 120 of 200 on axis against 4/9, then 40 doubles and 15
// sevens of those 120 against a quarter each. The cell classes therefore differ and dice sets can
// be told apart.
ProTestRecord PassingShooter() {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 200;
  record.shooter_k1_pass = 120;
  record.shooter_k2_pass = 40;
  record.shooter_k3_fail = 15;
  record.shooter_use_k1 = record.shooter_use_k2 = record.shooter_use_k3 = 1;
  return record;
}

// Every set returns 0, so the whole list is one tie and must come out in numbering order.
TEST(OptimalDiceSet, ZeroPayoffKeepsGenerationOrder) {
  ProTestRecord record = PassingShooter();
  const int32_t nothing[11] = {};
  std::vector<RankedDiceSet> ranked(576);
  ASSERT_EQ(RVGetOptimalDiceSet(&record, nothing, ranked.data(), 576), 1);
  for (int i = 0; i < 576; ++i) {
    EXPECT_EQ(ranked[i].left, i / 24);
    EXPECT_EQ(ranked[i].right, i % 24);
  }
}

TEST(OptimalDiceSet, BestFirstWithEarlierPairsWinningTies) {
  ProTestRecord record = PassingShooter();
  // Totals 7 and 11 win 1; 2, 3 and 12 lose 1. The unit is 1, so returns can be compared below
  // without dividing.
  const int32_t comeOut[11] = {-1, -1, 0, 0, 0, 1, 0, 0, 0, 1, -1};
  std::vector<RankedDiceSet> all(576);
  ASSERT_EQ(RVGetOptimalDiceSet(&record, comeOut, all.data(), 576), 1);

  // Every pair once, values as the rounded returns, best first, ties in
  // generation order.
  std::vector<bool> seen(576);
  for (int i = 0; i < 576; ++i) {
    const RankedDiceSet& entry = all[i];
    const int index = entry.left * 24 + entry.right;
    EXPECT_FALSE(seen[index]);
    seen[index] = true;
    // Worked out after the ranking call, which fills the outputs that this record started without.
    const double v = ExpectedDiceSetReturn(DiceSet{entry.left, entry.right}, comeOut, record);
    // Taking the ceiling after adding a half moves values upward: 0.25 becomes 2500000.5, then
    // 2500001, so 0.2500001. Ties are judged on these rounded values, so returns that differ by
    // less than a step can count as equal.
    EXPECT_DOUBLE_EQ(entry.value, std::ceil(v * 10000000.0 + 0.5) * 0.0000001);
    if (i > 0) {
      const RankedDiceSet& before = all[i - 1];
      EXPECT_GE(before.value, entry.value);
      if (before.value == entry.value) {
        EXPECT_LT(before.left * 24 + before.right, index);
      }
    }
  }
  // Rules out a list of equal values, which would pass the ordering checks without testing the
  // sort.
  EXPECT_GT(all.front().value, all.back().value);

  // A shorter request must give the start of the full ranking, with ties settled the same way.
  RankedDiceSet best[1];
  ASSERT_EQ(RVGetOptimalDiceSet(&record, comeOut, best, 1), 1);
  EXPECT_EQ(best[0].left, all[0].left);
  EXPECT_EQ(best[0].right, all[0].right);
  EXPECT_EQ(best[0].value, all[0].value);

  std::vector<RankedDiceSet> top(10);
  ASSERT_EQ(RVGetOptimalDiceSet(&record, comeOut, top.data(), 10), 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(top[i].left, all[i].left);
    EXPECT_EQ(top[i].right, all[i].right);
  }
}

TEST(OptimalDiceSet, RefusalsWriteNothing) {
  const int32_t comeOut[11] = {-1, -1, 0, 0, 0, 1, 0, 0, 0, 1, -1};
  // -7 is neither an orientation nor a value expected here, so a write to either entry would show.
  RankedDiceSet untouched{-7, -7, -7.0};
  RankedDiceSet out[2] = {untouched, untouched};

  ProTestRecord noTests = PassingShooter();
  // Ranking needs at least one test in use, unlike RVGetDiceProbs, which accepts such a record and
  // answers with fair dice.
  noTests.shooter_use_k1 = noTests.shooter_use_k2 = noTests.shooter_use_k3 = 0;
  EXPECT_EQ(RVGetOptimalDiceSet(&noTests, comeOut, out, 2), 0);

  ProTestRecord record = PassingShooter();
  EXPECT_EQ(RVGetOptimalDiceSet(&record, comeOut, out, 0), 0);
  EXPECT_EQ(RVGetOptimalDiceSet(&record, comeOut, out, -5), 0);
  EXPECT_EQ(RVGetOptimalDiceSet(nullptr, comeOut, out, 2), 0);
  for (const RankedDiceSet& entry : out) {
    EXPECT_EQ(entry.left, -7);
    EXPECT_EQ(entry.value, -7.0);
  }
}

}  // namespace

}  // namespace tumblecore
