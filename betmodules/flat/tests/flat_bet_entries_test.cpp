// The module's entries as the host and the engine call them.
#include "flat_bet.h"

#include <module_support/module_entries.h>
#include <test_support/module_record_expectations.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace pondrel {

namespace {

// Calls the exported entries directly, with records and contexts built by hand, and checks their
// answers, what they write and the errors they report. The fixture creates a fresh system through
// RVBetSystemInstNew and releases it through RVBetSystemInstDel, so its tests may change settings
// freely. Tests that need an engine make their own CrapsSim, read its errors by index, where null
// means there is none, and delete it at the end.
TEST(FlatModuleInitTest, OtherInterfaceVersionsAreRefusedAndTheRecordIsUntouched) {
  ExpectOtherInterfaceVersionsRefused(RVBetSystemInit);
}

TEST(FlatModuleInitTest, VersionTwoFillsTheWholeRecord) {
  // Zeroed first, so an entry that the init call forgot would stay null instead of holding a stray
  // value.
  BetModule record{};
  ASSERT_EQ(RVBetSystemInit(RV_INTERFACE_VERSION, &record), RV_BET_MODULE_ACCEPTED);
  EXPECT_STREQ(record.name, "Flat Betting Module");
  ExpectRecordHoldsTheEntries(record);
  EXPECT_EQ(record.BetResolved, &RVBetSystemBetResolved);
}

// Compared character for character, and its size is the length the entry must answer, so a change
// to the module's text has to be made here too.
const std::string kDescription =
    "This is basic betting module for testing individual craps bets with flat betting. It allows for specific "
    "dice sets, based on the state of the game (come out rolls, or points), or a single dice set for all "
    "throws. Odds bets can be set as well.";

TEST(FlatModuleInfoTest, ASmallBufferGetsATruncatedTextAndTheFullLength) {
  ExpectASmallBufferGetsATruncatedText(RVBetSystemInfo, kDescription);
}

// The host's loop: start with 1000 characters, grow by 1000 while the answer
// is not smaller than the buffer.
TEST(FlatModuleInfoTest, TheHostsGrowingBufferGetsTheWholeText) {
  std::string buffer(1000, '\0');
  // The answer is the text's length without the closing null. An answer equal to the buffer size
  // still means too small, because a text of 1000 characters needs 1001. This description is
  // shorter than 1000, so the first call is enough and the loop body does not run.
  while (RVBetSystemInfo(buffer.data(), static_cast<int32_t>(buffer.size())) >= static_cast<int32_t>(buffer.size())) {
    buffer.assign(buffer.size() + 1000, '\0');
  }
  // Going through c_str() cuts the string at the first null, which drops the unused rest of the
  // buffer.
  EXPECT_EQ(std::string(buffer.c_str()), kDescription);
}

// With size 0 there is no room even for a closing null, so nothing may be written, yet the full
// length is still answered.
TEST(FlatModuleInfoTest, AnEmptyBufferIsLeftAlone) {
  char unused = 'x';
  EXPECT_EQ(RVBetSystemInfo(&unused, 0), static_cast<int32_t>(kDescription.size()));
  EXPECT_EQ(unused, 'x');
}

class FlatSystemTest : public ::testing::Test {
 protected:
  // A failed assertion in SetUp keeps the test body from running, so bet() is not used on a
  // missing instance.
  void SetUp() override { ASSERT_EQ(RVBetSystemInstNew(&system_), 1); }
  void TearDown() override { RVBetSystemInstDel(&system_); }
  // The instance pointer has no type of its own, so the cast is right only for systems made by
  // this module. The reference ends with the instance in TearDown.
  RVFlatBet& bet() { return *static_cast<RVFlatBet*>(system_.instance); }

