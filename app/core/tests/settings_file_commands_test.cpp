/*
 * Tests the commands with which the main window saves and opens settings files: naming the file,
 * replacing one, failing, and asking about unsaved changes. The command tests start a main window
 * with StartedMainWindow, while ScriptedFileDialogs and ScriptedMessageBoxes give prepared answers
 * in the user's place and record what was asked. A test therefore checks both the questions and
 * their effect. The effect is read from the file on disk, from the session with its simulation,
 * current file and modified flag, and from the window title.
 */
#include "mainwindow/settings_file_commands.h"

#include "shell_test_support.h"

#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// The scripted dialogs take their answers as QString, while the tests build their names as file
// system paths.
QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(WithSettingsExtension, AddsRvsOnlyToANewNameWithoutExtension) {
  TestProgramFolder folder;
  // A file without an extension that is already on disk: choosing it means this very file, so its
  // name must stay as it is.
  const fs::path existing = folder.WriteFile("plain", "x");
  struct Case {
    fs::path chosen;
    fs::path expected;
  };
  // Only the first name gets .rvs. The name with a dot at its end keeps it, as std::filesystem
  // reports that lone dot as an extension.
  const Case cases[] = {
      {folder.CurrentFolder() / "mine", folder.CurrentFolder() / "mine.rvs"},
      {folder.CurrentFolder() / "mine.txt", folder.CurrentFolder() / "mine.txt"},
      {folder.CurrentFolder() / "mine.", folder.CurrentFolder() / "mine."},
      {existing, existing},
  };
  for (const Case& c : cases) EXPECT_EQ(WithSettingsExtension(c.chosen), c.expected) << c.chosen;
}

TEST(SaveSettingsAs, AddsTheExtensionSavesAndMakesTheFileCurrent) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path chosen = main.folder.CurrentFolder() / "my settings";
  ScriptedFileDialogs dialogs({Text(chosen)});
  // Set by hand, so that finding the flag false later shows that the save has cleared it.
  main.session.SetSettingsModified(true);

  ASSERT_TRUE(SaveSettingsAs(main.window));
  const fs::path saved = main.folder.CurrentFolder() / "my settings.rvs";
  EXPECT_TRUE(fs::exists(saved));
  // Looks for the marker with which the settings texts in the opening tests begin, so an empty
  // file would not pass.
  EXPECT_NE(ReadWholeFile(saved).find("rolvane_v_1_0"), std::string::npos);
  EXPECT_EQ(main.session.Options().currentSettingsFile, saved.string());
  EXPECT_EQ(main.session.Options().settingsFolder, main.folder.CurrentFolder().string());
  EXPECT_FALSE(main.session.SettingsModified());
  EXPECT_TRUE(main.window.windowTitle().startsWith("Rolvane: ..."));
  EXPECT_TRUE(main.window.windowTitle().endsWith("my settings.rvs"));

  // The dialog started in the settings folder with the default name.
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const FileDialogRequest& request = dialogs.Requests()[0];
  EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
  EXPECT_EQ(request.title, "Save Simulation Settings");
  // The request dates from before the save, which has since moved settingsFolder to the folder of
  // the chosen file. That is why the start path is compared with the program folder.
  EXPECT_EQ(request.startPath, Text(main.session.ProgramFolder() / "rolvane.rvs"));
  EXPECT_EQ(request.helpTopic, 119);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(SaveSettingsAs, AsksBeforeReplacingTheFileTheExtensionLeadsTo) {
  struct Case {
    QMessageBox::StandardButton answer;
    bool replaced;
  };
  for (const Case c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
    // Each answer gets a new main window and a newly written file, so the first case cannot
    // influence the second.
    ScriptedMessageBoxes boxes({c.answer});
    StartedMainWindow main;
    const fs::path existing = main.folder.WriteFile("taken.rvs", "keep me");
    // The chosen name, taken, is not on disk. Only with .rvs added does it meet an existing file,
    // so the question has to come after the extension.
    ScriptedFileDialogs dialogs({Text(main.folder.CurrentFolder() / "taken")});
    main.session.SetSettingsModified(true);

    EXPECT_EQ(SaveSettingsAs(main.window), c.replaced);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains("taken.rvs already exists"));
    // With No as the default button, a hasty Enter keeps the file.
    EXPECT_EQ(boxes.Boxes()[0].defaultButton, QMessageBox::No);
    // The file exists after either answer; only its content tells whether it was replaced.
    EXPECT_EQ(ReadWholeFile(existing) == "keep me", !c.replaced);
    EXPECT_EQ(main.session.SettingsModified(), !c.replaced);
  }
}

