#include "win_odds.h"

#include "dialogs/up_down.h"
#include "editor_dialogs.h"
#include "shell/modal_dialog.h"

#include <session/session.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicOdds = 121;

}  // namespace

WinOdds::WinOdds(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  controls_.setupUi(this);
  Ui::ID_WinOdds& c = controls_;
  // Sized by their own entries, so that a payout pair without its boxes does
  // not build.
  const auto boxes = std::to_array<QLineEdit*>({
      c.textb_Place68From, c.textb_Place68To,
      c.textb_Place59From, c.textb_Place59To,
      c.textb_Place410From, c.textb_Place410To,
      c.textb_Field2From, c.textb_Field2To,
      c.textb_Field12From, c.textb_Field12To,
      c.textb_Big68From, c.textb_Big68To,
      c.textb_Hard410From, c.textb_Hard410To,
      c.textb_Hard68From, c.textb_Hard68To,
      c.textb_Any7From, c.textb_Any7To,
      c.textb_AnyCrapsFrom, c.textb_AnyCrapsTo,
      c.textb_Craps2From, c.textb_Craps2To,
      c.textb_Craps3From, c.textb_Craps3To,
      c.textb_Craps12From, c.textb_Craps12To,
      c.textb_Yo11From, c.textb_Yo11To,
      c.textb_HopNonpairFrom, c.textb_HopNonpairTo,
      c.textb_HopPairFrom, c.textb_HopPairTo,
  });
  const auto upDowns = std::to_array<UpDown*>({
      c.updown_Place68From, c.updown_Place68To,
      c.updown_Place59From, c.updown_Place59To,
      c.updown_Place410From, c.updown_Place410To,
      c.updown_Frield2From, c.updown_Field2To,
      c.updown_Field12From, c.updown_Field12To,
      c.updown_Big68From, c.updown_Big68To,
      c.updown_Hard410From, c.updown_Hard410To,
      c.updown_Hard68From, c.updown_Hard68To,
      c.updown_Any7From, c.updown_Any7To,
      c.updown_AnyCrapsFrom, c.updown_ANyCrapsTo,
      c.updown_Craps2From, c.updown_Craps2To,
      c.updown_Craps3From, c.updown_Craps3To,
      c.updown_Craps12From, c.updown_Craps12To,
      c.updown_Yo11From, c.updown_Yo11To,
      c.updown_HopNonpairFrom, c.updown_HopNonpairTo,
      c.updown_HopPairFrom, c.updown_HopPairTo,
  });
  static_assert(std::tuple_size_v<decltype(boxes)> == kPayoutValues, "a from and a to box for each payout pair");
  static_assert(std::tuple_size_v<decltype(upDowns)> == kPayoutValues, "a from and a to up-down for each payout pair");
  boxes_ = boxes;
  upDowns_ = upDowns;
  for (int i = 0; i < kPayoutValues; ++i) {
    upDowns_[i]->SetBuddy(boxes_[i]);
    upDowns_[i]->SetRange(1, kPayoutLargest);
  }
  connect(c.cb_OK, &QPushButton::clicked, this, &WinOdds::OnOk);
  connect(c.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(c.cb_Default, &QPushButton::clicked, this, [this] { ShowPayouts(DefaultTableRules()); });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicOdds);
}

void WinOdds::ShowPayouts(const TableRules& source) {
  form_ = FillPayoutForm(source);
  ShowForm();
}

void WinOdds::ShowForm() {
  for (int i = 0; i < kPayoutValues; ++i) boxes_[i]->setText((*form_)[i]);
}

void WinOdds::TakeForm() {
  for (int i = 0; i < kPayoutValues; ++i) (*form_)[i] = boxes_[i]->text();
}

void WinOdds::OnOk() {
  TakeForm();
  StorePayoutForm(*form_, session_.CurrentSimSetup()->tableRules);
  result_ = true;
  accept();
}

bool OpenWinOdds(WinOdds& dialog, QWidget* owner) {
  dialog.result_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.ShowPayouts(dialog.session_.CurrentSimSetup()->tableRules);
  dialog.boxes_[0]->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
