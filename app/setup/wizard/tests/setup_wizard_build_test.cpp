/*
 * Builds simulations from wizard answers and checks the shooters, betting systems and table spots
 * that come out. Each test gets a fresh simulation and the real flat module from the fixture,
 * calls BuildWizardSetup with an optimiser of its own, and looks at the setup. What a betting
 * system holds is private to its module, so SavedSettings has the module save it and reads the
 * text back. The last two tests make a step fail and check that the result names the shooter
 * concerned.
 */
#include "setup_wizard_build.h"

#include "wizard_line.h"

#include <datafile/data_file.h>
#include <modules/bet_module_loader.h>
#include <pondrel/flat_bet_tag_names.h>
#include <settings/setup_records.h>
#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace rolvane;

namespace {

// A fresh simulation that knows the real flat module, as the wizard's
// simulation built aside does.
class WizardBuild : public ::testing::Test {
 protected:
  // The setup borrows the module table rather than owning it. The modules are therefore loaded
  // first, and as a member they outlive the simulation, which the destructor's body deletes before
  // the members go.
  WizardBuild() {
    modules.LoadFrom(ROLVANE_PROGRAM_FOLDER);
    sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
    setup = RVGetSimSetup(sim);
    setup->modules = modules.Table();
    setup->moduleCount = modules.Count();
    options.SetSimulation(sim);
  }
  ~WizardBuild() override {
    options.Clear(sim, false);
    RVDeleteCrapsSim(sim);
  }

  BetModule& Flat() {
    BetModule* flat = FindModuleByName(*setup, kFlatBetModuleName);
    EXPECT_NE(flat, nullptr);
    return *flat;
  }

  // The instance settings the module writes for system, by tag name.
  static std::map<std::string, std::string> SavedSettings(BetSystem& system) {
    // The settings go through memory instead of a file: InstSave appends its lines here, and
    // DataFile reads the same lines through a callback.
    WizardLine lines;
    EXPECT_NE(system.module->InstSave(&system, &lines, AppendWizardLine), 0);
    // Saving and reading share this object, so the reading has to start again from the first line.
    lines.position = 0;
    DataFile file;
    file.OpenReadCallback(&lines, ReadWizardLine, kFlatBetTags);
    std::map<std::string, std::string> values;
    while (file.ReadLine()) {
      const std::string line = file.Line();
      // The line "bet_amount: 30" gives the key bet_amount and the value 30. A tag with nothing
      // but blanks after its colon gets an empty value, and a tag that comes twice keeps its last
      // value.
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::size_t start = line.find_first_not_of(' ', colon + 1);
      values[line.substr(0, colon)] = start == std::string::npos ? "" : line.substr(start);
    }
    return values;
  }