TEST(SaveSettingsAs, CancelledDialogSavesNothing) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  // No value stands for a file dialog that the user cancelled.
  ScriptedFileDialogs dialogs({std::nullopt});
  main.session.SetSettingsModified(true);
  EXPECT_FALSE(SaveSettingsAs(main.window));
  EXPECT_TRUE(main.session.SettingsModified());
  EXPECT_TRUE(main.session.Options().currentSettingsFile.empty());
}

TEST(SaveSettings, FailureIsReportedAndTheSettingsStayChanged) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path current = main.folder.CurrentFolder() / "kept.rvs";
  // A successful save first makes kept.rvs the current file, so the end of the test can show that
  // the failed save did not put its own name there.
  ASSERT_TRUE(SaveSettingsTo(main.window, current));
  main.session.SetSettingsModified(true);
  // A folder that does not exist cannot take the file: the box says so in
  // the system's words.
  const QString chosen = Text(main.folder.CurrentFolder() / "missing" / "new.rvs");
  ScriptedFileDialogs dialogs({chosen});

  EXPECT_FALSE(SaveSettingsAs(main.window));
  ASSERT_EQ(boxes.Titles(), QStringList{"Could not save simulation settings"});
  // One arg() call fills both places marked %1, as the path appears in the program's sentence and
  // again in the error.
  EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("The simulation settings could not be saved to '%1'. The error was:\n"
                                                  "Could not open output file: %1 (No such file or directory)")
                                       .arg(chosen));
  EXPECT_TRUE(main.session.SettingsModified());
  EXPECT_EQ(main.session.Options().currentSettingsFile, current.string());
}

TEST(SaveSettings, WritesTheCurrentFileWithoutAskingForAName) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path current = main.folder.CurrentFolder() / "current.rvs";
  ASSERT_TRUE(SaveSettingsTo(main.window, current));
  // Changed after the first save, so only the second save can have written this number to the
  // file.
  main.session.CurrentSimSetup()->num_rounds = 4321;
  main.session.SetSettingsModified(true);
  // No answer is prepared, because the file already has a name and no dialog may be asked for.
  ScriptedFileDialogs dialogs({});

  EXPECT_TRUE(SaveSettings(main.window));
  EXPECT_TRUE(dialogs.Requests().empty());
  EXPECT_NE(ReadWholeFile(current).find("num_rounds: 4321"), std::string::npos);
  EXPECT_FALSE(main.session.SettingsModified());
}

// The current settings written by the program itself.
fs::path WriteSettingsFile(StartedMainWindow& main, const std::string& name) {
  // Saving also makes the file the current one. A test that wants to see opening do so has to
  // clear currentSettingsFile first.
  const fs::path path = main.folder.CurrentFolder() / name;
  EXPECT_TRUE(SaveSettingsTo(main.window, path));
  return path;
}

