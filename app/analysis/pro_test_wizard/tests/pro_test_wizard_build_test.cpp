/*
 * Builds simulation setups from wizard data and checks the shooter, the table rules and the bet
 * system that come out. The flat betting module is replaced by a function that keeps the text
 * lines it is handed, so the tests can read back what would have configured the bet. Each test
 * fills a wizard record, calls the build on the fixture's setup and then looks at both the setup
 * and the kept lines.
 */
#include "pro_test_wizard_build.h"
#include "pro_test_wizard_flow.h"

#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace rolvane;

namespace {

// A flat module stand-in whose InstLoad keeps the lines it was handed.
std::vector<std::string> gLoadedLines;
// Only its address matters: it gives a loaded system an instance that is not null.
int gInstance = 0;

int32_t RecordingInstLoad(BetSystem* system, void* user, ReadLineCallback readLine) {
  gLoadedLines.clear();
  // Reading ends at an empty line or as soon as the callback returns something other than 1.
  char line[512];
  while (readLine(user, line, sizeof line) == 1 && line[0] != '\0') gLoadedLines.emplace_back(line);
  system->instance = &gInstance;
  return 1;
}

// Returning 0 and leaving the instance alone is how a module turns a system down.
int32_t RefusingInstLoad(BetSystem*, void*, ReadLineCallback) { return 0; }

class ProTestWizardBuild : public ::testing::Test {
 protected:
  ProTestWizardBuild() {
    std::snprintf(flat.name, sizeof flat.name, "flat betting module");
    flat.InstLoad = RecordingInstLoad;
    sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
    setup = RVGetSimSetup(sim);
    options.SetSimulation(sim);
  }
  ~ProTestWizardBuild() override {
    // The instances point at a static int rather than at anything a module made, so they are taken
    // out before the options and the simulation are torn down.
    for (int32_t i = 0; i < setup->betSystemCount; ++i) setup->betSystems[i].instance = nullptr;
    options.Clear(sim, false);
    RVDeleteCrapsSim(sim);
  }

  static std::map<std::string, std::string> Lines() {
    std::map<std::string, std::string> values;
    for (const std::string& line : gLoadedLines) {
      const auto colon = line.find(':');
      // The value starts two characters after the colon. In "flat_bet:" the colon is at 8 and the
      // size is 9, so 10 is past the end and the value is empty; without the check substr would
      // throw.
      values[line.substr(0, colon)] = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    }
    return values;
  }

  BetModule flat{};
  CrapsSim* sim = nullptr;
  SimSetup* setup = nullptr;
  RolvaneOptions options;
};

TEST_F(ProTestWizardBuild, APassBetShooterUsesTheTestsItsResultsWereComputedWith) {
  ProTestWizardData data;
  data.rolls = 300;
  data.pro1Passes = 150;
  data.pro2Passes = 37;
  data.pro3Failures = 38;
  // 150 passes miss the 154 needed but beat the 133.3 that chance gives, hence the warning page.
  ASSERT_EQ(EvaluateProTestWizard(data), kPTWarnPage);
  data.odds = 3;
  // Eight different numbers, so a set written under the wrong name would show: the last one, 8,
  // must arrive as point_68_right.
  data.results.orientations = {1, 2, 3, 4, 5, 6, 7, 8};
  std::string why;
  ASSERT_TRUE(BuildProTestWizardSetup(data, false, *setup, flat, why)) << why;
  EXPECT_EQ(setup->tableRules.odds_allowed, 3);
  ASSERT_EQ(setup->shooterCount, 1);
  const Shooter& shooter = setup->shooters[0];
  EXPECT_STREQ(shooter.shooter_name, "Pro Test Wizard");
  EXPECT_EQ(shooter.shooter_throw_type, THROW_PRO_TEST);
  // After the warning page the results used all three tests: so does the shooter.
  EXPECT_EQ(shooter.proTest.shooter_use_k1, 1);
  EXPECT_EQ(shooter.proTest.shooter_use_k2, 1);
  EXPECT_EQ(shooter.proTest.shooter_use_k3, 1);
  EXPECT_STREQ(setup->betSystems[0].name, "Pro Test Wizard - pass");
  EXPECT_EQ(setup->spots[0].walkups[0].walkup_shooter, &shooter);
  auto lines = Lines();
  EXPECT_EQ(gLoadedLines.front(), "flat_bet:");
  EXPECT_EQ(gLoadedLines.back(), "flat_bet_end:");
  EXPECT_EQ(lines["bet_amount"], "60");
  EXPECT_EQ(lines["use_single_set"], "0");
  EXPECT_EQ(lines["point_68_right"], "8");
  EXPECT_EQ(lines.count("single_left"), 0u);
}

TEST_F(ProTestWizardBuild, APlaceBetOnTenWritesItsSingleSetAndNoPhaseSets) {
  ProTestWizardData data;
  data.bet = kWizardBetPlace;
  // A zero-based choice among the points 4, 5, 6, 8, 9 and 10, so 5 stands for the 10.
  data.pointChoice = 5;
  data.results.orientations = {11, 12, 0, 0, 0, 0, 0, 0};
  std::string why;
  ASSERT_TRUE(BuildProTestWizardSetup(data, false, *setup, flat, why));
  auto lines = Lines();
  EXPECT_EQ(lines["bet_type"], "6");
  EXPECT_EQ(lines["point"], "10");
  EXPECT_EQ(lines["use_single_set"], "1");
  EXPECT_EQ(lines["single_left"], "11");
  EXPECT_EQ(lines["single_right"], "12");
  EXPECT_EQ(lines.count("come_out_left"), 0u);
  EXPECT_STREQ(setup->betSystems[0].name, "Pro Test Wizard - place");
}

TEST_F(ProTestWizardBuild, FinishOnTheFailPageUsesNoTestAndValidSets) {
  ProTestWizardData data;
  data.rolls = 300;
  data.pro1Passes = 120;
  data.pro2Passes = 25;
  data.pro3Failures = 40;
  ASSERT_EQ(EvaluateProTestWizard(data), kPTFailPage);
  std::string why;
  ASSERT_TRUE(BuildProTestWizardSetup(data, true, *setup, flat, why));
  const ProTestRecord& test = setup->shooters[0].proTest;
  // The evaluation leaves all three flags at 1 on the fail page, so it is the build, told true,
  // that must clear them.
  EXPECT_EQ(test.shooter_use_k1 + test.shooter_use_k2 + test.shooter_use_k3, 0);
  // No results were computed on this path; the sets still have to be written as valid
  // orientations.
  EXPECT_EQ(Lines()["come_out_left"], "0");
}

TEST_F(ProTestWizardBuild, ASystemTheModuleRefusesIsAFailureWithAReason) {
  flat.InstLoad = RefusingInstLoad;
  ProTestWizardData data;
  std::string why;
  EXPECT_FALSE(BuildProTestWizardSetup(data, false, *setup, flat, why));
  EXPECT_NE(why.find("Pro Test Wizard - pass"), std::string::npos);
}

}  // namespace
