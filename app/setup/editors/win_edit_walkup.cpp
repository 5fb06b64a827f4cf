#include "win_edit_walkup.h"

#include "dialogs/up_down.h"
#include "editor_dialogs.h"
#include "shell/modal_dialog.h"

#include <session/session.h>
#include <settings/setup_records.h>

#include <QFontMetrics>

namespace rolvane {

namespace {

constexpr int kHelpTopicWalkup = 137;
constexpr int kFrequencyLargest = 100;

// Names may be hundreds of characters long: a list shows at most this many
// characters' width of each, keeping its start and its end (where copies
// differ), and the whole name as the row's tip.
constexpr int kShownNameCharacters = 40;

void FillChoices(QComboBox* list, const std::vector<ListChoice>& choices, int selectedIndex) {
  list->clear();
  const QFontMetrics metrics = list->fontMetrics();
  const int shownWidth = metrics.averageCharWidth() * kShownNameCharacters;
  for (const ListChoice& choice : choices) {
    list->addItem(metrics.elidedText(choice.text, Qt::ElideMiddle, shownWidth), choice.index);
    list->setItemData(list->count() - 1, choice.text, Qt::ToolTipRole);
  }
  const int row = list->findData(selectedIndex);
  list->setCurrentIndex(row >= 0 ? row : 0);
}

}  // namespace

WinEditWalkup::WinEditWalkup(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  controls_.setupUi(this);
  Ui::ID_WinEditWalkup& c = controls_;
  AcceptDigitsOnly(c.textb_Duration);
  // The editor serves one walkup after another: its lists fit the names of each.
  c.combo_Shooter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  c.combo_BetAlt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  c.updown_Frequency->SetBuddy(c.textb_Frequency);
  c.updown_Frequency->SetRange(1, kFrequencyLargest);
  // A typed duration means the walkup leaves; a text set by the dialog does not.
  connect(c.textb_Duration, &QLineEdit::textEdited, c.checkbox_Duration,
          [this] { controls_.checkbox_Duration->setChecked(false); });
  connect(c.cb_OK, &QPushButton::clicked, this, &WinEditWalkup::OnOk);
  connect(c.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(c.cb_Default, &QPushButton::clicked, this, &WinEditWalkup::OnDefaults);
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicWalkup);
}

void WinEditWalkup::ShowWalkup() {
  setup_ = session_.CurrentSimSetup();
  form_ = FillWalkupForm(*setup_, *walkup_);
  FillChoices(controls_.combo_Shooter, ShooterChoices(*setup_), setup_->shooterCount > 0 ? form_->shooter : -1);
  FillChoices(controls_.combo_BetAlt, BetSystemChoices(*setup_), setup_->betSystemCount > 0 ? form_->altSystem : -1);
  ShowWalkupValues();
}

void WinEditWalkup::ShowWalkupValues() {
  const WalkupForm& form = *form_;
  Ui::ID_WinEditWalkup& c = controls_;
  c.textb_Frequency->setText(form.frequency);
  c.textb_Duration->setText(form.duration);
  c.checkbox_Duration->setChecked(form.neverLeaves);
  QRadioButton* const methods[] = {c.optb_BetNone, c.optb_BetShooter, c.optb_BetAlt};
  // A stored method without an option shows none chosen, and OK keeps it
  // unless the user chooses one.
  for (QRadioButton* option : methods) option->setAutoExclusive(false);
  for (int i = 0; i < 3; ++i) methods[i]->setChecked(i == form.betMethod);
  for (QRadioButton* option : methods) option->setAutoExclusive(true);
}

void WinEditWalkup::TakeForm() {
  WalkupForm& form = *form_;
  const Ui::ID_WinEditWalkup& c = controls_;
  form.shooter = c.combo_Shooter->currentData().toInt();
  form.altSystem = c.combo_BetAlt->currentData().toInt();
  form.frequency = c.textb_Frequency->text();
  form.duration = c.textb_Duration->text();
  form.neverLeaves = c.checkbox_Duration->isChecked();
  if (c.optb_BetNone->isChecked()) form.betMethod = BET_METHOD_NONE;
  if (c.optb_BetShooter->isChecked()) form.betMethod = BET_METHOD_WITH_SHOOTER;
  if (c.optb_BetAlt->isChecked()) form.betMethod = BET_METHOD_ALTERNATE;
}

void WinEditWalkup::OnOk() {
  TakeForm();
  if (const std::optional<RangeMessage> refused = CheckWalkupForm(*form_)) {
    ShowRangeMessage(this, *refused);
    controls_.textb_Duration->setFocus();
    return;
  }
  StoreWalkupForm(*form_, *setup_, *walkup_);
  result_ = true;
  accept();
}

void WinEditWalkup::OnDefaults() {
  Walkup scratch{};
  InitNewWalkup(*setup_, scratch);
  FillWalkupValues(scratch, *form_);
  ShowWalkupValues();
}

bool OpenWinEditWalkup(WinEditWalkup& dialog, QWidget* owner, Walkup& walkup) {
  dialog.result_ = false;
  dialog.walkup_ = &walkup;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.ShowWalkup();
  dialog.controls_.combo_Shooter->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
