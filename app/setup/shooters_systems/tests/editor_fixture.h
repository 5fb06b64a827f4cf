// A main window on a test program folder with the setup editors installed,
// and a setup of three flat betting systems, three shooters and two spots
// built through the editors' own array operations.
#pragma once

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "setup_arrays.h"
#include "shell/modal_dialog.h"
#include "test_program_folder.h"
#include "tool_windows.h"

#include <settings/setup_records.h>

#include <QAction>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace rolvane::testing {

// Members are built in the order they are declared, so the program folder is there before the
// window opens on it and is removed after the window is gone. Tests read the setup through Sim()
// and the session, and the messages shown through boxes.
class EditorWindow : public ::testing::Test {
 protected:
  EditorWindow() {
    SetDialogsDrivenByTest(true);
    // The editors go in before StartUp, and the modified mark is cleared last, so that
    // SettingsModified() in a test tells of that test's own edits.
    commands = &InstallMainWindowCommands(window);
    InstallSetupEditors(*commands, ProgramSetupEditorTools(window));
    window.StartUp("", folder.ExecutablePath());
    session.SetSettingsModified(false);
  }
  ~EditorWindow() override { SetDialogsDrivenByTest(false); }

  // Asks the session for its setup at each call and follows the pointer unchecked, so a setup must
  // be loaded.
  SimSetup& Sim() { return *session.CurrentSimSetup(); }

  // Systems S1, S2, S3 (flat module); shooters A on S1, B on S3, C on S2;
  // spot 1: A, B alternating with S3, C; spot 2: B with alternate S1.
  void BuildThreeOfEach() {
    // Builds on the system and shooter that StartUp leaves: system 0 must exist and have a module,
    // which S2 and S3 borrow.
    SimSetup& setup = Sim();
    std::snprintf(setup.betSystems[0].name, RV_NAME_SIZE, "S1");
    for (const char* name : {"S2", "S3"}) {
      BetSystem record{};
      ClearBetSystem(record);
      std::snprintf(record.name, RV_NAME_SIZE, "%s", name);
      record.module = setup.betSystems[0].module;
      // The module sets up its instance on the local record first; AddBetSystemRecord then takes
      // the record into the array.
      record.module->InstNew(&record);
      AddBetSystemRecord(setup, record);
    }
    while (setup.shooterCount < 3) AddShooterRecord(setup, -1);
    const char* names[] = {"A", "B", "C"};
    const int systems[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
      std::snprintf(setup.shooters[i].shooter_name, RV_NAME_SIZE, "%s", names[i]);
      // Addresses of systems are taken after the last system was added, since adding can move the
      // array. Index 2 for B gives S3.
      setup.shooters[i].shooter_system = &setup.betSystems[systems[i]];
      setup.shooters[i].shooter_throw_type = THROW_RANDOM;
    }
    // Must run while spotCount still describes the old array.
    FreeSpotArray(setup.spots, setup.spotCount);
    setup.spotCount = 2;
    setup.spots = AllocateSpots(2);
    SetWalkups(setup.spots[0], {{0, BET_METHOD_WITH_SHOOTER, -1}, {1, BET_METHOD_ALTERNATE, 2}, {2, BET_METHOD_WITH_SHOOTER, -1}});
    SetWalkups(setup.spots[1], {{1, BET_METHOD_ALTERNATE, 0}});
  }

  struct WalkupSpec {
    int shooter;
    int32_t method;
    int alt;
  };
  // Expects a spot fresh from AllocateSpots, because a walkup array already there would be
  // replaced without being released.
  void SetWalkups(TableSpot& spot, const std::vector<WalkupSpec>& specs) {
    SimSetup& setup = Sim();
    spot.walkupCount = static_cast<int32_t>(specs.size());
    spot.walkups = AllocateWalkups(spot.walkupCount);
    for (std::size_t i = 0; i < specs.size(); ++i) {
      // The defaults go in first, so that the three values of the spec override them.
      InitNewWalkup(setup, spot.walkups[i]);
      spot.walkups[i].walkup_shooter = &setup.shooters[specs[i].shooter];
      spot.walkups[i].walkup_bet_method = specs[i].method;
      spot.walkups[i].walkup_alt_system = specs[i].alt >= 0 ? &setup.betSystems[specs[i].alt] : nullptr;
    }
  }

  // "shooter:system" of every shooter, and "shooter/alternate" of every walkup.
  std::vector<std::string> ShooterSystems() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Sim().shooterCount; ++i) {
      const Shooter& s = Sim().shooters[i];
      out.push_back(std::string(s.shooter_name) + ":" + (s.shooter_system ? s.shooter_system->name : "<none>"));
    }
    return out;
  }
  std::vector<std::vector<std::string>> Walkups() {
    std::vector<std::vector<std::string>> out;
    for (int32_t s = 0; s < Sim().spotCount; ++s) {
      std::vector<std::string> spot;
      for (int32_t w = 0; w < Sim().spots[s].walkupCount; ++w) {
        const Walkup& walkup = Sim().spots[s].walkups[w];
        // An alternate system counts only under the alternate bet method; under another method the
        // walkup reads "-" even if the pointer is set.
        const bool alternate = walkup.walkup_bet_method == BET_METHOD_ALTERNATE;
        spot.push_back(std::string(walkup.walkup_shooter->shooter_name) + "/" +
                       (alternate && walkup.walkup_alt_system ? walkup.walkup_alt_system->name : "-"));
      }
      out.push_back(spot);
    }
    return out;
  }

  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  // Refers into window, so it has to be declared after it.
  Session& session = window.CurrentSession();
  MainWindowCommands* commands = nullptr;
};

}  // namespace rolvane::testing
