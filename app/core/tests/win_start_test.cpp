/*
 * Runs the main window through start-up, settings services, first activation and shutdown against
 * a temporary program folder, with message boxes recorded instead of shown. StartUp finds the
 * program folder, loads the bet modules, reads the default settings and then applies the command
 * line, whose items are separated by '#'. The window saves the default file when it is destroyed,
 * so tests that look at the saved result close it in an inner scope first. The folder and the
 * recorder are declared before the window and therefore outlive it, which lets them catch what the
 * shutdown does.
 */
#include "mainwindow/win_start.h"

#include "test_program_folder.h"

#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using rolvane::Session;
using rolvane::WinStart;
using rolvane::testing::MessageBoxRecorder;
using rolvane::testing::ReadWholeFile;
using rolvane::testing::TestProgramFolder;

namespace {

// Gives a program folder whose BetModules folder exists but is empty, so that a test can link in
// its own libraries or leave it empty.
const std::vector<fs::path> kNoModules;

// A default file whose betting-system count does not match its blocks.
const char kCountErrorFile[] =
    "rolvane_v_1_0:\n"
    "num_rounds: 5000\n"
    "bet_systems_start: 2\n"
    "bet_system_start:\n"
    "bet_system_name: Only one\n"
    "bet_system_system_name: <_NULL_>\n"
    "bet_system_end:\n"
    "bet_systems_end:\n"
    "rolvane_end:\n";

// Covers a whole first session: start without a default file, shutdown that writes one, and a
// second start from a different working folder. The inner scope matters, since the file appears
// only when the first window is destroyed.
TEST(WinStartStartUp, FirstStartLoadsTheShippedSettingsAndSavesBesideTheProgram) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  {
    WinStart window;
    Session& session = window.CurrentSession();
    const WinStart::StartUpResult result = window.StartUp("", folder.ExecutablePath());
    EXPECT_TRUE(result.keepOpen);
    EXPECT_FALSE(result.exitCode.has_value());
    EXPECT_TRUE(boxes.Boxes().empty());

    // bin/ has no BetModules, so the program folder is its parent.
    EXPECT_EQ(session.ProgramFolder(), folder.Root());
    // The module must be counted before entry 0 of the table means anything.
    EXPECT_EQ(session.ModuleCount(), 1);
    EXPECT_STREQ(session.ModuleTable()[0].name, "Flat Betting Module");
    EXPECT_EQ(window.Status(), rolvane::kStatusNoRunYet);
    EXPECT_FALSE(session.SettingsModified());

    // The shipped settings are read in place: no working folder gets a
    // default file of its own.
    EXPECT_FALSE(fs::exists(folder.CurrentFolder() / "Rolvane.dat"));
    EXPECT_FALSE(fs::exists(folder.Root() / "Rolvane.dat"));
    const SimSetup& setup = *session.CurrentSimSetup();
    EXPECT_EQ(setup.moduleCount, 1);
    EXPECT_EQ(setup.betSystemCount, 1);
    EXPECT_EQ(setup.shooterCount, 2);
    EXPECT_EQ(setup.spotCount, 1);
    // Compares addresses: the betting system points into the session's module table and does not
    // hold a copy, so the table has to stay in place while the setup uses it.
    EXPECT_EQ(setup.betSystems[0].module, &session.ModuleTable()[0]);
    EXPECT_NE(setup.betSystems[0].instance, nullptr);
    EXPECT_EQ(rolvane::TheMainWindow(), &window);
  }
  // Shutdown wrote the default file beside the program, scrambled.
  EXPECT_EQ(rolvane::TheMainWindow(), nullptr);
  EXPECT_FALSE(fs::exists(folder.CurrentFolder() / "Rolvane.dat"));
  const std::string saved = ReadWholeFile(folder.Root() / "Rolvane.dat");
  // Both searches below would also succeed on an empty text, so the content is checked first.
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.find("rolvane_v_1_0"), std::string::npos);
  EXPECT_EQ(saved.find("Pass line"), std::string::npos);

  // And the next start, from another working folder, reads it back.
  fs::create_directories(folder.Root() / "elsewhere");
  // Changes the working folder of the whole process, so the saved file is no longer reachable by a
  // relative name from where the first window ran.
  fs::current_path(folder.Root() / "elsewhere");
  WinStart again;
  again.StartUp("", folder.ExecutablePath());
  EXPECT_EQ(again.CurrentSession().CurrentSimSetup()->shooterCount, 2);
  EXPECT_STREQ(again.CurrentSession().CurrentSimSetup()->shooters[1].shooter_name, "Pro Test shooter");
}

