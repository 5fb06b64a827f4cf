/*
 * Drives the main window's menu, buttons, report summary and title as a user would, and checks
 * what is shown, opened or saved. Each StartedMainWindow brings a window, its commands, a session
 * and a folder of its own. Message boxes, file dialogs and the opening of files are replaced by
 * scripted or recording objects, which must be in place before the command runs and are read
 * afterwards. The summary and title tests set the state directly, call the update and compare the
 * labels.
 */
#include "mainwindow/main_window_commands.h"

#include "dialog_script.h"
#include "run/win_sim_done.h"
#include "shell/desktop_programs.h"
#include "shell_test_support.h"

#include <rolvane_version.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// Captions and help texts are compared character for character, including the '&' that marks a
// shortcut letter and the two spaces in "Getting  started". An empty help text means that the item
// must have no status tip.
TEST(MainMenu, EveryItemWithItsCaptionAndHelpText) {
  StartedMainWindow main;
  struct Item {
    MainCommand command;
    const char* caption;
    const char* helpText;
  };
  const Item items[] = {
      {kCmdOpenSettings, "Open settings...", "Replace current settings from saved file"},
      {kCmdSaveSettings, "Save settings", "Save current settings to file"},
      {kCmdSaveSettingsAs, "Save settings as...", "Save current settings to new file"},
      {kCmdClearSettings, "Clear settings...", ""},
      {kCmdSetupWizard, "Simulation wizard...", ""},
      {kCmdProTestWizard, "Pro Test Wizard...", ""},
      {kCmdExit, "E&xit", "Quit this program"},
      {kCmdSimulationSetup, "Simulation setup...", "Setup simulation options"},
      {kCmdCrapsSetup, "Craps setup...", "Setup craps game options"},
      {kCmdBettingSystems, "Betting systems...", "Configure betting systems"},
      {kCmdShooters, "Shooters...", "Setup craps shooters"},
      {kCmdTableSpots, "Table/spots...", "Setup shooters at the table spots"},
      {kCmdRunSimulation, "Run simulation", ""},
      {kCmdRunRiskOfRuin, "Run ROR simulation...", ""},
      {kCmdViewReport, "View current report...", ""},
      {kCmdViewOtherReport, "View other report...", ""},
      {kCmdDiceSetOptimizer, "Pro Test dice set optimizer...", ""},
      {kCmdProTestSolver, "Pro Test solver...", ""},
      {kCmdTossbook, "Switch to Tossbook...", ""},
      {kCmdRecordingSheetSpreadsheet, "Pro Test Recording Sheet (spreadsheet)...", ""},
      {kCmdRecordingSheetHtml, "Pro Test Recording Sheet (HTML)", ""},
      {kCmdRiskCalculators, "ROR calculator...", ""},
      {kCmdHelpTopics, "Help &topics...", "Help on using the program"},
      {kCmdGettingStarted, "Getting  started with Rolvane...", ""},
      {kCmdHelpProTest, "Help with Pro Test...", ""},
      {kCmdDocumentation, "PDF documentation (Internet download)...", ""},
      {kCmdWebSite, "&Web site...", "Bring up web site about this program"},
      {kCmdAbout, "&About...", "About this program"},
  };
  for (const Item& item : items) {
    QAction* action = main.commands.Action(item.command);
    // Stops here on a command without an action, since the lines below use the pointer.
    ASSERT_NE(action, nullptr) << item.caption;
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->statusTip(), item.helpText);
  }
  QStringList popups;
  for (QAction* popup : main.window.menuBar()->actions()) popups << popup->text();
  // Compares the list as a whole, so the order of the menus counts and an additional menu fails.
  EXPECT_EQ(popups, (QStringList{"&File", "&Settings", "Simulation", "&Tools", "&Help"}));
}

