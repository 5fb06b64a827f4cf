/*
 * Edits the table rules of the current simulation through a text form, which is filled, shown,
 * read back, checked and then stored on OK. The nested odds dialog writes its pairs directly into
 * the same rules while this one is still open. For that reason OpenWinSettingsCraps copies the
 * rules before anything can change them, and reject puts the copy back. That copy must be taken
 * before the dialog runs.
 */
#include "win_settings_craps.h"

#include "dialogs/up_down.h"
#include "editor_dialogs.h"
#include "shell/modal_dialog.h"
#include "win_odds.h"

#include <session/session.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicCrapsSettings = 120;

}  // namespace

// The odds dialog is created once as a child, so Qt deletes it with this dialog and each click on
// the odds button reuses it.
WinSettingsCraps::WinSettingsCraps(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), odds_(new WinOdds(session, this)) {
  controls_.setupUi(this);
  Ui::ID_WinSettingsCraps& c = controls_;
  AcceptDigitsOnly(c.textb_MinBet);
  AcceptDigitsOnly(c.textb_MaxBet);
  // Ties an up-down to its box and limits its steps. Odds and vig may go down to 0, while the
  // rounding amount and the leeway start at 1.
  const auto bind = [](UpDown* upDown, QLineEdit* box, int minimum, int maximum) {
    upDown->SetBuddy(box);
    upDown->SetRange(minimum, maximum);
  };
  bind(c.updown_OddsAllowed, c.textb_OddsAllowed, 0, kOddsLargest);
  bind(c.updown_RoundOdds, c.textb_RoundOdds, 1, kRoundingLargest);
  bind(c.updownVig, c.textb_Vig, 0, kVigLargest);
  bind(c.updown_VigLeeway, c.textb_VigLeeway, 1, kLeewayLargest);
  // Typing a maximum means a limit; a text set by the dialog does not.
  connect(c.textb_MaxBet, &QLineEdit::textEdited, c.checkbox_NoMax, [this] { controls_.checkbox_NoMax->setChecked(false); });

  connect(c.cb_OK, &QPushButton::clicked, this, &WinSettingsCraps::OnOk);
  connect(c.cb_Cancel, &QPushButton::clicked, this, &WinSettingsCraps::reject);
  connect(c.cb_Odds, &QPushButton::clicked, this, [this] { OpenWinOdds(*odds_, this); });
  // Only the form changes here. The rules are written on OK, and the default values are lost if
  // the dialog is cancelled.
  connect(c.cb_Default, &QPushButton::clicked, this, [this] { ShowTableRules(DefaultTableRules()); });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicCrapsSettings);
}

void WinSettingsCraps::ShowTableRules(const TableRules& source) {
  form_ = FillTableRulesForm(source);
  ShowForm();
}

void WinSettingsCraps::ShowForm() {
  const TableRulesForm& form = *form_;
  Ui::ID_WinSettingsCraps& c = controls_;
  c.textb_MinBet->setText(form.minimum);
  c.textb_MaxBet->setText(form.maximum);
  c.checkbox_NoMax->setChecked(form.noMaximum);
  c.textb_OddsAllowed->setText(form.odds);
  c.checkbox_OddsOverMax->setChecked(form.oddsOverMax);
  c.combo_RoundOdds->setCurrentIndex(form.rounding);
  c.textb_RoundOdds->setText(form.roundingAmount);
  c.textb_Vig->setText(form.vig);
  c.checkbox_VigOnBuy->setChecked(form.vigOnLosingBets);
  c.textb_VigLeeway->setText(form.leeway);
  c.combo_VigIncrement->setCurrentIndex(form.vigIncrement);
}

void WinSettingsCraps::TakeForm() {
  TableRulesForm& form = *form_;
  const Ui::ID_WinSettingsCraps& c = controls_;
  form.minimum = c.textb_MinBet->text();
  form.maximum = c.textb_MaxBet->text();
  form.noMaximum = c.checkbox_NoMax->isChecked();
  form.odds = c.textb_OddsAllowed->text();
  form.oddsOverMax = c.checkbox_OddsOverMax->isChecked();
  form.rounding = c.combo_RoundOdds->currentIndex();
  form.roundingAmount = c.textb_RoundOdds->text();
  form.vig = c.textb_Vig->text();
  form.vigOnLosingBets = c.checkbox_VigOnBuy->isChecked();
  form.leeway = c.textb_VigLeeway->text();
  form.vigIncrement = c.combo_VigIncrement->currentIndex();
}

void WinSettingsCraps::OnOk() {
  TakeForm();
  // A refused form leaves the dialog open with the typed texts intact, and nothing has been stored
  // at that point.
  if (const std::optional<RangeMessage> refused = CheckTableRulesForm(*form_)) {
    ShowRangeMessage(this, *refused);
    return;
  }
  StoreTableRulesForm(*form_, session_.CurrentSimSetup()->tableRules);
  result_ = true;
  accept();
}

// Overriding the virtual reject catches Esc and the window frame as well as the Cancel button,
// since QDialog routes them all here. The rules are restored before the base call ends the modal
// run, so the caller already sees the old values. OK leaves through accept and never comes this
// way.
void WinSettingsCraps::reject() {
  session_.CurrentSimSetup()->tableRules = saved_;
  QDialog::reject();
}

bool OpenWinSettingsCraps(WinSettingsCraps& dialog, QWidget* owner) {
  dialog.result_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  // This is a reference to the live rules, whereas saved_ receives a copy. Keeping only the
  // reference would lose the old pairs as soon as the odds dialog stored new ones.
  const TableRules& rules = dialog.session_.CurrentSimSetup()->tableRules;
  dialog.saved_ = rules;
  dialog.ShowTableRules(rules);
  dialog.controls_.textb_MinBet->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