// A BetModules folder beside the executable wins over the one in the parent folder. Both exist
// here, so the test shows the order of the search and not just a fallback.
TEST(WinStartStartUp, ProgramFolderWithItsOwnBetModulesIsTheExecutablesFolder) {
  TestProgramFolder folder;
  fs::create_directories(folder.Root() / "bin" / "BetModules");
  fs::create_symlink(ROLVANE_PONDREL_PATH, folder.Root() / "bin" / "BetModules" / "pondrel.so");
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  EXPECT_EQ(session.ProgramFolder(), folder.Root() / "bin");
  EXPECT_EQ(session.ModuleCount(), 1);
}

// A library that is tried and rejected must not use up a slot. With two libraries present the
// count is 1 and the good module sits at index 0, not at index 1 behind a gap.
TEST(WinStartStartUp, LibraryWithoutInitIsSkippedAndTheModuleTakesTheFirstEntry) {
  // Named to sort before pondrel.so, so it is tried first.
  TestProgramFolder folder(kNoModules);
  fs::create_symlink(ROLVANE_NO_INIT_MODULE_PATH, folder.Root() / "BetModules" / "a_no_init.so");
  fs::create_symlink(ROLVANE_PONDREL_PATH, folder.Root() / "BetModules" / "pondrel.so");
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  EXPECT_EQ(session.ModuleCount(), 1);
  EXPECT_EQ(session.CurrentSimSetup()->moduleCount, 1);
  EXPECT_STREQ(session.ModuleTable()[0].name, "Flat Betting Module");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Two messages are expected: one for the empty folder, then one for the settings, which refer to a
// module that could not be loaded. Neither closes the window.
TEST(WinStartStartUp, EmptyBetModulesFolderIsReportedAndTheWindowStillOpens) {
  TestProgramFolder folder(kNoModules);
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  const WinStart::StartUpResult result = window.StartUp("", folder.ExecutablePath());
  EXPECT_TRUE(result.keepOpen);
  // Guards the access to the first box below, which would be invalid if nothing had been recorded.
  ASSERT_TRUE(boxes.Shown("No Bet Modules"));
  EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("There are no Betting Modules"));
  EXPECT_EQ(session.ModuleCount(), 0);
  EXPECT_EQ(session.CurrentSimSetup()->moduleCount, 0);
  // The shipped settings name a module that is not there.
  EXPECT_TRUE(boxes.Shown("Default options failed to load"));
}

// The file announces 2 betting systems but holds 1 block. The load must leave no partly read
// system behind, and the message must name the copy that was made of the file, because the
// shutdown save then writes a new default file.
TEST(WinStartStartUp, FailedDefaultFileIsReportedKeptAsACopyAndTheSettingsStartEmpty) {
  TestProgramFolder folder;
  const fs::path defaultFile = folder.WriteFile("Rolvane.dat", kCountErrorFile);
  MessageBoxRecorder boxes;
  {
    WinStart window;
    Session& session = window.CurrentSession();
    const WinStart::StartUpResult result = window.StartUp("", folder.ExecutablePath());
    EXPECT_TRUE(result.keepOpen);
    // Exactly one box: the failed load and the place of the copy are told together. The check also
    // protects the reference taken to the first element.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const rolvane::MessageBoxRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.title, "Default options failed to load");
    EXPECT_TRUE(box.text.startsWith("The default options could not be loaded. The error was:\n"
                                    "Number of bet systems is less than the number specified: 2"))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::fromStdString(folder.CurrentFolder().string() + "/Rolvane.dat.bak")))
        << box.text.toStdString();
    EXPECT_EQ(session.CurrentSimSetup()->betSystemCount, 0);
    // The count and the array go together: zero systems means a null array, not a leftover
    // allocation.
    EXPECT_EQ(session.CurrentSimSetup()->betSystems, nullptr);
  }
  // The user's file survives the shutdown save, byte for byte.
  EXPECT_EQ(ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat.bak"), kCountErrorFile);
}

