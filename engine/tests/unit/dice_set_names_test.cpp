/*
 * Checks the names given to pairs of die orientations and the test for two pairs being the same
 * setting. Known pairs are looked up first, then all 576 ordered pairs are counted by name, so a
 * name that spreads to too many or too few pairs shows in the totals. The sameness test is tried
 * with the dice swapped, both rolled and both turned upside down, and must not depend on the order
 * of its arguments. Orientations outside 0 to 23 and null pointers get no name and match nothing.
 */
#include "dice/dice_set_names.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tumblecore {

namespace {

struct NamedCase {
  DiceSet diceSet;
  const char* name;  // null: no name
};

TEST(DiceSetNames, KnownSetsAndTheirVariants) {
  const NamedCase cases[] = {
      {{14, 0}, "5/9"},       {{0, 14}, "5/9"},     {{12, 12}, "hardway"}, {{4, 4}, "hardway"},
      {{10, 14}, "all sevens"}, {{10, 11}, "3V"},   {{6, 7}, "2V-A"},      {{4, 7}, "2V-B"},
      {{22, 23}, "6 T-A"},    {{17, 9}, "6 T-B"},   {{21, 21}, "straight 6"},
      {{22, 2}, "don't 68"},  {{3, 21}, "don't 59"}, {{0, 0}, nullptr},
  };
  for (const NamedCase& named : cases) {
    SCOPED_TRACE(std::to_string(named.diceSet.left) + ", " + std::to_string(named.diceSet.right));
    const char* name = RVGetDiceSetName(&named.diceSet);
    if (named.name) {
      EXPECT_STREQ(name, named.name);
    } else {
      EXPECT_EQ(name, nullptr);
    }
  }
}

TEST(DiceSetNames, CountsOfNamedOrderedPairs) {
  std::map<std::string, int> counts;
  int named = 0;
  for (int32_t left = 0; left < 24; ++left) {
    for (int32_t right = 0; right < 24; ++right) {
      const DiceSet set{left, right};
      if (const char* name = RVGetDiceSetName(&set)) {
        ++counts[name];
        ++named;
      }
    }
  }
  // Five names cover 8 ordered pairs each and six cover 16: 5 x 8 + 6 x 16 = 136. The other 440
  // pairs have no name.
  EXPECT_EQ(named, 136);
  const std::map<std::string, int> expected{
      {"hardway", 8},  {"all sevens", 8}, {"straight 6", 8}, {"don't 68", 8}, {"don't 59", 8}, {"3V", 16},
      {"2V-A", 16},    {"2V-B", 16},      {"6 T-A", 16},     {"6 T-B", 16},   {"5/9", 16}};
  EXPECT_EQ(counts, expected);
}

TEST(DiceSetNames, SameSettingIsAnEquivalence) {
  for (int32_t a = 0; a < 576; ++a) {
    // The counter packs a pair as left x 24 + right, so 100 stands for {4, 4}.
    const DiceSet setA{a / 24, a % 24};
    EXPECT_EQ(RVSameDiceSet(&setA, &setA), 1);
    const DiceSet swapped{setA.right, setA.left};
    EXPECT_EQ(RVSameDiceSet(&setA, &swapped), 1);
    const DiceSet rolled{RVRotateDieSetFront(setA.left, 1), RVRotateDieSetFront(setA.right, 1)};
    EXPECT_EQ(RVSameDiceSet(&setA, &rolled), 1);
    const DiceSet upsideDown{RVRotateDieSetSide(setA.left, 2), RVRotateDieSetSide(setA.right, 2)};
    EXPECT_EQ(RVSameDiceSet(&setA, &upsideDown), 1);
    // The step of 7 keeps this to 83 second sets for each first one.
    for (int32_t b = 0; b < 576; b += 7) {
      const DiceSet setB{b / 24, b % 24};
      EXPECT_EQ(RVSameDiceSet(&setA, &setB), RVSameDiceSet(&setB, &setA));
    }
  }
  // Turning only one die changes the setting.
  const DiceSet hardway{4, 4};
  const DiceSet oneDieTurned{4, RVRotateDieSetFront(4, 1)};
  EXPECT_EQ(RVSameDiceSet(&hardway, &oneDieTurned), 0);
}

TEST(DiceSetNames, SetsOutsideTheTableAreRefused) {
  const DiceSet valid{4, 4};
  const DiceSet outside[] = {{-1, 4}, {4, 24}, {24, 24}, {INT32_MIN, 0}};
  for (const DiceSet& set : outside) {
    EXPECT_EQ(RVSameDiceSet(&set, &valid), 0);
    EXPECT_EQ(RVSameDiceSet(&valid, &set), 0);
    // A set outside the table does not even match itself, so sameness is an equivalence only
    // within the table.
    EXPECT_EQ(RVSameDiceSet(&set, &set), 0);
    EXPECT_EQ(RVGetDiceSetName(&set), nullptr);
  }
  EXPECT_EQ(RVGetDiceSetName(nullptr), nullptr);
  EXPECT_EQ(RVSameDiceSet(nullptr, &valid), 0);
}

}  // namespace

}  // namespace tumblecore
