#include "pro_test/pro_test_tools.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_solver.h"

namespace rolvane {

void InstallProTestTools(MainWindowCommands& commands) {
  // The commands are a child of their main window.
  auto* window = qobject_cast<WinStart*>(commands.parent());
  if (window == nullptr) return;
  // Children of the main window: they live as long as it does and are
  // reused for every opening.
  Session& session = window->CurrentSession();
  auto* calculator = new WinKTestEdgeCalc(session, window);
  auto* solver = new WinProTestSolver(session.Options(), window);
  // Neither tool changes the simulation's setup.
  commands.Provide(kCmdDiceSetOptimizer, [calculator, window] {
    OpenWinKTestEdgeCalc(*calculator, window);
    return false;
  });
  commands.Provide(kCmdProTestSolver, [solver, window] {
    OpenWinProTestSolver(*solver, window);
    return false;
  });
}

}  // namespace rolvane
