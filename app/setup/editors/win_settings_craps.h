// WinSettingsCraps: the craps game settings dialog: table limits, odds rules
// and vig rules of the current simulation, with the bet odds dialog for the
// payout pairs. Its OK stores the rules; every other way out (Cancel, Esc,
// the window frame) puts back the table rules the simulation had when the
// dialog opened, also the payout pairs confirmed meanwhile in the bet odds
// dialog.
#pragma once

#include "table_rules_form.h"
#include "ui_ID_WinSettingsCraps.h"

#include <QDialog>

#include <optional>

namespace rolvane {

class WinOdds;
class Session;

class WinSettingsCraps : public QDialog {
  Q_OBJECT

 public:
  explicit WinSettingsCraps(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinSettingsCraps& Controls() { return controls_; }
  WinOdds& Odds() { return *odds_; }

  // Fills the form from source and shows it.
  void ShowTableRules(const TableRules& source);

  void reject() override;

 private:
  friend bool OpenWinSettingsCraps(WinSettingsCraps& dialog, QWidget* owner);

  void ShowForm();
  void TakeForm();
  void OnOk();

  Session& session_;
  Ui::ID_WinSettingsCraps controls_;
  WinOdds* odds_;  // child
  std::optional<TableRulesForm> form_;
  TableRules saved_{};  // the rules when the dialog opened
  bool result_ = false;
};

// Runs the dialog modally over owner; true only after OK stored the rules.
bool OpenWinSettingsCraps(WinSettingsCraps& dialog, QWidget* owner);

}  // namespace rolvane
