// WinEditShooter: edits one shooter: name, betting system, throw style with
// the Pro Test figures or the SRR ratios. OK checks the form and, for a Pro
// Test shooter whose tests fail, warns before the shooter is kept.
#pragma once

#include "shooter_editor_tools.h"
#include "shooter_form.h"
#include "ui_ID_WinEditShooter.h"

#include <QDialog>

namespace rolvane {

class Session;
class WinWarning;

class WinEditShooter : public QDialog {
  Q_OBJECT

 public:
  WinEditShooter(Session& session, ShooterEditorTools tools, QWidget* parent = nullptr);

  Ui::ID_WinEditShooter& Controls() { return controls_; }
  WinWarning& Warning() { return *warning_; }
  // True when the shooter was written during the last opening, also when
  // the user then cancelled (the Pro Test warning and the optimiser write
  // it first).
  bool ShooterWritten() const { return written_; }

  void OnOk();
  void OnDefaults();
  void OnCheckProTest();
  void OnOptimizer();
  void OnRecorder();

 private:
  friend bool OpenWinEditShooter(WinEditShooter& dialog, QWidget* owner, Shooter& shooter);

  void ShowShooterValues(const Shooter& shooter);
  void FillBetSystems();
  ShooterForm FormFromControls() const;
  bool ValidateShooter(const ShooterForm& form);
  bool StoreShooter(bool checkProTest);
  void SelectProTest() { controls_.optb_ThrowStyleKTest->setChecked(true); }

  Session& session_;
  ShooterEditorTools tools_;
  Ui::ID_WinEditShooter controls_;
  WinWarning* warning_;
  Shooter* shooter_ = nullptr;
  bool result_ = false;
  bool written_ = false;
};

// Runs the editor modally on shooter; true when OK stored it.
bool OpenWinEditShooter(WinEditShooter& dialog, QWidget* owner, Shooter& shooter);

}  // namespace rolvane