TEST(MainWindowCommands, WindowsOfOtherPartsWaitForTheirProviderAndSetupsMarkChanges) {
  StartedMainWindow main;
  Ui::ID_WinStart& controls = main.window.Controls();
  // Before a provider is given, the command is disabled both in the menu and on its button.
  // Running a simulation needs none here.
  EXPECT_FALSE(main.commands.Action(kCmdSimulationSetup)->isEnabled());
  EXPECT_FALSE(controls.cb_Sim->isEnabled());
  EXPECT_TRUE(controls.cb_RunSim->isEnabled());

  struct Case {
    MainCommand command;
    QPushButton* button;
    bool confirmed;
    bool marksChanged;
  };
  // The craps setup comes twice to show that only a confirmed window marks the settings as
  // changed. The shooters are confirmed too, yet leave the mark alone.
  const Case cases[] = {
      {kCmdSimulationSetup, controls.cb_Sim, true, true},
      {kCmdCrapsSetup, controls.cb_Craps, true, true},
      {kCmdCrapsSetup, controls.cb_Craps, false, false},
      {kCmdShooters, controls.cb_Shooter, true, false},  // list editors mark changes themselves
  };
  for (const Case& c : cases) {
    int calls = 0;
    // The callback refers to this pass's counter, so it is good only until the pass ends. The
    // second craps case puts its own callback in place of the first.
    main.commands.Provide(c.command, [&calls, &c] {
      ++calls;
      return c.confirmed;
    });
    // The session is shared by the cases: a mark left by the case before would make the
    // unconfirmed one look as if it had set it.
    main.session.SetSettingsModified(false);
    EXPECT_TRUE(c.button->isEnabled());
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main.session.SettingsModified(), c.marksChanged);
  }
}

TEST(MainWindowCommands, ViewReportBeforeAnyRunSaysSo) {
  // Made before the main window and so destroyed after it, which keeps the scripted answers in
  // place for the window's whole life.
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  QTest::mouseClick(main.window.Controls().cb_ViewReport, Qt::LeftButton);
  // Must hold before the first box is read, because an empty list has no element 0.
  ASSERT_EQ(boxes.Titles(), QStringList{"No report file"});
  EXPECT_EQ(boxes.Boxes()[0].text, "You have not yet run a simulation to get a report file to view");
}

TEST(MainWindowCommands, RunButtonRunsShowsTheResultAndUpdatesTheSummary) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  main.session.CurrentSimSetup()->num_rounds = 20000;
  RecordedOpens opens;
  QString message;
  // Set up before the click because the run and its result window both happen within that click:
  // the checks below follow it without waiting. The text is copied out while the window exists.
  WhenShown<WinSimDone>([&message](WinSimDone& done) {
    message = done.Controls().textb_Info->toPlainText();
    QTest::mouseClick(done.Controls().cb_ViewReport, Qt::LeftButton);
  });
  QTest::mouseClick(main.window.Controls().cb_RunSim, Qt::LeftButton);

  EXPECT_EQ(main.window.Status(), SIM_RESULT_DONE);  // the shipped settings add no warnings
  EXPECT_FALSE(message.isEmpty());
  EXPECT_FALSE(main.window.Controls().label_Status->text().isEmpty());
  EXPECT_TRUE(main.window.Controls().label_Expectation->text().endsWith('%'));
  // View report opened a viewing copy in the per-user folder.
  ASSERT_EQ(opens.Urls().size(), 1u);
  const fs::path viewed = opens.Urls()[0].toLocalFile().toStdString();
  // The copy lies beside the report with a name of its own that begins with "junk", and has the
  // same contents.
  EXPECT_EQ(viewed.parent_path(), main.window.LastReportFile().parent_path());
  EXPECT_EQ(viewed.filename().string().substr(0, 4), "junk");
  EXPECT_EQ(ReadWholeFile(viewed), ReadWholeFile(main.window.LastReportFile()));
}

// What the user sees: after a run, and for every status that shows a run,
// each value of the summary is on screen and as wide as its text.
TEST(ReportSummary, EveryValueIsShownWholeAfterARun) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  main.session.CurrentSimSetup()->num_rounds = 2000;
  // Labels in a window that is not shown report themselves as not visible, and the checks below
  // ask for that.
  main.window.show();
  WhenShown<WinSimDone>([](WinSimDone& done) { done.Controls().cb_OK->click(); });
  QTest::mouseClick(main.window.Controls().cb_RunSim, Qt::LeftButton);
  ASSERT_EQ(main.window.Status(), SIM_RESULT_DONE);

  const Ui::ID_WinStart& controls = main.window.Controls();
  // One real run supplies the values; the other statuses are then set by hand over the same
  // results.
  for (const int32_t status : {SIM_RESULT_DONE, SIM_RESULT_CANCELLED, SIM_RESULT_WARNINGS}) {
    main.window.SetStatus(status);
    main.window.UpdateReportSummary();
    // Lets the layout give the labels their new sizes before they are measured.
    QCoreApplication::processEvents();
    for (const QLabel* value : {controls.label_ReportFile, controls.label_Status, controls.label_Expectation,
                                controls.label_EarningsHour, controls.label_RoundsDone}) {
      const std::string name = value->objectName().toStdString();
      // An empty text has no width and would pass the width check below without showing anything.
      ASSERT_FALSE(value->text().isEmpty()) << name << " " << status;
      EXPECT_TRUE(value->isVisible()) << name;
      // A label narrower than its text in its own font would cut the text off.
      EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text())) << name << " " << status;
      EXPECT_GT(value->height(), 0) << name;
    }
  }
}

