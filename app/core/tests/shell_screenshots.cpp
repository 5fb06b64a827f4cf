// Takes pictures of the main window and its dialogs for a look by eye (run
// under a real display or xvfb-run; not a test): shell_screenshots <folder>.
#include "dialog_script.h"
#include "screenshot_file.h"
#include "dialogs/win_about.h"
#include "dialogs/win_clear_settings.h"
#include "dialogs/win_first_help.h"
#include "dialogs/win_first_time.h"
#include "dialogs/win_warning.h"
#include "help/help_window.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/settings_file_commands.h"
#include "mainwindow/win_start.h"
#include "ror/run_ror_simulation.h"
#include "ror/win_ror_setup.h"
#include "ror/win_ror_sim.h"
#include "run/run_simulation.h"
#include "run/win_sim_done.h"
#include "run/win_simulation.h"
#include "shell/associated_program.h"
#include "shell/desktop_programs.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/recording_sheets.h"
#include "shell/modal_dialog.h"
#include "test_program_folder.h"

#include <settings/rolvane_options.h>

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// Folder that Save writes to. main sets it once from the command line, before the first picture is
// taken.
QString gFolder;

void Save(QWidget& widget, const char* name) { rolvane::testing::SaveScreenshot(widget, gFolder, name); }

// Call this before the code that opens the dialog: opening a modal one does not return until it
// closes, so a hook set afterwards would come too late. For such a dialog, the step passed as then
// has to close it or make sure that something else does.
template <typename Dialog>
void GrabWhenShown(const char* name, std::function<void(Dialog&)> then) {
  WhenShown<Dialog>([name, then](Dialog& dialog) {
    // qWait keeps the event loop turning, so the dialog is laid out and painted before its picture
    // is taken.
    QTest::qWait(200);
    Save(dialog, name);
    then(dialog);
  });
}

// The next message box shown for real and pictured, its default button
// taken as the answer.
void PictureNextMessageBox(const char* name) {
  // The answerer runs after this function has returned, so it holds its own copy of the name
  // pointer; pass a string literal or something that lives as long.
  SetMessageBoxAnswerer([name](const MessageBoxRequest& request) {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, request);
    // Shown with show rather than run modally, so nobody has to press a button; the box is
    // destroyed when the answer is returned.
    box->show();
    QTest::qWait(200);
    Save(*box, name);
    return request.defaultButton;
  });
}

