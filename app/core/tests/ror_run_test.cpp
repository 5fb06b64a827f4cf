#include "ror/run_ror_simulation.h"
#include "ror/win_ror_setup.h"
#include "ror/win_ror_sim.h"
#include "run/shared_run_fields.h"
#include "run/win_sim_done.h"

#include "dialog_script.h"
#include "run_waits.h"
#include "shell_test_support.h"
#include "shown_run_results.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

constexpr int64_t kEndlessSessions = 1000000000000;  // far more than any test waits for

void SetSessions(WinStart& window, int64_t sessions) {
  SimSetup& setup = *window.CurrentSession().CurrentSimSetup();
  setup.ror_sessions = sessions;
  setup.ror_max_rounds = 200;
  setup.ror_upper_limit = 100;
  setup.ror_lower_limit = 100;
}

void PressRunInTheSetup() {
  WhenShown<WinRORSetup>([](WinRORSetup& open) { QTest::mouseClick(open.Controls().cb_RORSim, Qt::LeftButton); });
}

TEST(RiskOfRuinCommand, RunsTheSessionsAndReportsThemInTheResultDialog) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  SetSessions(main.window, 300);
  PressRunInTheSetup();
  QString message;
  WhenShown<WinSimDone>([&message](WinSimDone& done) {
    message = done.Controls().textb_Info->toPlainText();
    QTest::mouseClick(done.Controls().cb_OK, Qt::LeftButton);
  });
  main.commands.Trigger(kCmdRunRiskOfRuin);

  const SimSetup& setup = *main.session.CurrentSimSetup();
  EXPECT_EQ(setup.sim_type, SIM_RISK_OF_RUIN);
  EXPECT_EQ(setup.rorAll.count, 300);
  EXPECT_EQ(setup.rorUpper.count + setup.rorLower.count + setup.rorMaxEvents.count, 300);
  ASSERT_FALSE(message.isEmpty());
  // The shipped settings add no warnings.
  EXPECT_TRUE(message.startsWith("The ROR simulation finished successfully without error/warnings.\n"))
      << message.toStdString();
  // It says where the results are for both report file choices, by the
  // names Simulation setup shows.
  EXPECT_TRUE(message.contains("\"Append # to file name to make unique\": a new report file holds only"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("\"Overwrite if outfile file exists\": The ROR simulation results have been added "
                               "to the bottom of the report file"))
      << message.toStdString();
  const fs::path report = main.window.LastReportFile();
  EXPECT_EQ(report.parent_path().parent_path(), main.folder.UserDataFolder());
  EXPECT_TRUE(fs::exists(report));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(RiskOfRuinCommand, CancelledSetupRunsNothing) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  SetSessions(main.window, 300);
  WhenShown<WinRORSetup>([](WinRORSetup& open) { open.Controls().cb_Cancel->click(); });
  main.commands.Trigger(kCmdRunRiskOfRuin);
  EXPECT_EQ(main.session.CurrentSimSetup()->rorAll.count, 0);
  EXPECT_TRUE(main.window.LastReportFile().empty());
}