TEST(MainWindowCommands, ViewOtherReportOpensTheChosenFileByItsKind) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path html = main.folder.WriteFile("old.HTM", "<p>x</p>");
  const fs::path text = main.folder.WriteFile("old.txt", "x");
  // The paths are handed out in order, one to each call of ViewOtherReport below.
  ScriptedFileDialogs dialogs({QString::fromStdString(html.string()), QString::fromStdString(text.string())});
  RecordedOpens opens;
  main.commands.ViewOtherReport();
  main.commands.ViewOtherReport();
  ASSERT_EQ(opens.Urls().size(), 2u);
  // No copy is made of another report.
  EXPECT_EQ(opens.Urls()[0].toLocalFile().toStdString(), html.string());
  EXPECT_EQ(opens.Urls()[1].toLocalFile().toStdString(), text.string());
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[0].title, "Simulation result file");
  // It starts where the reports are written: the per-user folder.
  EXPECT_EQ(dialogs.Requests()[0].startPath,
            QString::fromStdString(
                (main.folder.UserDataFolder() / "Rolvane" / main.session.Options().outputFile).string()));
}

// Without a program for the file the user hears which file and what to
// install, instead of nothing happening.
TEST(MainWindowCommands, OpeningWithoutADesktopProgramSaysWhatToInstall) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  const fs::path text = main.folder.WriteFile("old.txt", "x");
  ScriptedFileDialogs dialogs({QString::fromStdString(text.string())});
  RecordedOpens opens;
  QStringList askedFor;
  // Answers that no type has a program, and notes which types were asked for. The lookup is asked
  // before the opening, so nothing may reach opens.
  SetDesktopProgramLookup([&askedFor](const QString& mimeType) {
    askedFor << mimeType;
    return false;
  });
  main.commands.ViewOtherReport();
  main.commands.Trigger(kCmdDocumentation);
  main.commands.Trigger(kCmdWebSite);
  // The lookup is global and refers to the local askedFor, so it has to be removed before the test
  // returns. It comes ahead of the assertions because a failing ASSERT leaves the test at once.
  SetDesktopProgramLookup({});
  EXPECT_TRUE(opens.Urls().empty());
  // The text file is asked for by its own type, the two addresses by the handler of their scheme.
  EXPECT_EQ(askedFor, (QStringList{"text/plain", "x-scheme-handler/https", "x-scheme-handler/https"}));
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Titles()[0], "No program to open the file");
  EXPECT_TRUE(boxes.Boxes()[0].text.contains(QString::fromStdString(text.string()))) << boxes.Boxes()[0].text.toStdString();
  EXPECT_TRUE(boxes.Boxes()[0].text.contains("a text editor")) << boxes.Boxes()[0].text.toStdString();
  // The boxes follow the order of the commands: 0 is the report, 1 the documentation and 2 the web
  // site.
  EXPECT_TRUE(boxes.Boxes()[2].text.contains(QLatin1String(kProductWebAddress))) << boxes.Boxes()[2].text.toStdString();
  EXPECT_TRUE(boxes.Boxes()[2].text.contains("a web browser")) << boxes.Boxes()[2].text.toStdString();
}

TEST(MainWindowCommands, ViewReportWhoseProgramDoesNotStartSaysSo) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  // Sets the report directly, so no simulation has to run first.
  main.window.SetLastReportFile(main.folder.WriteFile("last.txt", "report"));
  // Here the opening itself is answered with failure, a later step than the missing program in the
  // test above, but the user gets a box with the same title.
  RecordedOpens opens(false);
  QTest::mouseClick(main.window.Controls().cb_ViewReport, Qt::LeftButton);
  ASSERT_EQ(boxes.Titles(), QStringList{"No program to open the file"});
}

