// A simulation with the fake module, in a fresh working folder per test
// (the default settings file lives in the current folder).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fake_module.h"
#include "settings/rolvane_options.h"
#include "settings/setup_records.h"

// Owns one simulation, its options and the two fake modules that every simulation made here
// shares. Tests fill the setup, save it, and use NextStart to read it back.
class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Kept before the change below, as the working folder belongs to the whole process and
    // TearDown has to restore it.
    previousFolder_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("rolvane-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // Makes the parents too: the name of a parameterized test contains a slash, as in
    // FailsWithTheMessage/Confidence, so its folder is nested.
    std::filesystem::create_directories(folder_ / "program");
    std::filesystem::current_path(folder_);
    modules_[0] = MakeFakeModule("Fake Module");
    modules_[1] = MakeFakeModule("Other Module");
    options.SetProgramFolder(folder_ / "program");
    options.SetDefaults();
    sim = NewSimulation();
    options.SetSimulation(sim);
  }

  void TearDown() override {
    // Clear comes first, since it needs the simulation, and the fake modules are still alive at
    // this point. The working folder is left before it is removed.
    options.Clear(sim, false);
    RVDeleteCrapsSim(sim);
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
  }

  // The modules are lent, not copied, so whatever simulation this returns must be deleted before
  // the fixture goes away.
  CrapsSim* NewSimulation() {
    CrapsSim* created = RVNewCrapsSim(2);
    SimSetup* setup = RVGetSimSetup(created);
    setup->modules = modules_;
    setup->moduleCount = 2;
    return created;
  }

  SimSetup& CurrentSetup() { return *RVGetSimSetup(sim); }

  // Options and a simulation of their own, as the program's next start
  // reads the settings into; freed with this object.
  class NextStart {
   public:
    explicit NextStart(SettingsTest& test) : sim_(test.NewSimulation()) {
      options.SetProgramFolder(test.folder_ / "program");
      options.SetDefaults();
      options.SetSimulation(sim_);
    }
    ~NextStart() {
      options.Clear(sim_, false);
      RVDeleteCrapsSim(sim_);
    }
    // A copy would hold the same simulation pointer and delete it a second time.
    NextStart(const NextStart&) = delete;
    NextStart& operator=(const NextStart&) = delete;
    const SimSetup& Setup() const { return *RVGetSimSetup(sim_); }

    RolvaneOptions options;

   private:
    CrapsSim* sim_;
  };

  // Two systems, a Pro Test and an SRR shooter, two spots, one walkup with
  // alternate betting.
  void FillSampleSetup() {
    // Built in the order of the references: systems first, then shooters that point to systems,
    // then walkups that point to both.
    SimSetup& setup = CurrentSetup();
    setup.betSystems = AllocateBetSystems(2);
    setup.betSystemCount = 2;
    for (int i = 0; i < 2; ++i) {
      BetSystem& system = setup.betSystems[i];
      system.module = &modules_[i];
      // "%%d" prints as a literal "%d", so the names are "System 1 %d" and "System 2 %d".
      std::snprintf(system.name, sizeof system.name, "System %d %%d", i + 1);
      // The module must be set by now, as the call goes through it, and the level below needs the
      // instance it creates.
      system.module->InstNew(&system);
      SetFakeLevel(system, 10 + i);
    }
    setup.shooters = AllocateShooters(2);
    setup.shooterCount = 2;
    Shooter& pro = setup.shooters[0];
    InitNewShooter(setup, pro);
    std::snprintf(pro.shooter_name, sizeof pro.shooter_name, "Pro shooter");
    pro.shooter_throw_type = THROW_PRO_TEST;
    pro.proTest = ProTestRecord{};
    pro.proTest.shooter_k1_pass = 60;
    pro.proTest.shooter_k2_pass = 20;
    pro.proTest.shooter_k3_fail = 5;
    pro.proTest.shooter_k_num_rolls = 100;
    pro.proTest.shooter_k_conf = 90;
    pro.proTest.shooter_use_k1 = 1;
    // Switched off although its number is 20, so that number and flag are seen to be stored
    // separately.
    pro.proTest.shooter_use_k2 = 0;
    pro.proTest.shooter_use_k3 = 1;
    Shooter& srr = setup.shooters[1];
    InitNewShooter(setup, srr);
    std::snprintf(srr.shooter_name, sizeof srr.shooter_name, "SRR shooter");
    srr.shooter_system = &setup.betSystems[1];
    srr.shooter_throw_type = THROW_SRR;
    srr.shooter_srr = 7.25;
    srr.shooter_srr_max = 8.5;
    setup.spots = AllocateSpots(2);
    setup.spotCount = 2;
    setup.spots[0].walkups = AllocateWalkups(2);
    setup.spots[0].walkupCount = 2;
    InitNewWalkup(setup, setup.spots[0].walkups[0]);
    Walkup& alternate = setup.spots[0].walkups[1];
    InitNewWalkup(setup, alternate);
    alternate.walkup_shooter = &setup.shooters[1];
    alternate.walkup_freq = 3;
    alternate.walkup_duration = -1;
    alternate.walkup_bet_method = BET_METHOD_ALTERNATE;
    alternate.walkup_alt_system = &setup.betSystems[1];
    InitNewSpot(setup.spots[1]);
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary, so the file is closed at the end of this statement and a load
    // that follows sees all of the text.
    std::ofstream(path, std::ios::binary) << text;
  }

  RolvaneOptions options;
  CrapsSim* sim = nullptr;
  std::filesystem::path folder_;

private:
  std::filesystem::path previousFolder_;
  // The size must match the moduleCount of 2 set in NewSimulation.
  BetModule modules_[2];
};