// A cancelled run adds no results. A report file it created goes again
// instead of piling up empty numbered files; a report that was there before
// stays as it was, also one that holds nothing. The result dialog offers
// "View report..." only for a file that holds something, and the main
// window's View report stays on the report it had.
TEST(RiskOfRuinCommand, CancelledRunLeavesNoEmptyReportAndOffersOnlyOneWithSomethingToView) {
  struct Case {
    const char* name;
    bool replaceFile;  // on: appended to the earlier report, which stays
    bool earlierEmpty;
    bool offered;
  };
  for (const Case c : {Case{"a new numbered report", false, false, false},
                       Case{"appended to the earlier report", true, false, true},
                       Case{"appended to an earlier file that holds nothing", true, true, false}}) {
    SCOPED_TRACE(c.name);
    ScriptedMessageBoxes boxes;
    StartedMainWindow main;
    RunShortSimulationFromTheMenu(main.window, main.commands);
    const fs::path earlier = main.window.LastReportFile();
    if (c.earlierEmpty) fs::resize_file(earlier, 0);
    const std::string earlierText = ReadWholeFile(earlier);
    ASSERT_EQ(earlierText.empty(), c.earlierEmpty);
    main.session.Options().replaceFile = c.replaceFile;
    SetSessions(main.window, kEndlessSessions);
    for (int run = 0; run < 2; ++run) {
      PressRunInTheSetup();
      fs::path runReport;
      bool createdByTheRun = false;
      WhenShown<WinRORSim>([&](WinRORSim& open) {
        const CancelAtExit endless(*main.session.CurrentSimSetup());
        runReport = main.window.LastReportFile();
        // The run opens its report for the results before its sessions.
        createdByTheRun = QTest::qWaitFor([&] { return fs::exists(runReport); }, kRunDeadlineMs);
        open.Controls().cb_Cancel->click();
      });
      bool offered = !c.offered;
      WhenShown<WinSimDone>([&offered](WinSimDone& done) {
        offered = done.Controls().cb_ViewReport->isVisible();
        done.Controls().cb_OK->click();
      });
      main.commands.Trigger(kCmdRunRiskOfRuin);
      EXPECT_TRUE(createdByTheRun);
      EXPECT_EQ(runReport == earlier, c.replaceFile);
      EXPECT_EQ(offered, c.offered);
      EXPECT_EQ(main.window.LastReportFile(), earlier);
    }
    std::vector<fs::path> reports;
    for (const fs::directory_entry& entry : fs::directory_iterator(earlier.parent_path())) {
      if (entry.path().stem().string().starts_with("rvsim")) reports.push_back(entry.path());
    }
    EXPECT_EQ(reports, std::vector<fs::path>{earlier});
    EXPECT_EQ(ReadWholeFile(earlier), earlierText);
  }
}

// Without report output a finished run writes nothing: the file it opened
// for its results goes again, and there is no report to offer.
TEST(RiskOfRuinCommand, FinishedRunWithoutReportOutputLeavesNoFileAndOffersNoReport) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  main.session.CurrentSimSetup()->output_type = OUTPUT_NONE;
  SetSessions(main.window, 300);
  PressRunInTheSetup();
  bool offered = true;
  WhenShown<WinSimDone>([&offered](WinSimDone& done) {
    offered = done.Controls().cb_ViewReport->isVisible();
    done.Controls().cb_OK->click();
  });
  main.commands.Trigger(kCmdRunRiskOfRuin);
  EXPECT_EQ(main.session.CurrentSimSetup()->rorAll.count, 300);
  EXPECT_FALSE(offered);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(main.folder.UserDataFolder())) {
    EXPECT_FALSE(entry.path().stem().string().starts_with("rvsim")) << entry.path();
  }
  EXPECT_TRUE(main.window.LastReportFile().empty()) << "View report stays on the report it had: none";
}

constexpr const char* kRorCancelled =
    "The ROR simulation was cancelled before all its sessions were played.\n"
    "No ROR simulation results were added to the report file.";

TEST(RorDoneMessage, TextsByResult) {
  EXPECT_EQ(*RorDoneMessage(SIM_RESULT_CANCELLED, nullptr), kRorCancelled);
  EXPECT_FALSE(RorDoneMessage(42, nullptr).has_value());
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  RVAddError(sim, "first %s", "error");
  RVAddError(sim, "second error");
  RVAddWarning(sim, "a warning");
  EXPECT_EQ(*RorDoneMessage(SIM_RESULT_ERRORS, sim),
            "The ROR simulation was stopped due to errors, which are shown below.\n\nErrors:\n=============\n"
            "ERROR: first error\nERROR: second error\n");
  EXPECT_EQ(*RorDoneMessage(SIM_RESULT_WARNINGS, sim),
            "The ROR simulation had warnings, which are shown below.\nWhile the simulation completed, you should "
            "read and fix\nthe warnings.\nWarnings:\n=============\nWarning: a warning\n");
  // Cancelled sessions answer 1 whatever was listed; their warnings are
  // still shown, after the word that the run was cancelled, under a heading
  // that does not call the run completed.
  EXPECT_EQ(*RorDoneMessage(SIM_RESULT_CANCELLED, sim),
            QString(kRorCancelled) + "\n\nWarnings:\n=============\nWarning: a warning\n");
  CrapsSim* quiet = RVNewCrapsSim(RV_INTERFACE_VERSION);
  EXPECT_EQ(*RorDoneMessage(SIM_RESULT_CANCELLED, quiet), kRorCancelled);
  RVDeleteCrapsSim(quiet);
  RVDeleteCrapsSim(sim);
}

class RorRunWindow : public ::testing::Test {
 protected:
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  WinRORSim& window = main.commands.RorSim();
};

