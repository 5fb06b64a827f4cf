// Takes pictures of the Pro Test dialogs at their default size and larger,
// for a look by eye (run under a real display or xvfb-run; not a test):
// pro_test_screenshots <folder>.
#include "install_analysis_tools.h"
#include "pro_test/win_copy_dice_sets.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_solver.h"
#include "pro_test/win_pro_test_summary.h"

#include "dialog_script.h"
#include "shell/modal_dialog.h"
#include "screenshot_file.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdio>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

// File-scope so that the capture-free lambdas handed to WhenShown can reach the folder through
// SaveBothSizes.
QString gFolder;

void SaveBothSizes(QDialog& dialog, const char* name) {
  testing::SaveScreenshotsAtTwoSizes(dialog, gFolder, QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rolvane"));
  // Set after QApplication is built, because on Unix its constructor takes the locale from the
  // environment. A locale with a decimal comma would otherwise change how the C library formats
  // and reads numbers.
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  SetDialogsDrivenByTest(true);

  StartedMainWindow main;
  MessageBoxRecorder boxes;
  WinStart& window = main.window;
  MainWindowCommands& commands = main.commands;
  InstallAnalysisTools(commands);
  window.show();

  // Registered before the command is triggered: OpenWinKTestEdgeCalc stays in ExecModal until the
  // dialog closes, so nothing after Trigger could drive it. The same order holds for the nested
  // copy dialog and its button.
  WhenShown<WinKTestEdgeCalc>([](WinKTestEdgeCalc& calc) {
    calc.Controls().cb_Optimize->click();
    WhenShown<WinCopyDiceSets>([](WinCopyDiceSets& copy) {
      SaveBothSizes(copy, "copy_dice_sets");
      copy.reject();
    });
    calc.Controls().cb_CopyToSystem->click();
    SaveBothSizes(calc, "edge_calculator");
    // Ends the modal run without going through OnClose, so the shooter and dice sets in the lists
    // are not written to the options.
    calc.reject();
  });
  commands.Trigger(kCmdDiceSetOptimizer);

  WhenShown<WinProTestSolver>([](WinProTestSolver& solver) {
    solver.Controls().cb_SolveRolls->click();
    SaveBothSizes(solver, "pro_test_solver");
    solver.reject();
  });
  commands.Trigger(kCmdProTestSolver);

  WinProTestSummary summary(&window);
  ProTestRecord record = window.CurrentSession().CurrentSimSetup()->shooters[1].proTest;
  // The summary is opened directly instead of by a command, but its handler still has to be in
  // place before the open call.
  WhenShown<WinProTestSummary>([](WinProTestSummary& dialog) {
    SaveBothSizes(dialog, "pro_test_summary");
    dialog.accept();
  });
  OpenWinProTestSummary(summary, &window, record);
  return 0;
}
