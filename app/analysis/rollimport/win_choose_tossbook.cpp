/*
 * Asks which Tossbook to read, or answers from the options when asking is switched off.
 * OpenWinChooseTossbook lends the options to the form before running it, and OnOkPressed writes
 * the choice back through that pointer.
 */
#include "rollimport/win_choose_tossbook.h"

#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <settings/rolvane_options.h>


namespace rolvane {

WinChooseTossbook::WinChooseTossbook(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinChooseTossbook::OnOkPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Asked for both by the shooter editor and by the Pro Test wizard: F1
  // helps with the window that asks.
  AddOwnersHelpKey(*this);
}

void WinChooseTossbook::OnOkPressed() {
  // Clearing tossbookWin makes later calls skip the dialog; the source is stored either way.
  if (controls_.checkbox_Remember->isChecked()) options_->tossbookWin = false;
  options_->tossbookSource = controls_.optb_Windows->isChecked();
  accept();
}

bool OpenWinChooseTossbook(WinChooseTossbook& form, QWidget* owner, bool& useWindows, RolvaneOptions& options) {
  if (options.tossbookWin) {
    form.options_ = &options;
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget.
    if (owner != form.parentWidget()) form.setParent(owner, form.windowFlags());
    form.controls_.optb_Windows->setChecked(options.tossbookSource);
    form.controls_.optb_Palm->setChecked(!options.tossbookSource);
    form.controls_.checkbox_Remember->setChecked(false);
    // Cancelling leaves useWindows and the options unchanged.
    if (ExecModal(form) != QDialog::Accepted) return false;
  }
  useWindows = options.tossbookSource;
  return true;
}

}  // namespace rolvane
