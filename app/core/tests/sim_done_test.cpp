#include "run/run_simulation.h"

#include "run/unattended_result.h"

#include "dialog_script.h"
#include "held_key_events.h"
#include "mainwindow/win_start.h"
#include "no_betting_systems_settings.h"
#include "run/win_sim_done.h"
#include "run/win_simulation.h"
#include "script_system_settings.h"
#include "shell/associated_program.h"
#include "test_program_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>

#include "test_names.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <regex>

namespace fs = std::filesystem;
using rolvane::WinSimDone;
using rolvane::WinStart;
using rolvane::testing::IsShowing;
using rolvane::testing::MessageBoxRecorder;
using rolvane::testing::ReadWholeFile;
using rolvane::testing::kNoBettingSystems;
using rolvane::testing::TestProgramFolder;
using rolvane::testing::WhenShown;

namespace {

// The shipped settings with a bet above the table maximum: the engine
// clamps it and warns.
std::string ShippedSettingsWithClampedBet() {
  std::string text = ReadWholeFile(ROLVANE_STARTUP_FILE);
  text = std::regex_replace(text, std::regex("table_max: -1"), "table_max: 100");
  text = std::regex_replace(text, std::regex("bet_amount: -1"), "bet_amount: 500");
  text = std::regex_replace(text, std::regex("num_rounds: \\d+"), "num_rounds: 5000");
  return text;
}

const char kErrorsHeader[] =
    "The simulation was stopped due to errors, which are shown below.\n"
    "Click 'View report' to view the complete report and errors.\n\nErrors:\n=============\n";
const char kWarningsHeader[] =
    "The simulation had warnings, which are shown below.\n"
    "While the simulation completed, you should read and fix\n"
    "the warnings. Warnings can also slow the simulation\n"
    "run time by 50% or more.\n"
    "Click 'View report' to view the complete report and warnings.\n\nWarnings:\n=============\n";

// A main window started on the given settings file in a test folder.
class StartedMainWindow {
 public:
  explicit StartedMainWindow(const std::string& settings) {
    const fs::path file = folder_.WriteFile("test.rvs", settings);
    window_.StartUp("load_file: " + file.string(), folder_.ExecutablePath());
  }
  WinStart& Window() { return window_; }
  const TestProgramFolder& Folder() const { return folder_; }