// A backup never replaces an older one. With Rolvane.dat.bak already taken, the next name is
// Rolvane.dat.bak2, and both files must keep their own content after the shutdown.
TEST(WinStartStartUp, SecondFailureKeepsTheEarlierCopyToo) {
  TestProgramFolder folder;
  folder.WriteFile("Rolvane.dat.bak", "earlier copy");
  folder.WriteFile("Rolvane.dat", kCountErrorFile);
  MessageBoxRecorder boxes;
  {
    WinStart window;
    window.StartUp("", folder.ExecutablePath());
  }
  EXPECT_EQ(ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat.bak"), "earlier copy");
  EXPECT_EQ(ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat.bak2"), kCountErrorFile);
}

// When no copy can be made, the failed file itself is the last one left, so the shutdown save has
// to be skipped and the user told about it.
TEST(WinStartStartUp, DefaultFileThatCannotBeCopiedIsNotOverwritten) {
  TestProgramFolder folder;
  folder.WriteFile("Rolvane.dat", kCountErrorFile);
  // Every backup name taken by a folder: no copy can be made.
  fs::create_directory(folder.CurrentFolder() / "Rolvane.dat.bak");
  // The first copy carries no number, so numbering starts at 2. The plain name and 2 to 999 make
  // 999 occupied names.
  for (int n = 2; n < 1000; ++n) fs::create_directory(folder.CurrentFolder() / ("Rolvane.dat.bak" + std::to_string(n)));
  MessageBoxRecorder boxes;
  {
    WinStart window;
    window.StartUp("", folder.ExecutablePath());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains("will not be overwritten"));
  }
  // Read after the window is gone, because the shutdown save is what could have replaced the file.
  EXPECT_EQ(ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat"), kCountErrorFile);
}

// An unknown tag on the command line closes the program, unlike a failed default file, which only
// leaves the settings empty and the window open.
TEST(WinStartStartUp, CommandLineThatFailsEndsTheProgram) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  const WinStart::StartUpResult result = window.StartUp("no_such_tag: 1", folder.ExecutablePath());
  EXPECT_FALSE(result.keepOpen);
  // The program's exit codes run against the usual custom: 0 means that nothing was run and 1 that
  // a run was completed. The comparison also fails if the optional is empty, so a missing exit
  // code is not mistaken for 0.
  EXPECT_EQ(result.exitCode, 0) << "nothing ran: an autorun script must not read success";
  ASSERT_TRUE(boxes.Shown("Command line options failed to load"));
  EXPECT_TRUE(boxes.Boxes().back().text.startsWith("The command line options could not be loaded. The error was:\n"));
}

// The command line changes the settings in memory before its error is found. Saving them at
// shutdown would replace a good default file with a setup that has lost its betting systems, so
// this session must not save.
TEST(WinStartStartUp, CommandLineThatFailsHalfWayLeavesTheDefaultFileAlone) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  std::string defaultBefore;
  {
    WinStart window;
    // The betting systems are freed, then the block fails.
    fs::copy_file(folder.Root() / "resources" / "startup.dat", folder.CurrentFolder() / "Rolvane.dat");
    // Taken before StartUp, as the reference for the comparison after the shutdown.
    defaultBefore = ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat");
    // Two empty texts would compare equal and prove nothing.
    ASSERT_FALSE(defaultBefore.empty());
    const WinStart::StartUpResult result =
        window.StartUp("bet_systems_start: 2#bet_system_start:#bet_system_end:#bet_systems_end:", folder.ExecutablePath());
    EXPECT_EQ(result.exitCode, 0);
  }
  EXPECT_EQ(ReadWholeFile(folder.CurrentFolder() / "Rolvane.dat"), defaultBefore);
}

