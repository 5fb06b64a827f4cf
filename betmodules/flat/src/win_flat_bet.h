// WinFlatBet: the dialog in which the user edits one flat betting system.
// OK stores the controls into the system; Cancel and closing leave it as it
// was.
#ifndef PONDREL_WIN_FLAT_BET_H
#define PONDREL_WIN_FLAT_BET_H

#include "flat_bet.h"
#include "flat_bet_form.h"
#include "ui_ID_WinFlatBet.h"

#include <QDialog>

#include <array>

class QComboBox;

namespace pondrel {

class WinFlatBet : public QDialog, public Ui::ID_WinFlatBet {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 123;

  WinFlatBet(RVFlatBet& bet, QWidget* owner);

  // Runs the dialog modally; true when the user left it with OK.
  bool Open();

 private:
  void FillLists();
  void ShowForm(const FlatBetForm& form);
  FlatBetForm TakeForm() const;
  void OnMaxBetsClicked(bool checked);
  void OnMaxBetsEdited();
  void OnOk();

  RVFlatBet& bet_;
  // By phase (single, come-out, 4/10, 5/9, 6/8), left then right.
  std::array<std::array<QComboBox*, 2>, 5> diceSetLists_{};
};

}  // namespace pondrel

#endif