 private:
  TestProgramFolder folder_;
  MessageBoxRecorder boxes_;
  WinStart window_;
};

// Records the targets opened with the desktop's programs.
class OpenedTargets {
 public:
  OpenedTargets() {
    rolvane::SetAssociatedProgramOpener([this](const QUrl& url) {
      urls.push_back(url);
      return true;
    });
  }
  ~OpenedTargets() { rolvane::SetAssociatedProgramOpener({}); }
  std::vector<QUrl> urls;
};

struct ResultDialogCase {
  const char* description;
  std::string settings;
  int32_t expectedResult;
  const char* expectedStart;
  const char* expectedLine;
};

class ResultDialog : public ::testing::TestWithParam<ResultDialogCase> {};

TEST_P(ResultDialog, ListsTheRunsMessagesAndOpensTheReport) {
  const ResultDialogCase& c = GetParam();
  StartedMainWindow started(c.settings);
  WinStart& window = started.Window();
  OpenedTargets opened;
  QString shownText;
  WhenShown<WinSimDone>([&shownText](WinSimDone& dialog) {
    shownText = dialog.Controls().textb_Info->toPlainText();
    QTest::mouseClick(dialog.Controls().cb_ViewReport, Qt::LeftButton);
  });
  const int32_t result = rolvane::RunSimulationAndReport(window.SimulationWindow(), window, true);
  EXPECT_EQ(result, c.expectedResult) << c.description;
  EXPECT_TRUE(shownText.startsWith(QString::fromLatin1(c.expectedStart))) << shownText.toStdString();
  EXPECT_TRUE(shownText.contains(QString::fromLatin1(c.expectedLine) + "\n")) << shownText.toStdString();

  // The report keeps the options' name, in the per-user folder.
  EXPECT_EQ(window.LastReportFile().filename(), "rvsim.txt");
  EXPECT_EQ(window.LastReportFile().parent_path().parent_path(), started.Folder().UserDataFolder());
  ASSERT_EQ(opened.urls.size(), 1u);
  // Viewed through a copy beside it, so that a viewer never holds the report.
  const std::filesystem::path viewed = opened.urls[0].toLocalFile().toStdString();
  EXPECT_EQ(viewed.parent_path(), window.LastReportFile().parent_path());
  EXPECT_EQ(ReadWholeFile(viewed), ReadWholeFile(window.LastReportFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultDialog,
    ::testing::Values(
        ResultDialogCase{"errors", kNoBettingSystems, SIM_RESULT_ERRORS, kErrorsHeader,
                         "Simulation stopped: no betting systems"},
        ResultDialogCase{"warnings", ShippedSettingsWithClampedBet(), SIM_RESULT_WARNINGS, kWarningsHeader,
                         "A requested wager was greater than the maximum. Adjusted to the table max"}),
    rolvane::testing::NameByDescription());

// A warning that the script's simulation end subroutine adds comes after the
// results, and is listed as the run's warnings are. The script module needs
// the script host, which the test program does not link: loaded here, the
// module finds it already in the process.
TEST(ResultDialogWithAScript, ListsTheWarningOfTheScriptsEndSubroutine) {
  ASSERT_NE(dlopen(ROLVANE_ORVALIN_PATH, RTLD_NOW | RTLD_GLOBAL), nullptr) << dlerror();
  TestProgramFolder folder({ROLVANE_PONDREL_PATH, ROLVANE_VELMORA_PATH});
  MessageBoxRecorder boxes;
  const fs::path script = folder.WriteFile("end_warning.vbs", rolvane::testing::kScriptWarningAtTheEnd);
  const fs::path settings =
      folder.WriteFile("test.rvs", rolvane::testing::ShippedSettingsWithScript(script.string(), 2000));
  WinStart window;
  window.StartUp("load_file: " + settings.string(), folder.ExecutablePath());
  OpenedTargets opened;
  QString shownText;
  WhenShown<WinSimDone>([&shownText](WinSimDone& dialog) {
    shownText = dialog.Controls().textb_Info->toPlainText();
    QTest::mouseClick(dialog.Controls().cb_ViewReport, Qt::LeftButton);
  });
  EXPECT_EQ(rolvane::RunSimulationAndReport(window.SimulationWindow(), window, true), SIM_RESULT_WARNINGS);
  EXPECT_EQ(shownText.toStdString(), std::string(kWarningsHeader) + rolvane::testing::kWarningAtTheEnd + "\n");
}

TEST(ResultDialogText, ListsEveryErrorInOrderUnderTheHeader) {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  RVAddError(sim, "first %d", 1);
  RVAddError(sim, "second %d", 2);
  const auto text = rolvane::SimDoneMessage(SIM_RESULT_ERRORS, sim);
  ASSERT_TRUE(text.has_value());
  // Each line as the engine formatted it.
  EXPECT_EQ(text->toStdString(), std::string(kErrorsHeader) + "ERROR: first 1\nERROR: second 2\n");
  // Warnings without a text still show their header.
  EXPECT_EQ(rolvane::SimDoneMessage(SIM_RESULT_WARNINGS, sim)->toStdString(), kWarningsHeader);
  EXPECT_EQ(rolvane::SimDoneMessage(SIM_RESULT_DONE, sim)->toStdString(),
            "The simulation finished successfully without error/warnings.");
  // A cancelled run says so: the press may not have been meant.
  EXPECT_EQ(rolvane::SimDoneMessage(SIM_RESULT_CANCELLED, sim)->toStdString(),
            "The simulation was cancelled before all its rounds were run.\n"
            "The report holds the rounds run until then.");
  EXPECT_FALSE(rolvane::SimDoneMessage(99, sim).has_value());
  RVDeleteCrapsSim(sim);
}

// The engine answers a run cancelled after a warning with its warnings; the
// cancel request the run leaves behind must still make it read as cancelled,
// in the dialog and in an unattended run's words, not as a completed run.
TEST(ResultDialogText, ARunCancelledAfterAWarningSaysItWasCancelled) {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  RVAddWarning(sim, "a clamped bet");
  RVGetSimSetup(sim)->cancel = 1;
  const auto text = rolvane::SimDoneMessage(SIM_RESULT_WARNINGS, sim);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->toStdString(),
            "The simulation was cancelled before all its rounds were run.\n"
            "The report holds the rounds run until then.\n\n"
            "Warnings:\n=============\nWarning: a clamped bet\n");
  EXPECT_EQ(rolvane::UnattendedResultText(SIM_RESULT_WARNINGS, sim, "", false),
            "The simulation was cancelled before all rounds were run.\nWarning: a clamped bet\n");
  // Without the request the same answer is a finished run with warnings.
  RVGetSimSetup(sim)->cancel = 0;
  EXPECT_EQ(rolvane::SimDoneMessage(SIM_RESULT_WARNINGS, sim)->toStdString(),
            std::string(kWarningsHeader) + "Warning: a clamped bet\n");
  RVDeleteCrapsSim(sim);
}

TEST(ResultDialogText, LongLinesWrapToTheDialogWidth) {
  WinSimDone dialog;
  int horizontalRange = -1;
  int rows = 0;
  WhenShown<WinSimDone>([&](WinSimDone& shown) {
    QPlainTextEdit* info = shown.Controls().textb_Info;
    horizontalRange = info->horizontalScrollBar()->maximum();
    rows = info->document()->documentLayout()->documentSize().toSize().height();  // counted in lines
    shown.reject();
  });
  const QString longLine = QStringLiteral("ERROR: ") + QStringLiteral("a long warning text ").repeated(40);
  rolvane::OpenWinSimDone(dialog, nullptr, longLine, true);
  // Read without a sideways scroll: the one line takes several rows instead.
  EXPECT_EQ(horizontalRange, 0);
  EXPECT_GT(rows, 1);
}

// The result follows the run at once, while a key held down since the run
// started (Enter on its Run button) may still be repeating: only a key
// pressed anew closes the dialog or opens the report.
TEST(ResultDialogFlow, KeysHeldFromBeforeLeaveItOpen) {
  using rolvane::testing::kKeysThatAct;
  WinSimDone dialog;
  bool stayedOpen = false;
  WhenShown<WinSimDone>([&stayedOpen](WinSimDone& shown) {
    auto& c = shown.Controls();
    quint64 time = 4005632;
    for (QWidget* target : {static_cast<QWidget*>(c.cb_OK), static_cast<QWidget*>(c.cb_ViewReport),
                            static_cast<QWidget*>(&shown)}) {
      for (const int key : kKeysThatAct) time = rolvane::testing::SendHeldKey(target, key, time) + 1000;
    }
    QApplication::processEvents();
    stayedOpen = shown.isVisible();
    rolvane::testing::SendFreshKey(c.cb_ViewReport, Qt::Key_Space, time);  // pressed anew: View report
  });
  EXPECT_TRUE(rolvane::OpenWinSimDone(dialog, nullptr, QStringLiteral("The simulation finished."), true));
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(dialog.isVisible());
}

// X11 can split a repeat of the held key between two windows: its release
// reaches the run window as that closes, its press (same timestamp, no
// repeat mark) the result dialog that opens next. The dialog takes the press
// for the repeat it is, whichever window had the release.
TEST(ResultDialogFlow, AHeldKeysRepeatSplitWithTheWindowBeforeLeavesItOpen) {
  using rolvane::testing::kKeysThatAct;
  using rolvane::testing::SendKey;
  constexpr quint64 kRepeatTime = 4005632;
  rolvane::testing::TestProgramFolder folder;
  rolvane::WinSimulation runWindow;
  QWidget windowWithoutFilter;
  for (QWidget* releasedOn : {static_cast<QWidget*>(&runWindow), &windowWithoutFilter}) {
    SCOPED_TRACE(releasedOn == &runWindow ? "released on the run window" : "released on another window");
    releasedOn->show();
    for (const int key : kKeysThatAct) SendKey(releasedOn, QEvent::KeyRelease, key, false, kRepeatTime);
    releasedOn->hide();
    WinSimDone dialog;
    bool stayedOpen = false;
    WhenShown<WinSimDone>([&stayedOpen](WinSimDone& shown) {
      for (const int key : kKeysThatAct) SendKey(shown.Controls().cb_OK, QEvent::KeyPress, key, false, kRepeatTime);
      QApplication::processEvents();
      stayedOpen = shown.isVisible();
      rolvane::testing::SendFreshKey(shown.Controls().cb_OK, Qt::Key_Return, kRepeatTime + 500);
    });
    EXPECT_FALSE(rolvane::OpenWinSimDone(dialog, nullptr, QStringLiteral("The simulation finished."), true));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(dialog.isVisible()) << "a key pressed anew closes it";
  }
}

TEST(ResultDialogFlow, OkClosesWithoutOpeningTheReport) {
  StartedMainWindow started(kNoBettingSystems);
  OpenedTargets opened;
  bool shown = false;
  WhenShown<WinSimDone>([&shown](WinSimDone& dialog) {
    shown = true;
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
  rolvane::RunSimulationAndReport(started.Window().SimulationWindow(), started.Window(), true);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(opened.urls.empty());
}

TEST(ResultDialogFlow, WithoutTheResultDialogOnlyTheCodeComesBack) {
  StartedMainWindow started(kNoBettingSystems);
  bool shown = false;
  const QPointer<QTimer> watch = WhenShown<WinSimDone>([&shown](WinSimDone& dialog) {
    shown = true;
    dialog.reject();
  });
  EXPECT_EQ(rolvane::RunSimulationAndReport(started.Window().SimulationWindow(), started.Window(), false),
            SIM_RESULT_ERRORS);
  // The result dialog would have been modal within the call.
  EXPECT_FALSE(IsShowing<WinSimDone>());
  EXPECT_FALSE(shown);
  delete watch.data();  // it must not act on a later test's dialog
}

TEST(ResultDialogFlow, SecondRunGetsANumberedReport) {
  StartedMainWindow started(ShippedSettingsWithClampedBet());
  WinStart& window = started.Window();
  rolvane::RunSimulationAndReport(window.SimulationWindow(), window, false);
  const fs::path first = window.LastReportFile();
  rolvane::RunSimulationAndReport(window.SimulationWindow(), window, false);
  EXPECT_EQ(first.filename(), "rvsim.txt");
  EXPECT_EQ(window.LastReportFile(), first.parent_path() / "rvsim001.txt");
  EXPECT_TRUE(fs::exists(window.LastReportFile()));
}

}  // namespace
