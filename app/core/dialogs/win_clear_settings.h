// WinClearSettings: asks before all settings are cleared, and whether the
// warnings the user turned off are to be shown again.
#pragma once

#include "ui_ID_WinClearSettings.h"

#include <QDialog>

namespace rolvane {

class WinClearSettings : public QDialog {
  Q_OBJECT

 public:
  explicit WinClearSettings(QWidget* parent = nullptr);

  Ui::ID_WinClearSettings& Controls() { return controls_; }

 private:
  friend bool OpenWinClearSettings(WinClearSettings& dialog, QWidget* owner, bool* resetWarnings);
  void OnOkPressed();

  Ui::ID_WinClearSettings controls_;
  bool* resetWarnings_ = nullptr;
  bool result_ = false;
};

// True only after OK, which also stores "Re-enable all prompted warning
// messages" into *resetWarnings (when given). The caller does the clearing.
bool OpenWinClearSettings(WinClearSettings& dialog, QWidget* owner, bool* resetWarnings);

}  // namespace rolvane
