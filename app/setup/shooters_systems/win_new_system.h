// WinNewSystem: the name and the betting module of a new betting system,
// with the module's own description.
#pragma once

#include "ui_ID_WinNewSystem.h"

#include <rolvane/bet_module.h>

#include <QDialog>

#include <string>

namespace rolvane {

class WinNewSystem : public QDialog {
  Q_OBJECT

 public:
  explicit WinNewSystem(QWidget* parent = nullptr);
  Ui::ID_WinNewSystem& Controls() { return controls_; }

 private:
  friend int32_t OpenWinNewSystem(WinNewSystem& dialog, QWidget* owner, const SimSetup& setup, std::string& name);

  void ShowModuleDescription();
  void OnOk();

  Ui::ID_WinNewSystem controls_;
  const SimSetup* setup_ = nullptr;
  int32_t chosenModule_ = -1;
  std::string name_;
};

// The chosen module's table index and the name, or -1 when cancelled.
int32_t OpenWinNewSystem(WinNewSystem& dialog, QWidget* owner, const SimSetup& setup, std::string& name);

// A module's description, asked for with a larger buffer until it fits.
std::string ModuleDescription(const BetModule& module);

}  // namespace rolvane
