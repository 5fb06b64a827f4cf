// WinRORSetup: edits the four risk-of-ruin session settings of the current
// simulation (sessions, most betting events, profit and loss limits) before
// a risk-of-ruin run.
#pragma once

#include "ror/ror_setup_form.h"
#include "ui_ID_WinRORSetup.h"

#include <QDialog>

#include <optional>

namespace rolvane {

class WinRORSetup : public QDialog {
  Q_OBJECT

 public:
  explicit WinRORSetup(QWidget* parent = nullptr);

  Ui::ID_WinRORSetup& Controls() { return controls_; }

 private:
  friend bool OpenWinRORSetup(WinRORSetup& dialog, QWidget* owner, SimSetup& setup);

  void ShowForm();
  void TakeForm();
  void OnRunPressed();

  Ui::ID_WinRORSetup controls_;
  std::optional<RorSetupForm> form_;  // made on first use, kept by the dialog object
  SimSetup* setup_ = nullptr;
  bool result_ = false;
};

// Runs the dialog modally over owner on setup; true only when the user
// chose to run, after the values were stored into setup.
bool OpenWinRORSetup(WinRORSetup& dialog, QWidget* owner, SimSetup& setup);

}  // namespace rolvane
