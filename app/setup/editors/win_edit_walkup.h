// WinEditWalkup: the walkup editor: the walkup's shooter, how often it is
// chosen (frequency), how many throws it keeps the dice, and how the player
// bets while it throws, with the alternate betting system.
#pragma once

#include "spot_records.h"
#include "ui_ID_WinEditWalkup.h"

#include <QDialog>

#include <optional>

namespace rolvane {

class Session;

class WinEditWalkup : public QDialog {
  Q_OBJECT

 public:
  explicit WinEditWalkup(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinEditWalkup& Controls() { return controls_; }

 private:
  friend bool OpenWinEditWalkup(WinEditWalkup& dialog, QWidget* owner, Walkup& walkup);

  void ShowWalkup();
  void ShowWalkupValues();
  void TakeForm();
  void OnOk();
  void OnDefaults();

  Session& session_;
  Ui::ID_WinEditWalkup controls_;
  Walkup* walkup_ = nullptr;
  SimSetup* setup_ = nullptr;
  std::optional<WalkupForm> form_;
  bool result_ = false;
};

// Runs the editor modally over owner on walkup; true when OK stored it.
bool OpenWinEditWalkup(WinEditWalkup& dialog, QWidget* owner, Walkup& walkup);

}  // namespace rolvane
