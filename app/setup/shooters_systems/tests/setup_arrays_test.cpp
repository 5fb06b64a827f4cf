/*
 * Checks what adding and deleting shooters and betting systems does to a setup whose records point
 * at one another by address. Build lays out systems, shooters and spots from short lists, a test
 * calls one of the array operations, and ShooterSystems and Walkups then read the result back as
 * names through those pointers. Names are compared because an operation may move an array or shift
 * its last record into a freed slot, so an address or index does not identify a record afterwards.
 */
#include "setup_arrays.h"

#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace rolvane;

namespace {

// Kept outside the fixture because CountingInstDel has no access to it; the fixture's constructor
// sets it back to zero for each test.
int32_t gDeletedInstances = 0;
// Stands in for a module's clean-up. The instance is the address of a fixture member, so there is
// nothing to release and clearing the pointer is enough.
int32_t CountingInstDel(BetSystem* system) {
  ++gDeletedInstances;
  system->instance = nullptr;
  return 1;
}

// A setup of named systems, shooters and spots whose walkups are given as
// (shooter index, bet method, alternate system index or -1).
class SetupArrays : public ::testing::Test {
 protected:
  struct WalkupSpec {
    int shooter;
    int32_t method;
    int altSystem;
  };

  SetupArrays() {
    module.InstDel = CountingInstDel;
    std::snprintf(module.name, sizeof module.name, "Test module");
    gDeletedInstances = 0;
  }
  // Frees whatever arrays setup holds at the end, so an operation that moves an array must have
  // stored the new address and count there.
  ~SetupArrays() override {
    FreeBetSystemArray(setup.betSystems);
    FreeShooterArray(setup.shooters);
    FreeSpotArray(setup.spots, setup.spotCount);
  }

  // The order matters: shooters take addresses in the system array and walkups take addresses in
  // both, so each array must be in place before the next is filled. Indexes are not checked; -1
  // stands for no system.
  void Build(std::vector<std::string> systems, std::vector<std::pair<std::string, int>> shooters,
             std::vector<std::vector<WalkupSpec>> spots) {
    setup.betSystemCount = static_cast<int32_t>(systems.size());
    setup.betSystems = AllocateBetSystems(setup.betSystemCount);
    for (std::size_t i = 0; i < systems.size(); ++i) {
      std::snprintf(setup.betSystems[i].name, RV_NAME_SIZE, "%s", systems[i].c_str());
      setup.betSystems[i].module = &module;
      // All systems share one marker address, which tells whether an instance was carried over but
      // not whose it was.
      setup.betSystems[i].instance = &instanceMarker;
    }
    setup.shooterCount = static_cast<int32_t>(shooters.size());
    setup.shooters = AllocateShooters(setup.shooterCount);
    for (std::size_t i = 0; i < shooters.size(); ++i) {
      std::snprintf(setup.shooters[i].shooter_name, RV_NAME_SIZE, "%s", shooters[i].first.c_str());
      setup.shooters[i].shooter_system = shooters[i].second >= 0 ? &setup.betSystems[shooters[i].second] : nullptr;
    }
    setup.spotCount = static_cast<int32_t>(spots.size());
    setup.spots = AllocateSpots(setup.spotCount);
    for (std::size_t s = 0; s < spots.size(); ++s) {
      TableSpot& spot = setup.spots[s];
      spot.walkupCount = static_cast<int32_t>(spots[s].size());
      spot.walkups = AllocateWalkups(spot.walkupCount);
      for (std::size_t w = 0; w < spots[s].size(); ++w) {
        const WalkupSpec& spec = spots[s][w];
        spot.walkups[w].walkup_shooter = &setup.shooters[spec.shooter];
        spot.walkups[w].walkup_bet_method = spec.method;
        spot.walkups[w].walkup_alt_system = spec.altSystem >= 0 ? &setup.betSystems[spec.altSystem] : nullptr;
      }
    }
  }

