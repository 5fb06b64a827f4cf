/*
 * Follows a bet request through RVAddBet: the check that a betting call is running, the clamping
 * of the amount, the rules of the bet type, and the stored record with its id and stake. Two
 * parameterized suites cover refusals and acceptances, and single tests cover limits, ids, the
 * choice of book and debug text. The last test sends the same request to a book with spare
 * capacity and to one that must grow, and expects equal results. Several tests start the out id at
 * 99, which is how they see that a refusal does not write it.
 */
#include "bets_placement_fixture.h"

#include "stats/running_stats.h"

#include <rolvane/bet_module.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tumblecore {

namespace {

using Texts = std::vector<std::string>;

TEST_F(BetPlacementTest, OutsideABettingCallEveryBetIsRefused) {
  sim_.insideBetCall = 0;
  uint32_t id = 99;
  EXPECT_EQ(RVAddBet(&sim_, BET_FIELD, 30, -1, -1, 0, &id, 0, 0, 0), 0);
  EXPECT_EQ(id, 99u);
  EXPECT_EQ(sim_.playerBook.Count(), 0u);
  // No id is used up, so the book's counter still stands at its starting value.
  EXPECT_EQ(sim_.playerBook.nextBetId, 0u);
  EXPECT_EQ(Errors(), Texts{"ERROR: Bets can only be placed in the bet script function (not the walkup function)"});
  // A refusal also sets the cancel flag, whereas a clamped amount leaves only a warning.
  EXPECT_EQ(sim_.setup.cancel, 1);
  EXPECT_EQ(sim_.setup.stakeStats.count, 0);
}

// One request that a rule turns down, with the full error text it must produce.
struct Refusal {
  const char* name;
  int32_t betType;
  int32_t number;
  // Selects the phase of the shooter's round: true keeps the come-out from SetUp, false puts a
  // point of 6 on.
  bool comeOut;
  const char* error;
};

class BetRefusalTest : public BetPlacementTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BetRefusalTest, RefusedWithItsErrorAndNothingPlaced) {
  const Refusal& c = GetParam();
  if (!c.comeOut) PointPhase(6);
  uint32_t id = 99;
  // The amount of 30 equals the table minimum of the fixture, so the type, number or phase is what
  // causes the refusal.
  EXPECT_EQ(RVAddBet(&sim_, c.betType, 30, c.number, -1, 0, &id, 0, 0, 0), 0);
  EXPECT_EQ(id, 99u);
  EXPECT_EQ(sim_.playerBook.Count(), 0u);
  // Comparing the whole list also shows that one failed rule gives one error, not several.
  EXPECT_EQ(Errors(), Texts{c.error});
  EXPECT_EQ(sim_.setup.cancel, 1);
  // No stake is booked, so a refused bet costs the player nothing.
  EXPECT_EQ(sim_.setup.stakeStats.count, 0);
  // A refusal takes no id: the next bet placed is still number 1.
  sim_.setup.gameState.comeOut = 1;
  EXPECT_EQ(Place(BET_FIELD, 30), 1u);
}

