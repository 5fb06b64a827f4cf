// A save never writes a file that the reader refuses or reads back as a
// different setup: too many records, or a name holding a line break.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "settings/setup_limits.h"
#include "settings_fixture.h"

namespace {

// Gives the setup count new shooters named "Shooter 1" and up. The array and its count are set
// together, and each record is initialised before its name is written, so the init cannot replace
// the name.
void NameShooters(SimSetup& setup, int count) {
  setup.shooters = AllocateShooters(count);
  setup.shooterCount = count;
  for (int i = 0; i < count; ++i) {
    InitNewShooter(setup, setup.shooters[i]);
    std::snprintf(setup.shooters[i].shooter_name, RV_NAME_SIZE, "Shooter %d", i + 1);
  }
}

// Does the same for betting systems, but writes only the name: these tests need no other field of
// a system.
void NameSystems(SimSetup& setup, int count) {
  setup.betSystems = AllocateBetSystems(count);
  setup.betSystemCount = count;
  for (int i = 0; i < count; ++i) std::snprintf(setup.betSystems[i].name, RV_NAME_SIZE, "System %d", i + 1);
}

void AddSpots(SimSetup& setup, int count) {
  setup.spots = AllocateSpots(count);
  setup.spotCount = count;
  for (int i = 0; i < count; ++i) InitNewSpot(setup.spots[i]);
}

// Puts count walkups on a single table spot. One shooter serves them all, so the setup holds 1
// shooter and 1 spot and only the walkup count can reach or pass a limit.
void AddWalkupsToOneSpot(SimSetup& setup, int count) {
  NameShooters(setup, 1);
  AddSpots(setup, 1);
  TableSpot& spot = setup.spots[0];
  spot.walkups = AllocateWalkups(count);
  spot.walkupCount = count;
  for (int i = 0; i < count; ++i) {
    InitNewWalkup(setup, spot.walkups[i]);
    // The pointer leads into the setup's own shooter array, so NameShooters has to run before this
    // loop.
    spot.walkups[i].walkup_shooter = &setup.shooters[0];
  }
}

// One way to make a setup that cannot be saved. The name becomes the suffix of the test's name,
// where GoogleTest takes only letters and digits. The reason is the exact text that must follow
// "Could not save the settings. ".
struct UnsavableCase {
  const char* name;
  std::function<void(SimSetup&)> arrange;
  const char* reason;
};

class UnsavableSetupTest : public SettingsTest, public ::testing::WithParamInterface<UnsavableCase> {};

// Both saves refuse, the one to a file of the user's and the one of the
// default file at exit, and the file that was there stays as it was.
TEST_P(UnsavableSetupTest, SaveRefusesAndKeepsTheOldFile) {
  const UnsavableCase& c = GetParam();
  const std::filesystem::path path = folder_ / "mine.rvs";
  // Both files are saved once while the setup is still good, so that there is old content to
  // compare with after the refusals.
  ASSERT_TRUE(options.Save(&path)) << options.LastError();
  ASSERT_TRUE(options.Save()) << options.LastError();
  std::filesystem::path defaultFile;
  options.GetSettingsPath(defaultFile);
  const std::string before = ReadFile(path);
  const std::string defaultBefore = ReadFile(defaultFile);

  // Changes the live setup behind options, the one that the next two saves try to write.
  c.arrange(CurrentSetup());
  EXPECT_FALSE(options.Save(&path));
  EXPECT_EQ(options.LastError(), std::string("Could not save the settings. ") + c.reason);
  EXPECT_FALSE(options.Save());
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(ReadFile(defaultFile), defaultBefore);
}

// The counts are 1001, one more than the 1000 that the messages give as the limit. In the two name
// cases the message repeats the name as it is, control character included.
INSTANTIATE_TEST_SUITE_P(
    Refused, UnsavableSetupTest,
    ::testing::Values(
        UnsavableCase{"Shooters", [](SimSetup& s) { NameShooters(s, 1001); },
                      "The setup has 1001 shooters; a settings file holds at most 1000."},
        UnsavableCase{"BettingSystems", [](SimSetup& s) { NameSystems(s, 1001); },
                      "The setup has 1001 betting systems; a settings file holds at most 1000."},
        UnsavableCase{"Spots", [](SimSetup& s) { AddSpots(s, 1001); },
                      "The setup has 1001 table spots; a settings file holds at most 1000."},
        UnsavableCase{"WalkupsOfOneSpot", [](SimSetup& s) { AddWalkupsToOneSpot(s, 1001); },
                      "Table spot # 1 has 1001 walkups; a settings file holds at most 1000 per spot."},
        UnsavableCase{"ShooterNameWithLineBreak",
                      [](SimSetup& s) {
                        NameShooters(s, 1);
                        std::snprintf(s.shooters[0].shooter_name, RV_NAME_SIZE, "Ann\nBeth");
                      },
                      "The shooter name 'Ann\nBeth' holds a line break or another control character; rename it first."},
        UnsavableCase{"SystemNameWithCarriageReturn",
                      [](SimSetup& s) {
                        NameSystems(s, 1);
                        std::snprintf(s.betSystems[0].name, RV_NAME_SIZE, "Pass\r");
                      },
                      "The betting system name 'Pass\r' holds a line break or another control character; rename it first."}),
    [](const ::testing::TestParamInfo<UnsavableCase>& info) { return std::string(info.param.name); });

// The limit itself is a setup like any other: saved and read back whole.
TEST_F(SettingsTest, SetupAtTheRecordLimitSavesAndLoads) {
  AddWalkupsToOneSpot(CurrentSetup(), kMostSetupRecords);
  const std::filesystem::path path = folder_ / "full.rvs";
  ASSERT_TRUE(options.Save(&path)) << options.LastError();
  ASSERT_TRUE(options.Load(&path)) << options.LastError();
  // Checked with ASSERT because the next line reads spots[0], which needs at least one spot.
  ASSERT_EQ(CurrentSetup().spotCount, 1);
  EXPECT_EQ(CurrentSetup().spots[0].walkupCount, kMostSetupRecords);
}

// Some characters are told apart only by their later bytes: € is E2 82 AC and U+2028 is E2 80 A8,
// so the first byte E2 alone decides nothing. The cut case ends after E2 80 and must not count as
// a separator.
TEST(NameControlCharacters, LineBreaksTabsAndOtherControlsAreFoundAnywhere) {
  const struct {
    const char* name;
    bool found;
  } cases[] = {
      {"Plain name", false},
      {"Caf\xC3\xA9 \xE2\x82\xAC", false},   // é and € are text
      {"Two\nlines", true},
      {"Tab\tinside", true},
      {"\x01start", true},
      {"end\x7F", true},
      {"next line \xC2\x85", true},          // U+0085
      {"line \xE2\x80\xA8 separator", true},  // U+2028
      {"paragraph \xE2\x80\xA9", true},       // U+2029
      {"cut \xE2\x80", false},                // a cut character is no separator
  };
  for (const auto& c : cases) EXPECT_EQ(NameHoldsControlCharacters(c.name), c.found) << c.name;
}

}  // namespace