  // Each spot's walkups as "shooter/alternate system" names.
  std::vector<std::vector<std::string>> Walkups() const {
    std::vector<std::vector<std::string>> spots;
    for (int32_t s = 0; s < setup.spotCount; ++s) {
      std::vector<std::string> names;
      for (int32_t w = 0; w < setup.spots[s].walkupCount; ++w) {
        const Walkup& walkup = setup.spots[s].walkups[w];
        // A pointer left on an array that has moved would fall outside this range. EXPECT is used
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(walkup.walkup_shooter >= setup.shooters && walkup.walkup_shooter < setup.shooters + setup.shooterCount);
        std::string alt = "-";
        // The alternate is listed whatever the bet method, so a leftover pointer to a deleted
        // system shows up here.
        if (walkup.walkup_alt_system != nullptr) {
          EXPECT_TRUE(walkup.walkup_alt_system >= setup.betSystems &&
                      walkup.walkup_alt_system < setup.betSystems + setup.betSystemCount);
          alt = walkup.walkup_alt_system->name;
        }
        names.push_back(std::string(walkup.walkup_shooter->shooter_name) + "/" + alt);
      }
      spots.push_back(names);
    }
    return spots;
  }

  std::vector<std::string> ShooterSystems() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < setup.shooterCount; ++i) {
      const Shooter& shooter = setup.shooters[i];
      names.push_back(std::string(shooter.shooter_name) + ":" +
                      (shooter.shooter_system ? shooter.shooter_system->name : "<none>"));
    }
    return names;
  }

  SimSetup setup{};
  BetModule module{};
  int instanceMarker = 0;
  RolvaneOptions options;
};

using Names = std::vector<std::string>;
using SpotNames = std::vector<std::vector<std::string>>;

// A copy keeps the name "B", as finding a free name is not part of this operation. Index -1 asks
// for a default shooter, which bets with the first system.
TEST_F(SetupArrays, NewAndCopiedShootersKeepEveryWalkupOnItsShooter) {
  Build({"S1"}, {{"A", 0}, {"B", 0}}, {{{0, 1, -1}, {1, 1, -1}}, {{1, 1, -1}}});
  // Kept for comparing addresses; it must not be followed once the array has moved.
  const Shooter* before = setup.shooters;
  EXPECT_EQ(AddShooterRecord(setup, 1), 2);
  EXPECT_NE(setup.shooters, before);  // the array moved
  EXPECT_STREQ(setup.shooters[2].shooter_name, "B");
  EXPECT_EQ(AddShooterRecord(setup, -1), 3);
  EXPECT_STREQ(setup.shooters[3].shooter_name, "New shooter");
  EXPECT_EQ(setup.shooters[3].shooter_system, &setup.betSystems[0]);
  EXPECT_EQ(Walkups(), (SpotNames{{"A/-", "B/-"}, {"B/-"}}));
}

TEST_F(SetupArrays, DeletingAShooterRemovesItsWalkupsAndMovesTheLastShooterIn) {
  // The first spot reads A, C, A, B, A. Going from the front, the last A fills slot 0 and has to
  // go as well, then B fills it, and the A in slot 2 is dropped from the end: B, C remain.
  Build({"S1"}, {{"A", 0}, {"B", 0}, {"C", 0}},
        {{{0, 1, -1}, {2, 1, -1}, {0, 1, -1}, {1, 1, -1}, {0, 1, -1}}, {{2, 1, -1}}});
  // Index 2 is C. Once C moves into slot 0, the remembered index must follow it.
  options.lastShooter = 2;
  DeleteShooter(setup, 0, &options);
  EXPECT_EQ(setup.shooterCount, 2);
  EXPECT_STREQ(setup.shooters[0].shooter_name, "C");
  // The spot's last walkups fill the freed slots; all of A's are gone, C's follow C.
  EXPECT_EQ(Walkups(), (SpotNames{{"B/-", "C/-"}, {"C/-"}}));
  EXPECT_EQ(options.lastShooter, 0);  // still C
  DeleteShooter(setup, 1, &options);  // the last one: nothing moves
  EXPECT_EQ(Walkups(), (SpotNames{{"C/-"}, {"C/-"}}));
  // With no shooters left both spots remain, with empty walkup lists.
  DeleteShooter(setup, 0, &options);
  EXPECT_EQ(setup.shooterCount, 0);
  EXPECT_EQ(Walkups(), (SpotNames{{}, {}}));
}