TEST(MainWindowCommands, DocumentationAndWebSiteOpenTheBuildsAddresses) {
  StartedMainWindow main;
  RecordedOpens opens;
  main.commands.Trigger(kCmdDocumentation);
  main.commands.Trigger(kCmdWebSite);
  ASSERT_EQ(opens.Urls().size(), 2u);
  EXPECT_EQ(opens.Urls()[0].toString(), QString::fromLatin1(kDocumentationAddress));
  EXPECT_EQ(opens.Urls()[1].toString(), QString::fromLatin1(kProductWebAddress));
}

TEST(MainWindowCommands, HiddenSaveButtonWritesTheDefaultFileAndSaysSo) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  main.session.CurrentSimSetup()->num_rounds = 2468;
  main.window.Controls().cb_SaveOptions->click();
  ASSERT_EQ(boxes.Titles(), QStringList{"Options saved"});
  EXPECT_EQ(boxes.Boxes()[0].text, "The current settings have been saved to the local 'rolvane.dat' file");
  // Changes the value in memory after saving, so the 2468 found below can only have come back from
  // the file. The setup is fetched anew after loading instead of being kept in a pointer.
  main.session.CurrentSimSetup()->num_rounds = 1;
  ASSERT_TRUE(main.session.Options().Load());
  EXPECT_EQ(main.session.CurrentSimSetup()->num_rounds, 2468);
}

TEST(ReportSummary, StatusTextAndWhatEachStatusShows) {
  StartedMainWindow main;
  // 70 characters: shown as its first 25, " ... " and its last 30.
  const std::string longPath = "/reports/" + std::string(51, 'a') + "/rvsim.txt";
  ASSERT_EQ(longPath.size(), 70u);
  main.window.SetLastReportFile(longPath);
  main.session.CurrentSimSetup()->expectation = -0.0123;
  // 25 + 5 + 30 makes 60 characters: "/reports/" with 16 letters, " ... ", then 20 letters with
  // "/rvsim.txt".
  const QString shortened = QString::fromStdString(longPath.substr(0, 25) + " ... " + longPath.substr(40));

  // showsRun tells whether the report file and the expectation are filled in or left empty for
  // that status.
  struct Case {
    int32_t status;
    const char* text;
    bool showsRun;
  };
  // Only status 2 and kStatusNoRunYet hide the run. A number without a text of its own, such as 5,
  // leaves the status empty but still shows the values.
  const Case cases[] = {
      {0, "Simulation completed successfuly", true},
      {1, "Simulation cancelled before completed", true},
      {2, "Simulation had errors. See report file", false},
      {3, "Simulation completed, but with warnings", true},
      {4, "Simulation not yet run", true},
      {kStatusNoRunYet, "", false},
      {5, "", true},
  };
  const Ui::ID_WinStart& controls = main.window.Controls();
  for (const Case& c : cases) {
    main.window.SetStatus(c.status);
    main.window.UpdateReportSummary();
    EXPECT_EQ(controls.label_Status->text(), c.text) << c.status;
    EXPECT_EQ(controls.label_ReportFile->text(), c.showsRun ? shortened : QString()) << c.status;
    // The expectation is a fraction and is shown in percent with six decimals: -0.0123 * 100 gives
    // -1.230000%.
    EXPECT_EQ(controls.label_Expectation->text(), c.showsRun ? "-1.230000%" : "") << c.status;
  }
}

TEST(WindowTitle, ProductNameAndTheSettingsFileShortenedToItsEnd) {
  StartedMainWindow main;
  // 22 characters of folder, 19 letters and 4 of extension make 45.
  const std::string path45 = "/home/player/settings/" + std::string(19, 'b') + ".rvs";
  ASSERT_EQ(path45.size(), 45u);
  const std::string path30(30, 'c');
  struct Case {
    std::string settingsFile;
    QString title;
  };
  // Spaces around the name are dropped, and a name of nothing but spaces counts as none. A path of
  // 30 characters is still shown whole. The one of 45 becomes "..." and its last 27, from "ngs/"
  // on, which is 30 again.
  const Case cases[] = {
      {"", "Rolvane: default file"},
      {"   ", "Rolvane: default file"},
      {"  short.rvs ", "Rolvane: short.rvs"},
      {path30, QString::fromStdString("Rolvane: " + path30)},
      {path45, QString::fromStdString("Rolvane: ..." + path45.substr(45 - 27))},
  };
  for (const Case& c : cases) {
    main.session.Options().currentSettingsFile = c.settingsFile;
    main.window.UpdateWindowTitle();
    EXPECT_EQ(main.window.windowTitle(), c.title) << c.settingsFile;
  }
}

