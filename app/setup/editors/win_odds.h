// WinOdds: the bet odds dialog: the payout pair (from : to) of sixteen bets,
// each value stepped by its up-down. OK writes the pairs straight into the
// current simulation's table rules.
#pragma once

#include "table_rules_form.h"
#include "ui_ID_WinOdds.h"

#include <QDialog>

#include <array>
#include <optional>

namespace rolvane {

class UpDown;
class Session;

class WinOdds : public QDialog {
  Q_OBJECT

 public:
  explicit WinOdds(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinOdds& Controls() { return controls_; }
  // The value boxes and their up-downs in the order of the payout pairs.
  const std::array<QLineEdit*, kPayoutValues>& Boxes() const { return boxes_; }
  const std::array<UpDown*, kPayoutValues>& UpDowns() const { return upDowns_; }

  // Fills the form from source and shows it.
  void ShowPayouts(const TableRules& source);

 private:
  friend bool OpenWinOdds(WinOdds& dialog, QWidget* owner);

  void ShowForm();
  void TakeForm();
  void OnOk();

  Session& session_;
  Ui::ID_WinOdds controls_;
  std::array<QLineEdit*, kPayoutValues> boxes_;
  std::array<UpDown*, kPayoutValues> upDowns_;
  std::optional<PayoutForm> form_;
  bool result_ = false;
};

// Runs the dialog modally over owner; true only after OK stored the pairs.
bool OpenWinOdds(WinOdds& dialog, QWidget* owner);

}  // namespace rolvane