TEST_F(SetupArrays, DeletingTheFirstOfThreeSystemsMovesTheThirdIntoItsSlot) {
  // B bets with S3 at index 2, so its pointer has to change to index 0 when S3 moves. A is deleted
  // and C, the last shooter, takes its slot, which gives the order C, B.
  Build({"S1", "S2", "S3"}, {{"A", 0}, {"B", 2}, {"C", 1}},
        {{{1, BET_METHOD_ALTERNATE, 2}, {2, BET_METHOD_ALTERNATE, 0}, {2, BET_METHOD_WITH_SHOOTER, 0}}});
  options.lastBetSystem = 2;
  DeleteBetSystem(setup, 0, &options);
  // One call, for S1: S3 is moved, and its instance must survive the move.
  EXPECT_EQ(gDeletedInstances, 1);
  ASSERT_EQ(setup.betSystemCount, 2);
  EXPECT_STREQ(setup.betSystems[0].name, "S3");
  EXPECT_EQ(setup.betSystems[0].module, &module);
  // A bet with S1 and is gone; the alternate walkup on S1 is gone; the
  // walkup that only named S1 while betting with its shooter names none.
  EXPECT_EQ(ShooterSystems(), (Names{"C:S2", "B:S3"}));
  EXPECT_EQ(Walkups(), (SpotNames{{"B/S3", "C/-"}}));
  EXPECT_EQ(options.lastBetSystem, 0);  // still S3
}

TEST_F(SetupArrays, DeletingTheOnlySystemOfTwoShootersRemovesThemAndTheirWalkups) {
  // Both A and B go, and C moves to the front. In the second spot two neighbouring walkups on S1
  // go, so a walkup shifted into a freed slot must be looked at too. The third names S2 and must
  // still do so after S2 moves from index 1 to 0.
  Build({"S1", "S2"}, {{"A", 0}, {"B", 0}, {"C", 1}},
        {{{0, 1, -1}, {1, 1, -1}}, {{2, BET_METHOD_ALTERNATE, 0}, {2, BET_METHOD_ALTERNATE, 0}, {2, 1, 1}}});
  DeleteBetSystem(setup, 0, &options);
  EXPECT_EQ(ShooterSystems(), (Names{"C:S2"}));
  EXPECT_EQ(Walkups(), (SpotNames{{}, {"C/S2"}}));
}

TEST_F(SetupArrays, AddingASystemKeepsEveryoneOnTheSameSystem) {
  Build({"S1", "S2"}, {{"A", 1}, {"B", 0}}, {{{0, BET_METHOD_ALTERNATE, 1}}});
  BetSystem added{};
  std::snprintf(added.name, RV_NAME_SIZE, "S3");
  added.module = &module;
  added.instance = &instanceMarker;
  // The new record takes over the instance but not the run handle: 99 here must be 0 in the array.
  added.runHandle = 99;
  EXPECT_EQ(AddBetSystemRecord(setup, added), 2);
  EXPECT_STREQ(setup.betSystems[2].name, "S3");
  EXPECT_EQ(setup.betSystems[2].instance, &instanceMarker);
  EXPECT_EQ(setup.betSystems[2].runHandle, 0);
  EXPECT_EQ(ShooterSystems(), (Names{"A:S2", "B:S1"}));
  EXPECT_EQ(Walkups(), (SpotNames{{"A/S2"}}));
}

}  // namespace