// The result dialog of a run whose engine listed these lines, as a betting
// script's run lists them.
void PictureResult(QWidget& window, const char* name, int32_t result, const std::vector<const char*>& errors,
                   const std::vector<const char*>& warnings, bool cancelled) {
  // No simulation is run: this engine object only carries the messages and the cancel flag, and it
  // must outlive the building of the text below.
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  // Passed through "%s" because the engine function takes a format: a percent sign in a message
  // would otherwise be read as a conversion.
  for (const char* line : errors) RVAddError(sim, "%s", line);
  for (const char* line : warnings) RVAddWarning(sim, "%s", line);
  // The flag changes the text even when the result is SIM_RESULT_WARNINGS: the message then says
  // the run was cancelled and lists the warnings below that.
  RVGetSimSetup(sim)->cancel = cancelled ? 1 : 0;
  WinSimDone done(&window);
  GrabWhenShown<WinSimDone>(name, [](WinSimDone& open) { open.Controls().cb_OK->click(); });
  // SimDoneMessage has no text for a code it does not know, such as 99, so result must be one of
  // the SIM_RESULT codes for this dereference to be valid.
  OpenWinSimDone(done, &window, *SimDoneMessage(result, sim), true);
  RVDeleteCrapsSim(sim);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rolvane"));
  // On Unix, QApplication takes over the locale of the environment, so this has to follow it; C
  // number functions then keep the point as decimal sign.
  std::setlocale(LC_NUMERIC, "C");
  // Read after QApplication is constructed, which removes the options meant for Qt from argc and
  // argv.
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  // Has to precede the first modal dialog: with neither a usable display nor this switch,
  // ExecModal presses the default button instead of showing the dialog.
  SetDialogsDrivenByTest(true);

  TestProgramFolder folder;
  fs::create_directory_symlink(ROLVANE_HELP_SOURCE_DIR, folder.Root() / "help");
  MessageBoxRecorder boxes;
  WinStart window;
  MainWindowCommands& commands = InstallMainWindowCommands(window);
  window.StartUp("", folder.ExecutablePath());
  RolvaneOptions& options = window.CurrentSession().Options();
  // Turned off between StartUp, which sets up the session, and show, so that no first-run window
  // gets into the pictures.
  options.warnFirstTime = options.warnFirstHelp = options.warnWizard = false;
  window.show();
  QTest::qWait(300);
  Save(window, "main_window_before_run");

  // A normal run, caught while it runs, then its result dialog.
  SimSetup& setup = *window.CurrentSession().CurrentSimSetup();
  // The run has to last longer than the 200 ms and 1300 ms waits together, or its window would be
  // gone before the second picture.
  setup.num_rounds = 3000000;
  // This step does not close the window, which goes away when the run ends. It is pictured twice
  // under one name, the second time with the run further on.
  GrabWhenShown<WinSimulation>("run_window", [](WinSimulation& run) {
    QTest::qWait(1300);
    Save(run, "run_window");
  });
  GrabWhenShown<WinSimDone>("result_dialog", [](WinSimDone& done) { done.Controls().cb_OK->click(); });
  commands.Trigger(kCmdRunSimulation);
  QTest::qWait(300);
  Save(window, "main_window_after_run");

  // The result dialog with errors listed.
  {
    // This simulation belongs to the session, so it is not deleted here. The two errors stay in it
    // for the three dialogs below, but the cancelled text does not list them.
    CrapsSim* sim = window.CurrentSession().Simulation();
    RVAddError(sim, "Shooter 'Pro Test shooter' has no betting system to place bets");
    RVAddError(sim, "Bet of $3 on the pass line is below the table minimum of $5 and was refused");
    WinSimDone done(&window);
    GrabWhenShown<WinSimDone>("result_dialog_errors", [](WinSimDone& open) { open.Controls().cb_OK->click(); });
    OpenWinSimDone(done, &window, *SimDoneMessage(SIM_RESULT_ERRORS, sim), true);
    GrabWhenShown<WinSimDone>("result_dialog_cancelled", [](WinSimDone& open) { open.Controls().cb_OK->click(); });
    OpenWinSimDone(done, &window, *SimDoneMessage(SIM_RESULT_CANCELLED, sim), true);
    GrabWhenShown<WinSimDone>("ror_result_dialog", [](WinSimDone& open) { open.Controls().cb_OK->click(); });
    OpenWinSimDone(done, &window, *RorDoneMessage(SIM_RESULT_DONE, sim), true);
  }

  // A betting script's errors: its end subroutine failing, a bet the table
  // refuses, and a run cancelled after warnings.
  PictureResult(window, "result_dialog_script_end_error", SIM_RESULT_ERRORS,
                {"- Error in betting script on line 4, character position 3.",
                 "Type mismatch\r\n  x = CLng(\"no number\")\r\n  ^"},
                {}, false);
  // The last entry is one error of three lines, split by \r\n: the message, the script line and a
  // caret under it.
  PictureResult(window, "result_dialog_script_refused_bet", SIM_RESULT_ERRORS,
                {"'pass' bets can only be placed on the shooter's come out (first) roll",
                 "- Error in betting script on line 4, character position 3.",
                 "Invalid procedure call or argument: 'AddBet' asked for a bet the table refuses, for the reason in "
                 "the error above\r\n  id = RVState.AddBet(BET_TYPE_PASS, 10)\r\n  ^"},
                {}, false);
  PictureResult(window, "result_dialog_cancelled_with_warnings", SIM_RESULT_WARNINGS, {},
                {"A requested wager was greater than the maximum. Adjusted to the table max",
                 "A script's SetOdds was refused: odds go only on pass, don't pass, come and don't come bets"},
                true);

  // Risk of ruin: setup, run, result.
  setup.ror_sessions = 1000000000;
  // With a billion sessions of up to 300 rounds, the run is still going when its window is
  // pictured, so the hook below ends it with Cancel.
  setup.ror_max_rounds = 300;
  setup.ror_upper_limit = 500;
  setup.ror_lower_limit = -1;
  // The three windows open one from the other within a single command, so their hooks are all set
  // before it is triggered; each waits for its own dialog type.
  GrabWhenShown<WinRORSetup>("ror_setup", [](WinRORSetup& open) { open.Controls().cb_RORSim->click(); });
  GrabWhenShown<WinRORSim>("ror_run_window", [](WinRORSim& run) {
    QTest::qWait(1300);
    Save(run, "ror_run_window");
    run.Controls().cb_Cancel->click();
  });
  GrabWhenShown<WinSimDone>("ror_result_cancelled", [](WinSimDone& done) { done.Controls().cb_OK->click(); });
  commands.Trigger(kCmdRunRiskOfRuin);

  GrabWhenShown<WinWarning>("warning", [](WinWarning& open) { open.reject(); });
  OpenWinWarning(commands.Warning(), &window, kWarnProTest,
                 "Pro 1 passes (30) are below what a random shooter throws in 100 rolls (44).\n"
                 "Pro 3 failures (12) are above the random rate.",
                 options);
  GrabWhenShown<WinClearSettings>("clear_settings", [](WinClearSettings& open) { open.reject(); });
  // Only there because the call needs a place for the answer: the dialog is rejected and the value
  // is not read.
  bool reset = false;
  OpenWinClearSettings(commands.ClearSettingsDialog(), &window, &reset);
  GrabWhenShown<WinFirstTime>("first_time", [](WinFirstTime& open) { open.Controls().cb_Close->click(); });
  OpenWinFirstTime(commands.FirstTime(), &window);
  GrabWhenShown<WinAbout>("about", [](WinAbout& open) { open.accept(); });
  OpenWinAbout(commands.About(), &window);

  // Needs no hook: the call returns with the window still open, so it is pictured and closed from
  // here.
  OpenWinFirstHelp(commands.FirstHelp(), &window, false);
  QTest::qWait(300);
  Save(commands.FirstHelp(), "first_help");
  commands.FirstHelp().close();

  // The help window on its first topic, then on pages that windows promise
  // to explain.
  const std::pair<int, const char*> helpPages[] = {
      {149, "help_window"},           {133, "help_optimizer"},       {145, "help_dice_sets"},
      {163, "help_pro_test_wizard"},  {164, "help_tossbook"},        {122, "help_betting_systems"},
      {102, "help_other_resources"},  {165, "help_what_is_tossbook"}, {100, "help_contents"},
  };
  // One help window serves all the topics and is closed after the loop; the wait gives each page
  // time to appear.
  for (const auto& [topic, name] : helpPages) {
    ShowHelpTopic(&window, topic);
    QTest::qWait(300);
    Save(TheHelpWindow(&window), name);
  }
  TheHelpWindow(&window).close();

  // The recording-sheet openers' boxes: no sheet, then no program for it.
  const fs::path sheets = folder.Root() / "sheets";
  // Left empty for the first opener, which therefore reports a missing sheet.
  fs::create_directory(sheets);
  PictureNextMessageBox("recording_sheet_missing");
  OpenRecordingSheetHtml(sheets, &window);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // opener looks for it. Its content does not matter, as no program gets to open it.
  std::ofstream(sheets / kRecordingSheetSpreadsheet) << "sheet";
  // Answers no for any kind of file, so the box appears even on a desktop that has a spreadsheet
  // program.
  SetDesktopProgramLookup([](const QString&) { return false; });
  PictureNextMessageBox("no_program_to_open_the_file");
  OpenRecordingSheetExcel(sheets, &window);

  // Settings saved where nobody may write: the box says why.
  PictureNextMessageBox("settings_not_saved");
  // On Linux, /sys is a kernel file system in which no ordinary file can be created, so the save
  // fails even for root.
  SaveSettingsTo(window, "/sys/rolvane_screenshot.rvs");
  return 0;
}