TEST(MainWindowCommands, ExitAsksOnlyWithAChangedSettingsFile) {
  struct Case {
    bool settingsFile;
    bool modified;
    QMessageBox::StandardButton answer;
    bool asked;
    bool closed;
  };
  // The question needs both a settings file and a change. In the cases without a question the
  // scripted answer is Cancel, so a question asked by mistake would also show as a window that
  // stays open.
  const Case cases[] = {
      {false, true, QMessageBox::Cancel, false, true},  // the default file is saved at the end anyway
      {true, false, QMessageBox::Cancel, false, true},
      {true, true, QMessageBox::Cancel, true, false},
      {true, true, QMessageBox::No, true, true},
      {true, true, QMessageBox::Yes, true, true},
  };
  for (const Case& c : cases) {
    ScriptedMessageBoxes boxes({c.answer});
    StartedMainWindow main;
    // The path is only set; no file is written there, so the file can exist later only if the exit
    // saved it.
    if (c.settingsFile) main.session.Options().currentSettingsFile = (main.folder.CurrentFolder() / "s.rvs").string();
    main.session.SetSettingsModified(c.modified);
    // Without this the window would be hidden from the start, and the check for a closed window
    // would pass whatever the exit did.
    main.window.show();
    main.commands.Trigger(kCmdExit);
    // Looks for this one title in the list, so other boxes do not disturb the check.
    EXPECT_EQ(boxes.Titles().contains("Simulation settings changed"), c.asked);
    EXPECT_EQ(!main.window.isVisible(), c.closed);
    // Answering No closes the window without saving, and Cancel neither closes nor saves.
    EXPECT_EQ(fs::exists(main.folder.CurrentFolder() / "s.rvs"), c.answer == QMessageBox::Yes && c.asked);
  }
}

}  // namespace

namespace {

// The window fits its buttons from the start and keeps its size when the
// summary fills; only the captions of the summary are bold.
TEST(ReportSummary, WindowFitsItsTextsFromTheStartAndKeepsItsSize) {
  StartedMainWindow main;
  main.window.show();
  QCoreApplication::processEvents();
  for (const QPushButton* button : main.window.findChildren<QPushButton*>()) {
    // A button that is not shown takes no part in the layout, so its width says nothing.
    if (!button->isVisible()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
  }
  const QSize before = main.window.size();
  // A path of 219 characters and an expectation with many decimals would widen the window if the
  // labels asked for room for their full texts.
  main.window.SetLastReportFile("/reports/" + std::string(200, 'a') + "/rvsim.txt");
  main.session.CurrentSimSetup()->expectation = -0.0123456789;
  main.window.SetStatus(SIM_RESULT_WARNINGS);
  main.window.UpdateReportSummary();
  // A change of size would happen only when the layout's events are handled, so they are let
  // through before comparing.
  QCoreApplication::processEvents();
  EXPECT_EQ(main.window.size(), before);
  // The window must not even ask for another width, or a later layout could still resize it.
  EXPECT_EQ(main.window.sizeHint().width(), main.window.size().width());

  const Ui::ID_WinStart& controls = main.window.Controls();
  for (const QLabel* caption : {controls.label_1, controls.label_2, controls.label_3, controls.label_4, controls.label_5})
    EXPECT_TRUE(caption->font().bold()) << caption->objectName().toStdString();
  for (const QLabel* value : {controls.label_ReportFile, controls.label_Status, controls.label_Expectation,
                              controls.label_EarningsHour, controls.label_RoundsDone})
    EXPECT_FALSE(value->font().bold()) << value->objectName().toStdString();
  // The label shortens the path; the tool tip is where its end must be readable.
  EXPECT_TRUE(controls.label_ReportFile->toolTip().endsWith("/rvsim.txt"));
}

}  // namespace