// The cases sit just outside each rule. Place refuses 11, although buy and lay list it, and
// hardway refuses 12 although it is a double. The types -1 and 19 lie on either side of the known
// range 0 to 18. Odds and lay odds are known types but cannot stand alone, so they have their own
// error.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, BetRefusalTest,
    ::testing::Values(
        Refusal{"pass_on_a_point_roll", BET_PASS, -1, false,
                "ERROR: 'pass' bets can only be placed on the shooter's come out (first) roll"},
        Refusal{"dont_pass_on_a_point_roll", BET_DONT_PASS, -1, false,
                "ERROR: 'don't pass' bets can only be placed on the shooter's come out (first) roll"},
        Refusal{"odds_as_a_bet_type", BET_ODDS, 6, false,
                "ERROR: 'odds' bets can only be placed on an existing bet"},
        Refusal{"lay_odds_as_a_bet_type", BET_LAY_ODDS, 6, true,
                "ERROR: 'lay odds' bets can only be placed on an existing bet"},
        Refusal{"come_on_the_come_out", BET_COME, -1, true,
                "ERROR: 'come' bets can only be placed after the shooter's come out roll"},
        Refusal{"dont_come_on_the_come_out", BET_DONT_COME, -1, true,
                "ERROR: 'don't come' bets can only be placed after the shooter's come out roll"},
        Refusal{"place_on_7", BET_PLACE, 7, true, "ERROR: place bets can only be placed on 4, 5, 6, 8, 9 and 10"},
        Refusal{"place_on_11", BET_PLACE, 11, false,
                "ERROR: place bets can only be placed on 4, 5, 6, 8, 9 and 10"},
        Refusal{"buy_on_7", BET_BUY, 7, false, "ERROR: buy bets can only be placed on 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12"},
        Refusal{"lay_on_7", BET_LAY, 7, true, "ERROR: lay bets can only be placed on 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12"},
        Refusal{"lay_on_13", BET_LAY, 13, false,
                "ERROR: lay bets can only be placed on 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12"},
        Refusal{"big_6_or_8_on_5", BET_BIG_6_8, 5, true, "ERROR: Big 6 or 8 bets can only be made on a 6 or 8"},
        Refusal{"hardway_on_5", BET_HARDWAY, 5, true, "ERROR: Hardway bets can only be made on a 4, 6, 8, 10"},
        Refusal{"hardway_on_12", BET_HARDWAY, 12, false, "ERROR: Hardway bets can only be made on a 4, 6, 8, 10"},
        Refusal{"bet_type_above_hop", BET_TYPE_COUNT, -1, true, "ERROR: Bet type 19 is not a known bet type"},
        Refusal{"negative_bet_type", -1, -1, true, "ERROR: Bet type -1 is not a known bet type"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// One request that must be placed, with the number its record should hold afterwards.
struct Acceptance {
  const char* name;
  int32_t betType;
  int32_t number;
  bool comeOut;
  // The number of the request, or -1 for types that take none at placement: a field bet asked with
  // 5 stores -1.
  int32_t storedNumber;
};

class BetAcceptanceTest : public BetPlacementTest, public ::testing::WithParamInterface<Acceptance> {};

TEST_P(BetAcceptanceTest, PlacedWithTheNumberItStores) {
  const Acceptance& c = GetParam();
  if (!c.comeOut) PointPhase(9);
  // A recognizable throw count, expected back in placedAtThrow.
  sim_.setup.runDice.total = 1234;
  BetContext context{};
  // The record keeps this pointer, so the context has to outlive the bets that refer to it.
  sim_.setup.currentContext = &context;
  uint32_t id = 0;
  // The odds request, the two flags and the hop dice get values that differ from one another, so a
  // mix-up between arguments would show.
  EXPECT_EQ(RVAddBet(&sim_, c.betType, 40, c.number, 25, 0x101, &id, 0x201, 3, 5), 1);
  EXPECT_EQ(id, 1u);
  ASSERT_EQ(sim_.playerBook.Count(), 1u);
  const BetRecord& bet = sim_.playerBook.At(0);
  EXPECT_EQ(bet.betId, 1u);
  EXPECT_EQ(bet.betType, c.betType);
  EXPECT_EQ(bet.number, c.storedNumber);
  EXPECT_EQ(bet.amount, 40);
  // The request for 25 in automatic odds is merely remembered in oddsRequest; placing the bet adds
  // no odds.
  EXPECT_EQ(bet.oddsAmount, 0);
  EXPECT_EQ(bet.isNew, 1);
  EXPECT_EQ(bet.working, 1); // low byte of 0x101
  EXPECT_EQ(bet.leaveUp, 1); // low byte of 0x201
  EXPECT_EQ(bet.inPlay, 1);
  // The dice are stored as passed for all types in the list, not just for hop.
  EXPECT_EQ(bet.hopDie1, 3);
  EXPECT_EQ(bet.hopDie2, 5);
  EXPECT_EQ(bet.placedAtThrow, 1234);
  EXPECT_EQ(bet.oddsRequest, 25);
  EXPECT_EQ(bet.context, &context);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(sim_.setup.cancel, 0);
  // The stake leaves the player's hands.
  EXPECT_EQ(sim_.setup.stakeStats.count, 1);
  EXPECT_EQ(sim_.setup.stakeStats.sum, -40.0);
}

// Place, buy, lay, big 6 or 8 and hardway keep the requested number. Pass and come bets ignore it,
// since their number comes from a later roll, and the one-roll bets ignore it as well. Between
// them the cases cover both phases.
INSTANTIATE_TEST_SUITE_P(
    EveryType, BetAcceptanceTest,
    ::testing::Values(Acceptance{"pass", BET_PASS, 6, true, -1}, Acceptance{"dont_pass", BET_DONT_PASS, 6, true, -1},
                      Acceptance{"come", BET_COME, 6, false, -1},
                      Acceptance{"dont_come", BET_DONT_COME, 6, false, -1},
                      Acceptance{"place_4", BET_PLACE, 4, true, 4}, Acceptance{"place_10", BET_PLACE, 10, false, 10},
                      Acceptance{"buy_3", BET_BUY, 3, true, 3}, Acceptance{"lay_4", BET_LAY, 4, false, 4},
                      Acceptance{"field", BET_FIELD, 5, true, -1}, Acceptance{"big_8", BET_BIG_6_8, 8, true, 8},
                      Acceptance{"hardway_10", BET_HARDWAY, 10, false, 10},
                      Acceptance{"any_seven", BET_ANY_SEVEN, 7, true, -1},
                      Acceptance{"any_craps", BET_ANY_CRAPS, 2, false, -1},
                      Acceptance{"craps_2", BET_CRAPS_2, 2, true, -1}, Acceptance{"craps_3", BET_CRAPS_3, 3, true, -1},
                      Acceptance{"craps_12", BET_CRAPS_12, 12, true, -1}, Acceptance{"yo_11", BET_YO_11, 11, true, -1},
                      Acceptance{"hop", BET_HOP, 8, false, -1}),
    [](const ::testing::TestParamInfo<Acceptance>& info) { return std::string(info.param.name); });

// An amount below 30 becomes 30 and one above 500 becomes 500, while both limits themselves pass
// unchanged. Zero and negative amounts count as too small, apart from -1, which asks for the
// minimum.
TEST_F(BetPlacementTest, AmountsAreClampedToTheTableLimitsWithOneWarningEach) {
  sim_.setup.tableRules.table_min = 30;
  sim_.setup.tableRules.table_max = 500;
  struct Case { int32_t asked, placed; };
  // The amounts after 501 break both limits again, to show that the warnings do not repeat.
  const Case cases[] = {{-1, 30}, {10, 30}, {29, 30}, {30, 30}, {500, 500}, {501, 500},
                        {2'000'000'000, 500}, {0, 30}, {-5, 30}, {10, 30}, {9999, 500}};
  for (const Case& c : cases) {
    const uint32_t id = Place(BET_FIELD, c.asked);
    ASSERT_NE(id, 0u) << c.asked;
    EXPECT_EQ(sim_.playerBook.FindById(id)->amount, c.placed) << c.asked;
  }
  // Seven of the eleven requests are adjusted with a warning due, yet each text is recorded once,
  // in the order the limits were first broken.
  EXPECT_EQ(Warnings(), (Texts{"Warning: A requested wager was less than the minimum. Adjusted to the table min",
                               "Warning: A requested wager was greater than the maximum. Adjusted to the table max"}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BetPlacementTest, MinusOneIsTheTableMinimumWithoutAWarning) {
  const uint32_t id = Place(BET_FIELD, -1);
  // No limit is set in this test, so 30 is the minimum that a new simulation starts with.
  EXPECT_EQ(sim_.playerBook.FindById(id)->amount, 30);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(BetPlacementTest, NoTableMaximumLeavesLargeBetsAsAsked) {
  // A maximum of zero or less means no upper limit.
  for (const int32_t tableMax : {0, -1}) {
    sim_.setup.tableRules.table_max = tableMax;
    const uint32_t id = Place(BET_FIELD, 1'000'000);
    EXPECT_EQ(sim_.playerBook.FindById(id)->amount, 1'000'000) << tableMax;
  }
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(BetPlacementTest, AmountIsClampedEvenWhenTheTypeRefusesTheBet) {
  // The amount of 5 is raised before the number 7 is judged, so the request leaves a warning as
  // well as an error. Checking the type first would lose the warning.
  EXPECT_EQ(Place(BET_PLACE, 5, 7), 0u);
  EXPECT_EQ(Warnings(), Texts{"Warning: A requested wager was less than the minimum. Adjusted to the table min"});
  EXPECT_EQ(Errors().size(), 1u);
}

// A request below -2 would reach resolution as a negative odds amount.
TEST_F(BetPlacementTest, AutomaticOddsRequestsBelowMinusTwoBecomeNone) {
  struct Case { int32_t request, stored; };
  // The lowest request kept as given is -2. Anything smaller becomes -1, including INT32_MIN,
  // while 0 and positive amounts pass through.
  const Case cases[] = {{-1, -1}, {-2, -2}, {0, 0}, {1000, 1000}, {-3, -1}, {-500, -1}, {INT32_MIN, -1}};
  for (const Case& c : cases) {
    const uint32_t id = Place(BET_PASS, 30, -1, c.request);
    ASSERT_NE(id, 0u) << c.request;
    EXPECT_EQ(sim_.playerBook.FindById(id)->oddsRequest, c.stored) << c.request;
  }
  // Three requests were replaced, but the repeated text is recorded once.
  EXPECT_EQ(Warnings(),
            Texts{"Warning: An automatic odds request below -2 was ignored. No automatic odds will be added"});
  EXPECT_TRUE(Errors().empty());
}

// Clearing a book restarts its counter, so an id from before a Clear may later name a different
// bet.
TEST_F(BetPlacementTest, IdsCountUpAndRestartAfterAClear) {
  EXPECT_EQ(Place(BET_FIELD, 30), 1u);
  EXPECT_EQ(Place(BET_FIELD, 30), 2u);
  EXPECT_EQ(Place(BET_FIELD, 30), 3u);
  sim_.playerBook.Clear();
  EXPECT_EQ(sim_.playerBook.Count(), 0u);
  EXPECT_EQ(Place(BET_FIELD, 30), 1u);
}

TEST_F(BetPlacementTest, OutPointerMayBeNull) {
  // Without an out pointer the bet is still placed, and the return value alone tells of success.
  EXPECT_EQ(RVAddBet(&sim_, BET_FIELD, 30, -1, -1, 0, nullptr, 0, 0, 0), 1);
  EXPECT_EQ(sim_.playerBook.Count(), 1u);
}

TEST_F(BetPlacementTest, ShooterBetsGoToTheShootersBookAndLeaveTheStakesAlone) {
  // This flag decides which book receives the bet. The stake statistics follow the player's money,
  // so a bet in the shooter's book adds nothing to them.
  sim_.betsToPlayer = 0;
  EXPECT_EQ(Place(BET_FIELD, 30), 1u);
  EXPECT_EQ(sim_.shooterBook.Count(), 1u);
  EXPECT_EQ(sim_.playerBook.Count(), 0u);
  EXPECT_EQ(sim_.setup.stakeStats.count, 0);
  sim_.betsToPlayer = 1;
  EXPECT_EQ(Place(BET_FIELD, 30), 1u); // each book counts its own ids
}

TEST_F(BetPlacementTest, DebugLinesOfPlacementOnlyForThePlayersBook) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs at the same time from sharing a file.
  const fs::path path = fs::temp_directory_path() / ("core_bet_debug_" + std::to_string(::getpid()) + ".txt");
  ASSERT_TRUE(sim_.report.OpenReportNew(path.c_str()));
  sim_.report.SetDebugOutput(true);
  Place(BET_PLACE, 30, 6);
  // Calls RVAddBet directly because Place passes zeros for the dice, and this line of the report
  // shows 2 and 5.
  RVAddBet(&sim_, BET_HOP, 30, -1, -1, 0, nullptr, 0, 2, 5);
  Place(BET_FIELD, 45);
  sim_.betsToPlayer = 0;
  Place(BET_PLACE, 30, 8); // the shooter's own bet: no line
  // The report is closed before it is read back, so that the whole text is in the file.
  sim_.report.CloseReport();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Removed before the comparison, so a failing test leaves no file behind.
  fs::remove(path);
  EXPECT_EQ(text.str(),
            "Starting debug simulation output\n"
            "Adding place bet type for $30.00 (bet id 1)\n"
            "    - bet has point value of 6\n"
            "Adding hop bet type for $30.00 (bet id 2)\n"
            "    - hop bet dice outcome: 2, 5\n"
            "Adding field bet type for $45.00 (bet id 3)\n");
}

// A simulation inside a betting call whose current book either has room for
// the next bet or is full, so that placing a bet must grow it.
struct PathSim {
  PathSim(bool roomInBook, uint8_t toPlayer, bool comeOut, int32_t tableMax, BetContext* context) {
    sim.insideBetCall = 1;
    // Set before CurrentBook is called below, so that the capacity is prepared in the book that
    // will receive the bet.
    sim.betsToPlayer = toPlayer;
    sim.setup.gameState.comeOut = comeOut ? 1 : 0;
    sim.setup.gameState.point = comeOut ? 0 : 6;
    sim.setup.tableRules.table_min = 30;
    sim.setup.tableRules.table_max = tableMax;
    sim.setup.runDice.total = 777;
    sim.setup.currentContext = context;
    std::vector<BetRecord>& bets = CurrentBook(sim).bets;
    if (roomInBook) {
      // One free place would be enough, since each simulation receives a single request.
      bets.reserve(8);
    } else {
      // Swapping with an empty temporary gives the storage back; clear would keep the capacity and
      // with it the room.
      std::vector<BetRecord>().swap(bets);
    }
  }
  CrapsSim sim;
};

// A book with room takes the common bets on a shorter path than a full one;
// every request must come out the same on both.
TEST(BetPlacementPaths, ABookWithRoomPlacesEveryRequestAsAFullBookDoes) {
  BetContext context{};
  // The range runs one past the known types at both ends. With the inner loops this makes 21 x 2 x
  // 2 x 2 x 7 x 4 x 3 = 14112 requests, refused ones included.
  for (int32_t betType = -1; betType <= BET_TYPE_COUNT; ++betType) {
    for (const bool comeOut : {true, false}) {
      for (const int32_t tableMax : {500, 0}) {
        for (const uint8_t toPlayer : {uint8_t{1}, uint8_t{0}}) {
          // The values lie on and next to the limits of 30 and 500, plus the special -1 and zero.
          // With a maximum of 0 the upper ones must pass unclamped.
          for (const int32_t amount : {-1, 0, 29, 30, 31, 500, 501}) {
            for (const int32_t oddsRequest : {-3, RV_ODDS_MAX, RV_ODDS_NONE, 7}) {
              for (const int32_t number : {-1, 6, 7}) {
                SCOPED_TRACE(::testing::Message() << "type " << betType << " come-out " << comeOut << " max "
                                                  << tableMax << " player " << int{toPlayer} << " amount " << amount
                                                  << " odds " << oddsRequest << " number " << number);
                // A new pair for each request means no earlier warning can hide a new one, and the
                // single bet is at the back of its book.
                PathSim roomy(true, toPlayer, comeOut, tableMax, &context);
                PathSim full(false, toPlayer, comeOut, tableMax, &context);
                // If this book had room, both simulations would take the same path and the
                // comparison would prove nothing.
                ASSERT_EQ(CurrentBook(full.sim).bets.capacity(), 0u);
                // Both ids start equal, so they still match when a refusal leaves them unwritten.
                uint32_t roomyId = 99;
                uint32_t fullId = 99;
                // Both flags have bits above the low byte, 0x301 and 0x1FF, so the two paths must
                // also narrow them alike.
                EXPECT_EQ(RVAddBet(&roomy.sim, betType, amount, number, oddsRequest, 0x301, &roomyId, 0x1FF, 2, 5),
                          RVAddBet(&full.sim, betType, amount, number, oddsRequest, 0x301, &fullId, 0x1FF, 2, 5));
                EXPECT_EQ(roomyId, fullId);
                EXPECT_EQ(roomy.sim.errors, full.sim.errors);
                EXPECT_EQ(roomy.sim.warnings, full.sim.warnings);
                const BetBook& roomyBook = CurrentBook(roomy.sim);
                const BetBook& fullBook = CurrentBook(full.sim);
                EXPECT_EQ(roomyBook.nextBetId, fullBook.nextBetId);
                // Stops here on a mismatch, because the check below looks at one book before
                // reading the back of both.
                ASSERT_EQ(roomyBook.bets.size(), fullBook.bets.size());
                if (!roomyBook.bets.empty()) {
                  // Compared field by field, so a failure names the value that differs.
                  const BetRecord& a = roomyBook.bets.back();
                  const BetRecord& b = fullBook.bets.back();
                  EXPECT_EQ(a.betId, b.betId);
                  EXPECT_EQ(a.betType, b.betType);
                  EXPECT_EQ(a.number, b.number);
                  EXPECT_EQ(a.amount, b.amount);
                  EXPECT_EQ(a.oddsAmount, b.oddsAmount);
                  EXPECT_EQ(a.isNew, b.isNew);
                  EXPECT_EQ(a.working, b.working);
                  EXPECT_EQ(a.leaveUp, b.leaveUp);
                  EXPECT_EQ(a.inPlay, b.inPlay);
                  EXPECT_EQ(a.hopDie1, b.hopDie1);
                  EXPECT_EQ(a.hopDie2, b.hopDie2);
                  EXPECT_EQ(a.placedAtThrow, b.placedAtThrow);
                  EXPECT_EQ(a.oddsRequest, b.oddsRequest);
                  EXPECT_EQ(a.context, b.context);
                }
                const RunningStats& x = roomy.sim.setup.stakeStats;
                const RunningStats& y = full.sim.setup.stakeStats;
                EXPECT_EQ(x.count, y.count);
                EXPECT_EQ(x.minimum, y.minimum);
                EXPECT_EQ(x.maximum, y.maximum);
                EXPECT_EQ(x.sum, y.sum);
                // The sums are compared exactly, without a tolerance, because both paths should
                // book the same single stake or none.
                EXPECT_EQ(x.sumOfSquares, y.sumOfSquares);
              }
            }
          }
        }
      }
    }
  }
}

} // namespace

}  // namespace tumblecore
