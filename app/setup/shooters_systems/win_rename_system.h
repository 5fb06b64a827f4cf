// WinRenameSystem: a new name for a betting system.
#pragma once

#include "ui_ID_WinRenameSystem.h"

#include <rolvane/bet_module.h>

#include <QDialog>

namespace rolvane {

class WinRenameSystem : public QDialog {
  Q_OBJECT

 public:
  explicit WinRenameSystem(QWidget* parent = nullptr);
  Ui::ID_WinRenameSystem& Controls() { return controls_; }

 private:
  friend bool OpenWinRenameSystem(WinRenameSystem& dialog, QWidget* owner, SimSetup& setup, int32_t index);

  void OnOk();

  Ui::ID_WinRenameSystem controls_;
  SimSetup* setup_ = nullptr;
  int32_t index_ = -1;
  bool renamed_ = false;
};

// True when the system at index was renamed.
bool OpenWinRenameSystem(WinRenameSystem& dialog, QWidget* owner, SimSetup& setup, int32_t index);

}  // namespace rolvane