// Three windows run in turn. The first saves 4321 rounds, the second changes the number to 99 but
// cannot save, and the third must read 4321 again. This shows that a save goes through a temporary
// file and leaves the old one whole until it succeeds.
TEST(WinStartShutDown, SavesTheDefaultFileAndReportsAFailedSave) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  {
    WinStart window;
    // A value from the command line becomes part of the session's settings, and so of the default
    // file written at shutdown.
    window.StartUp("num_rounds: 4321", folder.ExecutablePath());
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  {
    WinStart window;
    Session& session = window.CurrentSession();
    window.StartUp("", folder.ExecutablePath());
    EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 4321) << "the shutdown save kept the session's settings";
    // Changed in memory only. If the failing save still reached the default file, the third window
    // would find 99.
    session.CurrentSimSetup()->num_rounds = 99;
    // The save's temporary file cannot be created: the save fails.
    fs::create_directory(folder.Root() / "Rolvane.dat.saving");
  }
  // Checked after the scope, because the message comes from the window's destruction.
  ASSERT_TRUE(boxes.Shown("Default options could not be saved"));
  EXPECT_TRUE(boxes.Boxes().back().text.startsWith("The default options could not be saved. The error was:\n"
                                                   "Could not open output file: "))
      << boxes.Boxes().back().text.toStdString();
  // Takes the obstacle away before the third window starts and later saves.
  fs::remove(folder.Root() / "Rolvane.dat.saving");
  {
    WinStart window;
    window.StartUp("", folder.ExecutablePath());
    EXPECT_EQ(window.CurrentSession().CurrentSimSetup()->num_rounds, 4321) << "the old default file was kept";
  }
}

// The default settings are read first and the command line on top of them. One item changes the
// simulation setup and the other a program option, so both targets are covered.
TEST(WinStartStartUp, CommandLineItemsOverrideTheDefaultFile) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  const WinStart::StartUpResult result = window.StartUp("num_rounds: 1234#replace_file: 1", folder.ExecutablePath());
  EXPECT_TRUE(result.keepOpen);
  EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 1234);
  EXPECT_TRUE(session.Options().replaceFile);
}

// With autorun, StartUp itself runs the simulation and returns when it is finished. The window
// stays minimised, nothing is asked, and the result tells the caller to close with code 1.
TEST(WinStartStartUp, AutorunRunsTheSimulationAndEndsWithExitCodeOne) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  int chooserShown = 0;
  // Counts its calls, so that any appearance of the chooser during an unattended run is noticed.
  // It has to be set before StartUp, which does the whole run.
  window.FirstActivationHooks().chooseFirstTime = [&chooserShown] { return ++chooserShown; };
  const WinStart::StartUpResult result = window.StartUp("num_rounds: 20000#autorun:", folder.ExecutablePath());
  // Gives a queued first activation the chance to run. Without it the count could be 0 just
  // because the event was still waiting.
  QCoreApplication::processEvents();
  EXPECT_EQ(chooserShown, 0);
  EXPECT_FALSE(result.keepOpen);
  ASSERT_TRUE(result.exitCode.has_value());
  EXPECT_EQ(*result.exitCode, 1);
  EXPECT_TRUE(window.isMinimized());
  EXPECT_NE(window.Status(), rolvane::kStatusNoRunYet);
  // The report lies one folder below the user data folder, so going up twice from the file must
  // lead there.
  EXPECT_EQ(window.LastReportFile().parent_path().parent_path(), folder.UserDataFolder());
  EXPECT_TRUE(fs::exists(window.LastReportFile()));
  EXPECT_TRUE(boxes.Boxes().empty());
}

// No hook is set, so nothing confirms the run. That counts as cancelled: the program ends with
// code 0, the same as for a command line that fails.
TEST(WinStartStartUp, AutorunRiskOfRuinWithoutConfirmationEndsWithExitCodeZero) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  const WinStart::StartUpResult cancelled = window.StartUp("autorun_ror:", folder.ExecutablePath());
  EXPECT_FALSE(cancelled.keepOpen);
  EXPECT_EQ(cancelled.exitCode, 0);
}

