/*
 * Lets the user edit the risk-of-ruin settings through a form that stands between the controls and
 * the setup. OpenWinRORSetup fills the form from the setup and shows it; pressing Run reads the
 * controls back into the form and stores it. Cancel skips that second half, so the setup stays as
 * it was.
 */
#include "ror/win_ror_setup.h"

#include "dialogs/digit_boxes.h"
#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

namespace rolvane {

namespace {

constexpr int kHelpTopicRorSim = 149;

}  // namespace

WinRORSetup::WinRORSetup(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  for (QLineEdit* box : {controls_.textb_Sessions, controls_.textb_MaxRounds, controls_.textb_UpperLimit,
                         controls_.textb_LowerLimit}) {
    AcceptDigitsOnly(box);
  }
  // Typing a number means a limit: its "Or, no limit" box is cleared.
  const auto clearWhenTyped = [this](QLineEdit* box, QCheckBox* noLimit) {
    // textEdited fires for the user's typing but not for setText, so filling the boxes in ShowForm
    // clears no flag.
    connect(box, &QLineEdit::textEdited, noLimit, [noLimit] { noLimit->setChecked(false); });
  };
  clearWhenTyped(controls_.textb_MaxRounds, controls_.checkbox_NoMaxRounds);
  clearWhenTyped(controls_.textb_UpperLimit, controls_.checkbox_NoUpperLimit);
  clearWhenTyped(controls_.textb_LowerLimit, controls_.checkbox_NoLowerLimit);

  connect(controls_.cb_RORSim, &QPushButton::clicked, this, &WinRORSetup::OnRunPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpKey(*this, kHelpTopicRorSim);
}

// Needs form_ to hold a value, which OpenWinRORSetup sees to before calling.
void WinRORSetup::ShowForm() {
  const RorSetupForm& form = *form_;
  controls_.textb_Sessions->setText(form.sessions);
  controls_.textb_MaxRounds->setText(form.maxRounds);
  controls_.checkbox_NoMaxRounds->setChecked(form.noMaxRounds);
  controls_.textb_UpperLimit->setText(form.upperLimit);
  controls_.checkbox_NoUpperLimit->setChecked(form.noUpperLimit);
  controls_.textb_LowerLimit->setText(form.lowerLimit);
  controls_.checkbox_NoLowerLimit->setChecked(form.noLowerLimit);
}

void WinRORSetup::TakeForm() {
  RorSetupForm& form = *form_;
  form.sessions = controls_.textb_Sessions->text();
  form.maxRounds = controls_.textb_MaxRounds->text();
  form.noMaxRounds = controls_.checkbox_NoMaxRounds->isChecked();
  form.upperLimit = controls_.textb_UpperLimit->text();
  form.noUpperLimit = controls_.checkbox_NoUpperLimit->isChecked();
  form.lowerLimit = controls_.textb_LowerLimit->text();
  form.noLowerLimit = controls_.checkbox_NoLowerLimit->isChecked();
}

void WinRORSetup::OnRunPressed() {
  TakeForm();
  // Stored before accept(), so the setup already holds the new values when the modal call returns.
  StoreRorSetupForm(*form_, *setup_);
  result_ = true;
  accept();
}

bool OpenWinRORSetup(WinRORSetup& dialog, QWidget* owner, SimSetup& setup) {
  // The dialog object can be opened again; without this reset, a Cancel after an earlier Run would
  // still return true.
  dialog.result_ = false;
  dialog.setup_ = &setup;
  // setParent without flags would clear the window flags and turn the dialog into a child widget
  // inside its owner.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  // Refilled at each opening, so edits dropped by a Cancel do not come back.
  dialog.form_ = FillRorSetupForm(setup);
  dialog.ShowForm();
  dialog.controls_.textb_Sessions->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
