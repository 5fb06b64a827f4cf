#include "rorcalc/install_ror_calc.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "rorcalc/win_ror_calc.h"

#include <settings/rolvane_options.h>

namespace rolvane {

void InstallRorCalculators(MainWindowCommands& commands) {
  auto* window = qobject_cast<WinStart*>(commands.parent());
  if (!window) return;
  // Lives as long as the main window; each opening starts from the settings.
  auto* dialog = new WinRORCalc(window);
  commands.Provide(kCmdRiskCalculators, [window, dialog] {
    RolvaneOptions& options = window->CurrentSession().Options();
    return OpenWinRORCalc(*dialog, window, options.rorcalcEarnings, options.rorcalcSd);
  });
}

}  // namespace rolvane