  BetSystem system_{};
};

TEST_F(FlatSystemTest, ANewSystemHasTheDefaults) {
  ASSERT_NE(system_.instance, nullptr);
  EXPECT_EQ(bet().bet_type, BET_PASS);
  // -1 asks for the table minimum and is not an amount.
  EXPECT_EQ(bet().bet_amount, -1);
  EXPECT_EQ(bet().bet_odds, RV_ODDS_MAX);
  EXPECT_EQ(bet().point, 6);
  // Phases 0 to 4 with two sides each cover all ten orientation fields.
  for (int phase = 0; phase <= 4; ++phase) {
    EXPECT_EQ(bet().DiceSetSlot(phase, true), 0);
    EXPECT_EQ(bet().DiceSetSlot(phase, false), 0);
  }
  EXPECT_FALSE(bet().use_single_set);
  EXPECT_FALSE(bet().working_on_come_out);
  EXPECT_FALSE(bet().bet_always);
  EXPECT_EQ(bet().srr_come_out, SRR_ROLL_MINIMUM);
  EXPECT_EQ(bet().srr_point, SRR_ROLL_MAXIMUM);
  // -1 means no limit; 0 would be a limit of its own.
  EXPECT_EQ(bet().max_bets, -1);
  EXPECT_EQ(bet().openBets, 0);
  EXPECT_EQ(bet().die_1, 4);
  EXPECT_EQ(bet().die_2, 5);
}

TEST_F(FlatSystemTest, SetsSwitchesToDiceSetsByTableState) {
  // Starts from the single set, so the switch made by the call can be seen; false is already the
  // default.
  bet().use_single_set = true;
  bet().single_left = 9;
  // The arguments go left then right for the come-out, 4/10, 5/9 and 6/8. Different values make a
  // swapped pair show up in the comparison.
  ASSERT_EQ(RVBetSystemSets(&system_, 1, 2, 3, 4, 5, 6, 7, 8), 1);
  EXPECT_FALSE(bet().use_single_set);
  EXPECT_EQ(bet().single_left, 9) << "the single set is kept";
  const DieOrientation expected[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const DieOrientation actual[8] = {bet().come_out_left,  bet().come_out_right, bet().point_410_left,
                                    bet().point_410_right, bet().point_59_left,  bet().point_59_right,
                                    bet().point_68_left,   bet().point_68_right};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(actual[i], expected[i]) << "orientation " << i;
}

// Compares addresses, not values: in a new system every orientation is 0, so a wrong slot would
// look equal. The last row, phase 7, fixes that a phase past 4 gives the 6/8 pair.
TEST_F(FlatSystemTest, DiceSetSlotNamesEachPhasesFields) {
  struct Slot {
    int phase;
    DieOrientation RVFlatBet::*left;
    DieOrientation RVFlatBet::*right;
  };
  const Slot slots[] = {
      {0, &RVFlatBet::single_left, &RVFlatBet::single_right},
      {1, &RVFlatBet::come_out_left, &RVFlatBet::come_out_right},
      {2, &RVFlatBet::point_410_left, &RVFlatBet::point_410_right},
      {3, &RVFlatBet::point_59_left, &RVFlatBet::point_59_right},
      {4, &RVFlatBet::point_68_left, &RVFlatBet::point_68_right},
      {7, &RVFlatBet::point_68_left, &RVFlatBet::point_68_right},
  };
  for (const Slot& slot : slots) {
    EXPECT_EQ(&bet().DiceSetSlot(slot.phase, true), &(bet().*slot.left)) << "phase " << slot.phase;
    EXPECT_EQ(&bet().DiceSetSlot(slot.phase, false), &(bet().*slot.right)) << "phase " << slot.phase;
  }
}

TEST_F(FlatSystemTest, EditOfASystemWithoutSettingsIsNeverConfirmed) {
  BetSystem empty{};
  // The call must return without creating an instance to edit.
  EXPECT_EQ(RVBetSystemInstEdit(0, &empty, nullptr), 1);
  EXPECT_EQ(empty.instance, nullptr);
}

TEST_F(FlatSystemTest, RunEntries) {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  ASSERT_NE(sim, nullptr);
  // Stale values, 77 and 5, so that the resets to 0 at the start of a run are real changes.
  system_.runHandle = 77;
  bet().openBets = 5;
  EXPECT_EQ(RVBetSystemStartSim(&system_, sim), 1);
  EXPECT_EQ(system_.runHandle, 0);
  EXPECT_EQ(bet().openBets, 0);
  // Unlike its neighbours this entry answers 0, and that is no failure: no error has been reported
  // when the engine's list is read at the end.
  EXPECT_EQ(RVBetSystemStartWalkup(&system_, sim), 0);
  EXPECT_EQ(RVBetSystemEndWalkup(&system_, 0, sim), 1);
  EXPECT_EQ(RVBetSystemEndSim(&system_, sim), 1);
  EXPECT_EQ(RVGetError(sim, 0), nullptr);
  RVDeleteCrapsSim(sim);
}

TEST_F(FlatSystemTest, BetResolvedCountsDownAndReportsACountBelowZero) {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  ASSERT_NE(sim, nullptr);
  BetContext context{};
  context.system = &system_;
  context.sim = sim;
  bet().openBets = 1;
  RVBetSystemBetResolved(&context);
  EXPECT_EQ(bet().openBets, 0);
  EXPECT_EQ(RVGetError(sim, 0), nullptr);

  // The second call has no open bet to settle. It must report an error and leave the count at 0
  // instead of -1.
  RVBetSystemBetResolved(&context);
  ASSERT_NE(RVGetError(sim, 0), nullptr);
  EXPECT_THAT(RVGetError(sim, 0), ::testing::EndsWith("internal flat bet error: invalid open bets"));
  EXPECT_EQ(bet().openBets, 0) << "the count stays usable";
  RVDeleteCrapsSim(sim);
}

// A point roll whose point has no dice set: the call says so, leaves the
// dice it was given and still answers the roll type; a single set needs no
// point and serves it.
TEST_F(FlatSystemTest, APointWithoutADiceSetIsReportedAndLeavesTheDice) {
  // A mark for the 6/8 pair: if an unknown point fell through to it, the left die would become 11
  // instead of staying 9.
  bet().point_68_left = 11;
  bet().single_left = 20;
  bet().single_right = 21;
  // None of these can be a craps point, although 2 is accepted as the system's own number, whose
  // range is 2 to 12.
  for (const int32_t point : {7, -1, 13, 2}) {
    for (const bool singleSet : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "point " << point << " single set " << singleSet);
      // A new engine for each combination, so the error of the one before cannot be taken for this
      // one's.
      CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
      ASSERT_NE(sim, nullptr);
      bet().use_single_set = singleSet;
      GameState state{0, point};
      BetContext context{};
      context.system = &system_;
      context.sim = sim;
      context.gameState = &state;
      // Stand for the dice already in the context. They must survive when no set applies and give
      // way to 20 and 21 when the single set is used.
      context.leftDie = 9;
      context.rightDie = 10;
      // The answer is 1 even when the point is reported, so a caller learns of the problem from
      // the error list and not from this value.
      EXPECT_EQ(RVBetSystemInstBet(&context), 1);
      EXPECT_EQ(context.srrRollType, SRR_ROLL_MAXIMUM);
      EXPECT_EQ(context.leftDie, singleSet ? 20 : 9);
      EXPECT_EQ(context.rightDie, singleSet ? 21 : 10);
      if (singleSet) {
        EXPECT_EQ(RVGetError(sim, 0), nullptr);
      } else {
        ASSERT_NE(RVGetError(sim, 0), nullptr);
        EXPECT_THAT(RVGetError(sim, 0), ::testing::EndsWith("flat bet error: Invalid point - " + std::to_string(point)));
        EXPECT_EQ(RVGetError(sim, 1), nullptr) << "one error, and no bet tried";
      }
      RVDeleteCrapsSim(sim);
    }
  }
}

TEST(FlatSystemWithoutInstanceTest, EntriesRefuseInsteadOfCrashing) {
  BetSystem empty{};
  std::strcpy(empty.name, "broken");
  // The writer accepts every line, so the 0 can come only from the missing instance, not from a
  // failed write.
  EXPECT_EQ(RVBetSystemInstSave(&empty, nullptr, [](void*, const char*) { return 1; }), 0);
  EXPECT_EQ(RVBetSystemSets(&empty, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  // Deleting a system without an instance succeeds.
  EXPECT_EQ(RVBetSystemInstDel(&empty), 1);

  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(RVBetSystemStartSim(&empty, sim), 0) << "the run stops before its first hand";
  EXPECT_NE(RVGetError(sim, 0), nullptr);
  RVDeleteCrapsSim(sim);
}

}  // namespace

}  // namespace pondrel