TEST(OpenSettings, LoadsTheChosenFileIntoANewSimulation) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  main.session.CurrentSimSetup()->num_rounds = 777;
  const fs::path file = WriteSettingsFile(main, "seven.rvs");
  // Differs from the 777 in the file, so that number can only come back through the load.
  main.session.CurrentSimSetup()->num_rounds = 5;
  main.session.Options().currentSettingsFile.clear();
  // Unsaved changes would bring up a question first, and no answer to one is prepared here.
  main.session.SetSettingsModified(false);
  // Kept for comparing addresses only: after a successful opening this simulation has been
  // replaced and must not be used.
  CrapsSim* before = main.session.Simulation();
  ScriptedFileDialogs dialogs({Text(file)});

  EXPECT_TRUE(OpenSettings(main.window));
  EXPECT_NE(main.session.Simulation(), before);
  EXPECT_EQ(main.session.CurrentSimSetup()->num_rounds, 777);
  // A new simulation has to be given the loaded betting module again; the count shows that it was.
  EXPECT_EQ(main.session.CurrentSimSetup()->moduleCount, 1);
  EXPECT_EQ(main.session.Options().currentSettingsFile, file.string());
  // The title holds only the last 27 characters of the path, after the dots.
  EXPECT_EQ(main.window.windowTitle(), "Rolvane: ..." + Text(file).right(27));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].title, "Open simulation settings");
  EXPECT_EQ(dialogs.Requests()[0].mode, FileDialogRequest::Mode::Open);
  EXPECT_EQ(dialogs.Requests()[0].filters,
            (QStringList{"Rolvane file (.rvs) (*.rvs)", "All files (*.*)"}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(OpenSettings, FileThatFailsToLoadKeepsTheCurrentSimulation) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  // The block of shooters is opened and closed with nothing in between, and the closing
  // rolvane_end is missing, so the file cannot be loaded.
  const fs::path broken = main.folder.WriteFile("broken.rvs", "rolvane_v_1_0:\nshooters_start: 3\nshooters_end:\n");
  CrapsSim* before = main.session.Simulation();
  const int32_t shooters = main.session.CurrentSimSetup()->shooterCount;
  ScriptedFileDialogs dialogs({Text(broken)});

  EXPECT_FALSE(OpenSettings(main.window));
  // The simulation must still be the same object, so the exchange may be made only after a load
  // has succeeded.
  EXPECT_EQ(main.session.Simulation(), before);
  // The options hold a simulation pointer of their own, which has to agree with the session's
  // after a failed load too.
  EXPECT_EQ(main.session.Options().Simulation(), before);
  EXPECT_EQ(main.session.CurrentSimSetup()->shooterCount, shooters);
  EXPECT_TRUE(main.session.Options().currentSettingsFile.empty());
  ASSERT_EQ(boxes.Titles(), QStringList{"Could not load simulation settings"});
  EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("The simulaton options file '" + Text(broken) +
                                                "'\ncould not be loaded. The error was:\n"));
}

TEST(OpenSettings, RefusedValuesAreToldAndTheFileStillOpens) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path file =
      main.folder.WriteFile("odd.rvs", "rolvane_v_1_0:\nnum_rounds: 888\nsim_type: 9\nrolvane_end:\n");
  ScriptedFileDialogs dialogs({Text(file)});
  EXPECT_TRUE(OpenSettings(main.window));
  EXPECT_EQ(main.session.CurrentSimSetup()->num_rounds, 888);
  // 9 lies outside the range from 0 to 1, so this value falls back to its default, while the good
  // num_rounds beside it is kept.
  EXPECT_EQ(main.session.CurrentSimSetup()->sim_type, SIM_NORMAL);
  ASSERT_EQ(boxes.Titles(), QStringList{"Settings replaced by their defaults"});
  EXPECT_TRUE(boxes.Boxes()[0].text.contains("Data out of range [0, 1] in the line 'sim_type: 9'; the default 0 is used"))
      << boxes.Boxes()[0].text.toStdString();
}

TEST(OpenSettings, ChangedSettingsAreOfferedForSavingFirst) {
  struct Case {
    QMessageBox::StandardButton answer;
    bool dialogShown;
    bool savedFirst;
  };
  // Cancel stops before the file dialog, No goes on and leaves the file as it was, and Yes writes
  // the file before the dialog comes up.
  const Case cases[] = {
      {QMessageBox::Cancel, false, false},
      {QMessageBox::No, true, false},
      {QMessageBox::Yes, true, true},
  };
  for (const Case& c : cases) {
    ScriptedMessageBoxes boxes({c.answer});
    StartedMainWindow main;
    const fs::path current = main.folder.CurrentFolder() / "current.rvs";
    ASSERT_TRUE(SaveSettingsTo(main.window, current));
    // Changed after the save, so 999 is found in the file only if the question led to a second
    // save.
    main.session.CurrentSimSetup()->num_rounds = 999;
    main.session.SetSettingsModified(true);
    // The file dialog is cancelled wherever it appears, so OpenSettings answers false in all three
    // cases. They differ only in the dialogs shown and in the file.
    ScriptedFileDialogs dialogs({std::nullopt});

    EXPECT_FALSE(OpenSettings(main.window));
    // An ASSERT, because the next line reads the first box and would reach into an empty list.
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].title, "Simulation settings changed");
    EXPECT_EQ(dialogs.Requests().size(), c.dialogShown ? 1u : 0u);
    EXPECT_EQ(ReadWholeFile(current).find("num_rounds: 999") != std::string::npos, c.savedFirst);
  }
}

}  // namespace