TEST_F(RorRunWindow, ShowsSessionsPausesContinuesAndCancelEndsTheRun) {
  SetSessions(main.window, kEndlessSessions);
  main.session.CurrentSimSetup()->ror_max_rounds = 50;
  bool closeRefused = false;
  bool pausedHeld = false;
  QString sessions;
  QString maxRounds;
  WhenShown<WinRORSim>([&](WinRORSim& open) {
    const CancelAtExit endless(*main.session.CurrentSimSetup());
    Ui::ID_WinRORSim& c = open.Controls();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !c.textb_RORSessions->text().isEmpty() && c.textb_RORSessions->text() != "0"; }, 10000));
    sessions = c.textb_RORSessions->text();
    maxRounds = c.textb_MaxRounds->text();

    // The close box does not end a running engine.
    open.close();
    closeRefused = open.isVisible();

    QTest::mouseClick(c.cb_Pause, Qt::LeftButton);
    EXPECT_EQ(c.cb_Pause->text(), "Continue ROR Simulation");
    SimSetup& setup = *main.session.CurrentSimSetup();
    // The engine holds within the throw under way.
    pausedHeld = WaitUntilStill([&] { return LoadShared(setup.rorAll.count); });
    const int64_t heldAt = LoadShared(setup.rorAll.count);
    QTest::mouseClick(c.cb_Pause, Qt::LeftButton);
    EXPECT_EQ(c.cb_Pause->text(), "Pause ROR Simulation");
    EXPECT_TRUE(QTest::qWaitFor([&] { return LoadShared(setup.rorAll.count) > heldAt; }, kRunDeadlineMs));
    QTest::keyClick(&open, Qt::Key_Escape);  // Esc is Cancel
  });
  QString told;
  WhenShown<WinSimDone>([&told](WinSimDone& done) {
    told = done.Controls().textb_Info->toPlainText();
    QTest::mouseClick(done.Controls().cb_OK, Qt::LeftButton);
  });
  const int32_t result = RunRORSimulationAndReport(window, main.window, true);
  EXPECT_EQ(result, SIM_RESULT_CANCELLED);
  EXPECT_EQ(told, kRorCancelled);
  EXPECT_TRUE(closeRefused);
  EXPECT_TRUE(pausedHeld);
  EXPECT_FALSE(sessions.isEmpty());
  EXPECT_TRUE(maxRounds.contains('/') && maxRounds.endsWith('%')) << maxRounds.toStdString();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RorRunWindow, CancelPressedBeforeTheEngineStartsStillEndsTheRun) {
  SetSessions(main.window, kEndlessSessions);
  // The engine clears cancel when its run starts: the press comes before.
  window.SetRunFunction(RunOnceCancelled);
  WhenShown<WinRORSim>([](WinRORSim& open) { QTest::mouseClick(open.Controls().cb_Cancel, Qt::LeftButton); });
  EXPECT_EQ(RunRORSimulationAndReport(window, main.window, false), SIM_RESULT_CANCELLED);
}

TEST(AutorunRiskOfRuin, ConfirmedSetupRunsWithoutResultDialogAndExitsWithOne) {
  struct Case {
    const char* button;
    int exitCode;
  };
  for (const Case c : {Case{"cb_RORSim", 1}, Case{"cb_Cancel", 0}}) {
    ScriptedMessageBoxes boxes;
    bool resultDialogShown = false;
    WhenShown<WinRORSetup>([c](WinRORSetup& open) {
      open.Controls().textb_Sessions->setText("50");
      open.findChild<QPushButton*>(c.button)->click();
    });
    const QPointer<QTimer> resultWatch = WhenShown<WinSimDone>([&resultDialogShown](WinSimDone& done) {
      resultDialogShown = true;
      done.reject();
    });
    StartedMainWindow main("autorun_ror:");
    EXPECT_FALSE(main.start.keepOpen);
    EXPECT_EQ(main.start.exitCode, c.exitCode) << c.button;
    EXPECT_TRUE(main.window.isMinimized());
    EXPECT_EQ(main.session.CurrentSimSetup()->rorAll.count, c.exitCode == 1 ? 50 : 0);
    // The result dialog would have been modal within the start-up.
    EXPECT_FALSE(IsShowing<WinSimDone>());
    EXPECT_FALSE(resultDialogShown);
    delete resultWatch.data();  // it must not outlive this case's locals
  }
}

}  // namespace