TEST(WinStartStartUp, AutorunRiskOfRuinConfirmedEndsWithExitCodeOne) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  bool asked = false;
  // The hook stands in for the user's confirmation and reports a finished run. It must be in place
  // before StartUp, which calls it while handling autorun_ror.
  window.AutorunRiskOfRuinHook() = [&asked] { asked = true; return std::optional<int32_t>(SIM_RESULT_DONE); };
  const WinStart::StartUpResult confirmed = window.StartUp("autorun_ror:", folder.ExecutablePath());
  EXPECT_TRUE(asked);
  EXPECT_EQ(confirmed.exitCode, 1);
}

// New records are filled in from the current setup, so StartUp has to load one with at least one
// shooter and one betting system first.
TEST(WinStartServices, NewRecordsTakeTheFirstShooterAndSystem) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  SimSetup& setup = *session.CurrentSimSetup();

  Shooter shooter{};
  session.InitNewShooter(shooter);
  EXPECT_STREQ(shooter.shooter_name, "New shooter");
  // The new shooter points into the setup's own array. Such a pointer is valid only as long as
  // that array is not freed or moved.
  EXPECT_EQ(shooter.shooter_system, &setup.betSystems[0]);
  EXPECT_EQ(shooter.proTest.shooter_k_conf, 95);
  EXPECT_EQ(shooter.shooter_srr, 6.0);

  TableSpot spot{};
  // A non-zero start value shows that InitNewSpot really resets the count. With 0 the check below
  // would pass even if it did nothing.
  spot.walkupCount = 3;
  session.InitNewSpot(spot);
  EXPECT_EQ(spot.walkupCount, 0);
  EXPECT_EQ(spot.walkups, nullptr);

  Walkup walkup{};
  session.InitNewWalkup(walkup);
  EXPECT_EQ(walkup.walkup_shooter, &setup.shooters[0]);
  EXPECT_EQ(walkup.walkup_freq, 1);
  EXPECT_EQ(walkup.walkup_duration, 50);
  EXPECT_EQ(walkup.walkup_bet_method, BET_METHOD_WITH_SHOOTER);
  EXPECT_EQ(walkup.walkup_alt_system, &setup.betSystems[0]);
}

// Clearing replaces the simulation object instead of emptying it. The loaded modules, the warning
// choice and the modified mark carry over, while the settings file name is forgotten and the title
// goes back to the default file.
TEST(WinStartServices, ClearSettingsStartsAnEmptySimulationWithTheSameModules) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  session.Options().currentSettingsFile = "mine.rvs";
  session.Options().warnWizard = false;
  session.SetSettingsModified(true);
  // Kept for comparing addresses only; after ClearSettings the session uses another simulation.
  CrapsSim* before = session.Simulation();

  // False means clear without asking, so no confirmation hook is needed.
  window.ClearSettings(false);
  EXPECT_NE(session.Simulation(), before);
  // Fetched after the clearing, since a reference taken earlier would belong to the previous
  // simulation.
  const SimSetup& setup = *session.CurrentSimSetup();
  EXPECT_EQ(setup.betSystemCount, 0);
  EXPECT_EQ(setup.shooterCount, 0);
  EXPECT_EQ(setup.spotCount, 0);
  EXPECT_EQ(setup.moduleCount, 1);
  EXPECT_EQ(setup.modules, session.ModuleTable());
  // The options hold their own pointer to the simulation, which must follow the replacement or
  // later option changes would reach the old one.
  EXPECT_EQ(session.Options().Simulation(), session.Simulation());
  EXPECT_TRUE(session.Options().currentSettingsFile.empty());
  EXPECT_FALSE(session.Options().warnWizard);
  EXPECT_TRUE(session.SettingsModified());
  EXPECT_EQ(window.windowTitle(), "Rolvane: default file");
}

TEST(WinStartServices, ClearSettingsAsksAndHonoursTheAnswer) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  // Switched off first, so that the reset asked for in the second answer becomes visible.
  session.Options().warnWizard = false;

  // A refusal must leave the setup as it was, with its 2 shooters.
  window.ConfirmClearSettingsHook() = [](bool&) { return false; };
  window.ClearSettings(true);
  EXPECT_EQ(session.CurrentSimSetup()->shooterCount, 2);

  // The assignment does two jobs: it asks for the warnings to be reset through the reference and
  // returns true as the consent.
  window.ConfirmClearSettingsHook() = [](bool& resetWarnings) { return resetWarnings = true; };
  window.ClearSettings(true);
  EXPECT_EQ(session.CurrentSimSetup()->shooterCount, 0);
  EXPECT_TRUE(session.Options().warnWizard);
}

