/*
 * Takes bets down, looks them up, changes their flags and tips, then checks what the book, the
 * errors and the statistics hold. The tests go through the RV calls on the fixture's simulation,
 * which is new for each test, so ids count from 1 and indexes follow the order of the Place calls.
 * The last test needs no simulation and compares the word given for each bet type.
 */
#include "bets_placement_fixture.h"

#include <climits>
#include <iterator>

namespace tumblecore {

namespace {

using Texts = std::vector<std::string>;

TEST_F(BetPlacementTest, TakeDownRefusalsAndReorder) {
  const uint32_t pass = Place(BET_PASS, 30);
  const uint32_t field = Place(BET_FIELD, 31);
  const uint32_t place = Place(BET_PLACE, 32, 6);
  const uint32_t hard = Place(BET_HARDWAY, 33, 8);

  EXPECT_EQ(RVTakeDownBet(&sim_, 4711), 0);
  EXPECT_EQ(RVTakeDownBet(&sim_, pass), 0);
  EXPECT_EQ(Errors(), (Texts{"ERROR: bet id 4711 cannot be found to take down",
                             "ERROR: bet id 1 (pass type) cannot be take down"}));
  EXPECT_EQ(sim_.playerBook.Count(), 4u);

  // The middle bet: the former last bet takes its index.
  EXPECT_EQ(RVTakeDownBet(&sim_, field), 1);
  ASSERT_EQ(sim_.playerBook.Count(), 3u);
  // Removal fills the gap with the last bet instead of shifting: pass, field, place, hardway
  // becomes pass, hardway, place. An index held across a take-down may therefore name another bet,
  // while an id still finds its own.
  EXPECT_EQ(RVGetBetByIdx(&sim_, 1)->betId, hard);
  int32_t index = -1;
  EXPECT_EQ(RVGetBetByID(&sim_, hard, &index)->betType, BET_HARDWAY);
  EXPECT_EQ(index, 1);
  // The last bet: the others keep their places.
  EXPECT_EQ(RVTakeDownBet(&sim_, place), 1);
  ASSERT_EQ(sim_.playerBook.Count(), 2u);
  EXPECT_EQ(RVGetBetByIdx(&sim_, 0)->betId, pass);
  EXPECT_EQ(RVGetBetByIdx(&sim_, 1)->betId, hard);
  EXPECT_EQ(RVGetBetByID(&sim_, place, nullptr), nullptr);
}

TEST_F(BetPlacementTest, TakeDownGivesTheStakeBack) {
  const uint32_t id = Place(BET_PLACE, 60, 8);
  EXPECT_EQ(RVTakeDownBet(&sim_, id), 1);
  // Placing books -60 and taking down books +60, so two entries cancel out.
  EXPECT_EQ(sim_.setup.stakeStats.count, 2);
  EXPECT_EQ(sim_.setup.stakeStats.sum, 0.0);
  EXPECT_EQ(sim_.setup.betStats.count, 0); // no betting event
}

// A negative index read before the start of the book.
TEST_F(BetPlacementTest, LookupByIndexOutsideTheBookIsNull) {
  Place(BET_FIELD, 30);
  // With one bet in the book only index 0 is valid; 1 is the first index past the end.
  for (const int32_t index : {-1, -2, INT32_MIN, 1, 2, INT32_MAX}) {
    EXPECT_EQ(RVGetBetByIdx(&sim_, index), nullptr) << index;
  }
  EXPECT_NE(RVGetBetByIdx(&sim_, 0), nullptr);
}

TEST_F(BetPlacementTest, LookupOfAnUnknownIdLeavesTheOutIndex) {
  int32_t index = 55;
  EXPECT_EQ(RVGetBetByID(&sim_, 3, &index), nullptr);
  // The out index is written only on a hit, so a caller must test the returned pointer and not the
  // index.
  EXPECT_EQ(index, 55);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, WorkingAndLeaveUpFlags) {
  const uint32_t id = Place(BET_PLACE, 30, 5);
  EXPECT_EQ(RVGetBetWorking(&sim_, id), 0);
  // The working flag is reduced to 0 or 1, so 5 reads back as 1, unlike the leave-up flag below.
  EXPECT_EQ(RVSetBetWorking(&sim_, id, 5), 1);
  EXPECT_EQ(sim_.playerBook.FindById(id)->working, 1);
  EXPECT_EQ(RVGetBetWorking(&sim_, id), 1);
  EXPECT_EQ(RVSetBetWorking(&sim_, id, 0), 1);
  EXPECT_EQ(RVGetBetWorking(&sim_, id), 0);

  RVSetLeaveBetUp(&sim_, id, 7); // stored unchanged
  EXPECT_EQ(RVGetLeaveBetUp(&sim_, id), 7);
  RVSetLeaveBetUp(&sim_, id, 0);
  EXPECT_EQ(RVGetLeaveBetUp(&sim_, id), 0);

  // Unknown ids.
  EXPECT_EQ(RVSetBetWorking(&sim_, 99, 1), 0);
  EXPECT_EQ(RVGetBetWorking(&sim_, 99), 0);
  RVSetLeaveBetUp(&sim_, 99, 0);
  // The two getters differ for an unknown id: working answers 0, leave-up answers 1, even right
  // after an attempt to set it to 0.
  EXPECT_EQ(RVGetLeaveBetUp(&sim_, 99), 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, TipIsOneBettingEventOfMinusTheTip) {
  RVMakeTip(&sim_, 5);
  EXPECT_EQ(sim_.setup.betStats.count, 1);
  EXPECT_EQ(sim_.setup.betStats.sum, -5.0);
  sim_.betsToPlayer = 0; // the shooter's own system tips nothing of the player's
  RVMakeTip(&sim_, 5);
  EXPECT_EQ(sim_.setup.betStats.count, 1);
  sim_.betsToPlayer = 1;
  RVMakeTip(&sim_, INT32_MIN); // negated in doubles, no 32-bit overflow
  // Minus INT32_MIN is 2147483648, one more than an int32_t can hold.
  EXPECT_EQ(sim_.setup.betStats.maximum, 2147483648.0);
}

TEST(BetTypeWords, EveryTypeHasItsWord) {
  const char* const words[] = {"pass",      "don't pass", "odds",    "lay odds", "come",     "don't come",
                               "place",     "buy",        "lay",     "field",    "big 6 or 8", "hardway",
                               "any seven", "any craps",  "craps 2", "craps 3",  "craps 12", "yo 11", "hop"};
  // The words are indexed by type value, so a type added without its word stops the build here.
  static_assert(std::size(words) == BET_TYPE_COUNT);
  for (int32_t type = 0; type < BET_TYPE_COUNT; ++type) EXPECT_STREQ(RVGetBetTypeStr(type), words[type]) << type;
  for (const int32_t type : {-1, int32_t{BET_TYPE_COUNT}, 1000}) EXPECT_STREQ(RVGetBetTypeStr(type), "unknown") << type;
}

} // namespace

}  // namespace tumblecore
