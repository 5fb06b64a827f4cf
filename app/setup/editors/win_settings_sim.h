// WinSettingsSim: the simulation options dialog: rounds (in thousands) and
// their kind, debug output, the report file and its type, whether an old
// report is overwritten, and the random generator's seed.
#pragma once

#include "sim_settings_form.h"
#include "ui_ID_WinSettingsSim.h"

#include <QDialog>

#include <optional>

namespace rolvane {

class Session;

class WinSettingsSim : public QDialog {
  Q_OBJECT

 public:
  explicit WinSettingsSim(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinSettingsSim& Controls() { return controls_; }

 private:
  friend bool OpenWinSettingsSim(WinSettingsSim& dialog, QWidget* owner);

  void ShowForm();
  void TakeForm();
  void OnOk();
  void OnBrowse();

  Session& session_;
  Ui::ID_WinSettingsSim controls_;
  std::optional<SimSettingsForm> form_;  // made on first use, refilled at each opening
  bool result_ = false;
};

// Runs the dialog modally over owner on the current simulation's settings;
// true only after OK stored them.
bool OpenWinSettingsSim(WinSettingsSim& dialog, QWidget* owner);

}  // namespace rolvane