// Showing the window a second time must not bring the chooser back. Events are processed after
// each showing, so that a repeated activation would have run before the count is compared with 1.
TEST(WinStartFirstActivation, HappensOnceWhenShown) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  window.StartUp("", folder.ExecutablePath());
  int chooserShown = 0;
  window.FirstActivationHooks().chooseFirstTime = [&chooserShown] {
    ++chooserShown;
    return rolvane::kFirstTimeJustRun;
  };
  window.show();
  QCoreApplication::processEvents();
  window.hide();
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(chooserShown, 1);
  EXPECT_EQ(window.windowTitle(), "Rolvane: default file");
  EXPECT_EQ(window.Controls().label_Status->text(), "");
}

}  // namespace

namespace {

TEST(WinStartStartUp, DefaultFileOfTheProgramFolderIsReadFromAnyWorkingFolder) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before StartUp reads it.
  std::ofstream(folder.Root() / "Rolvane.dat") << "rolvane_v_1_0:\nnum_rounds: 777\nrolvane_end:\n";
  WinStart window;
  Session& session = window.CurrentSession();
  window.StartUp("", folder.ExecutablePath());
  EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 777) << "the user's settings, not the shipped ones";
  // The shipped settings have 2 shooters and this file names none, so 0 shows that the two were
  // not mixed.
  EXPECT_EQ(session.CurrentSimSetup()->shooterCount, 0);
  EXPECT_FALSE(fs::exists(folder.CurrentFolder() / "Rolvane.dat"));
}

// The leftover is placed in both folders where a default file can lie, and the start must clean up
// both.
TEST(WinStartStartUp, SaveLeftHalfWayByAKillIsRemovedAtTheNextStart) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  std::ofstream(folder.Root() / "Rolvane.dat.saving") << "3A0F";
  std::ofstream(folder.CurrentFolder() / "Rolvane.dat.saving") << "3A0F";
  WinStart window;
  window.StartUp("", folder.ExecutablePath());
  EXPECT_FALSE(fs::exists(folder.Root() / "Rolvane.dat.saving"));
  EXPECT_FALSE(fs::exists(folder.CurrentFolder() / "Rolvane.dat.saving"));
}

TEST(WinStartStartUp, HelpComesFromTheProgramFolderOnly) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  // A decoy: a help folder in the working folder must not be picked up in place of the program's
  // own.
  fs::create_directories(folder.CurrentFolder() / "help");
  WinStart window;
  window.StartUp("", folder.ExecutablePath());
  EXPECT_EQ(window.CurrentSession().HelpFilePath(), folder.Root() / "help");
}

// A value out of range is milder than an unknown tag: it is refused, the setting keeps a valid
// value, and reading goes on. The line after the refused output_type still counts, giving 555
// rounds, and the window stays open.
TEST(WinStartStartUp, RefusedValuesAreToldAndTheRestOfTheSettingsKept) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  std::ofstream(folder.CurrentFolder() / "Rolvane.dat") << "rolvane_v_1_0:\noutput_type: 3\nnum_rounds: 555\nrolvane_end:\n";
  WinStart window;
  Session& session = window.CurrentSession();
  const WinStart::StartUpResult result = window.StartUp("table_min: 99999999999", folder.ExecutablePath());
  EXPECT_TRUE(result.keepOpen);
  EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 555);
  EXPECT_EQ(session.CurrentSimSetup()->output_type, OUTPUT_TEXT);
  // The refusals from the default file and from the command line are gathered into one box, so
  // both lines are looked for in the same text.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const QString text = boxes.Boxes()[0].text;
  EXPECT_TRUE(text.contains("Data out of range [0, 2] in the line 'output_type: 3'")) << text.toStdString();
  EXPECT_TRUE(text.contains("in the line 'table_min: 99999999999'")) << text.toStdString();
}

}  // namespace