  BetModuleLibraries modules;
  CrapsSim* sim = nullptr;
  SimSetup* setup = nullptr;
  RolvaneOptions options;
};

TEST_F(WizardBuild, TheDefaultAnswersMakeOneRandomShooterBettingThePassLine) {
  int optimiserCalls = 0;
  // Succeeds if it is called, so a call that should not happen shows in the count and not as a
  // failed build.
  const WizardDiceSetOptimizer optimizer = [&](const ProTestRecord&, int32_t, int32_t, WizardDiceSets&) {
    ++optimiserCalls;
    return true;
  };
  const WizardBuildResult result = BuildWizardSetup(SetupWizardAnswers{}, *setup, Flat(), optimizer);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(optimiserCalls, 0);
  EXPECT_EQ(setup->num_rounds, 10000000);
  EXPECT_EQ(setup->rounds_type, ROUNDS_BETS);
  EXPECT_EQ(setup->debug_output, DEBUG_NONE);
  EXPECT_EQ(setup->tableRules.table_min, 30);
  EXPECT_EQ(setup->tableRules.odds_allowed, 1);
  ASSERT_EQ(setup->shooterCount, 1);
  ASSERT_EQ(setup->betSystemCount, 1);
  ASSERT_EQ(setup->spotCount, 1);
  const Shooter& shooter = setup->shooters[0];
  EXPECT_STREQ(shooter.shooter_name, "Shooter 1 - random");
  EXPECT_EQ(shooter.shooter_throw_type, THROW_RANDOM);
  EXPECT_EQ(shooter.shooter_system, &setup->betSystems[0]);
  EXPECT_DOUBLE_EQ(shooter.shooter_srr, 6.0);  // the fair row, whatever the style
  EXPECT_DOUBLE_EQ(shooter.shooter_srr_max, 6.5);
  EXPECT_EQ(shooter.proTest.shooter_k3_fail, 27);
  EXPECT_EQ(shooter.proTest.shooter_k_conf, 95);
  BetSystem& system = setup->betSystems[0];
  EXPECT_STREQ(system.name, "Shooter 1 - pass");
  ASSERT_NE(system.instance, nullptr);
  const TableSpot& spot = setup->spots[0];
  ASSERT_EQ(spot.walkupCount, 1);
  EXPECT_EQ(spot.walkups[0].walkup_shooter, &shooter);
  EXPECT_EQ(spot.walkups[0].walkup_freq, 1);
  EXPECT_EQ(spot.walkups[0].walkup_duration, 50);
  EXPECT_EQ(spot.walkups[0].walkup_bet_method, BET_METHOD_WITH_SHOOTER);
  auto saved = SavedSettings(system);
  EXPECT_EQ(saved["bet_type"], "0");
  EXPECT_EQ(saved["bet_amount"], "30");
  // The pass line has no use for a point, yet the module stores one for it too.
  EXPECT_EQ(saved["point"], "6");
  EXPECT_EQ(saved["srr_come_out"], "0");
  EXPECT_EQ(saved["srr_point"], "1");
  EXPECT_EQ(saved["single_left"], "7");
}

TEST_F(WizardBuild, AnOptimisedProTestShooterCarriesTheOptimisersSetsForTheWizardsOdds) {
  SetupWizardAnswers answers;
  answers.oddsMultiple = 3;
  answers.debugOutput = true;
  SetNumberOfShooters(answers, 2);
  // Both shooters ask for optimised sets (the last value), but the second bets on the field. The
  // skills differ as well, so a row taken from the wrong shooter would show in the names.
  answers.shooters[0] = {THROW_PRO_TEST, 3, BET_DONT_PASS, 6, 7, 7, true};
  answers.shooters[1] = {THROW_PRO_TEST, 0, BET_FIELD, 6, 2, 9, true};
  // Eight different numbers, so a set written under the wrong tag cannot go unnoticed.
  const WizardDiceSets sets = {1, 2, 3, 4, 5, 6, 8, 9};
  std::vector<std::pair<int32_t, int32_t>> calls;  // bet type, odds
  const WizardDiceSetOptimizer optimizer = [&](const ProTestRecord& record, int32_t betType, int32_t odds,
                                               WizardDiceSets& out) {
    EXPECT_EQ(record.shooter_k2_pass, 38);  // the expert row
    calls.emplace_back(betType, odds);
    out = sets;
    return true;
  };
  const WizardBuildResult result = BuildWizardSetup(answers, *setup, Flat(), optimizer);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(setup->debug_output, DEBUG_FIRST_10000);
  // One call for two Pro Test shooters: the field bettor never reaches the optimiser.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(static_cast<int32_t>(BET_DONT_PASS), 3));
  ASSERT_TRUE(result.optimisedSets.has_value());
  EXPECT_EQ(*result.optimisedSets, sets);
  EXPECT_STREQ(setup->shooters[0].shooter_name, "Shooter 1 - Pro Test, expert");
  EXPECT_STREQ(setup->betSystems[0].name, "Shooter 1 - don't pass");
  EXPECT_STREQ(setup->shooters[1].shooter_name, "Shooter 2 - Pro Test, marginal");
  auto optimised = SavedSettings(setup->betSystems[0]);
  EXPECT_EQ(optimised["use_single_set"], "0");
  // In the order of the entries in WizardDiceSets, left before right in each phase: entry 5, which
  // is 6 here, belongs to point_59_right.
  const char* phaseTags[] = {"come_out_left", "come_out_right", "point_410_left", "point_410_right",
                             "point_59_left", "point_59_right", "point_68_left",  "point_68_right"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(optimised[phaseTags[i]], std::to_string(sets[static_cast<std::size_t>(i)]));
  // A field bet is not optimised: its single set holds for all throws.
  auto field = SavedSettings(setup->betSystems[1]);
  EXPECT_EQ(field["bet_type"], "9");
  EXPECT_EQ(field["single_left"], "2");
  EXPECT_EQ(field["single_right"], "9");
  // Shooter, system and spot share one index, so the second shooter must not be tied to the first
  // one's system.
  EXPECT_EQ(setup->spots[1].walkups[0].walkup_shooter, &setup->shooters[1]);
  EXPECT_EQ(setup->shooters[1].shooter_system, &setup->betSystems[1]);
}

// Zero is how a module says that it could not load the settings.
int32_t RefusingInstLoad(BetSystem*, void*, ReadLineCallback) { return 0; }

TEST_F(WizardBuild, ASystemThatCannotBeConfiguredNamesItsShooter) {
  // A copy, so that replacing its InstLoad leaves the loaded module as it was.
  BetModule refusing = Flat();
  refusing.InstLoad = RefusingInstLoad;
  SetupWizardAnswers answers;
  // The empty optimiser will do because a random shooter's build does not call it.
  const WizardBuildResult result = BuildWizardSetup(answers, *setup, refusing, {});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedShooter, "Shooter 1 - random");
  // The system was already added when its loading failed; it stays in the setup without an
  // instance.
  EXPECT_EQ(setup->betSystems[0].instance, nullptr);
}

// Changing the throw style is enough to reach the optimiser: the default answers already bet the
// pass line and ask for optimised dice sets.
TEST_F(WizardBuild, AFailingOptimiserFailsTheShooter) {
  SetupWizardAnswers answers;
  answers.shooters[0].throwStyle = THROW_PRO_TEST;
  const WizardBuildResult result =
      BuildWizardSetup(answers, *setup, Flat(), [](const ProTestRecord&, int32_t, int32_t, WizardDiceSets&) { return false; });
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedShooter, "Shooter 1 - Pro Test, fair");
}

}  // namespace
