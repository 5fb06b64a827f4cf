// Services of the main window that the commands call: the last report
// file and clearing the settings.
#include "mainwindow/win_start.h"

namespace rolvane {

void WinStart::SetLastReportFile(const std::filesystem::path& path) {
  lastReportFile_ = path;
  lastReportFileText_ = path.string();
}

void WinStart::ClearSettings(bool ask) {
  bool resetWarnings = false;
  if (ask && !(confirmClearSettings_ && confirmClearSettings_(resetWarnings))) return;
  if (!session_.ClearSettings(resetWarnings)) return;
  UpdateWindowTitle();
}

}  // namespace rolvane
