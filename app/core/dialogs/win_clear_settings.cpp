/*
 * Runs a confirmation dialog that can be opened repeatedly. OpenWinClearSettings stores the
 * caller's pointer and clears result_ before showing it; OnOkPressed fills in both answers, while
 * Cancel leaves them untouched.
 */
#include "dialogs/win_clear_settings.h"

#include "shell/help_topic.h"
#include "shell/modal_dialog.h"


namespace rolvane {

namespace {

constexpr int kHelpTopicSaveOpen = 119;

}  // namespace

WinClearSettings::WinClearSettings(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinClearSettings::OnOkPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpKey(*this, kHelpTopicSaveOpen);
}

void WinClearSettings::OnOkPressed() {
  result_ = true;
  if (resetWarnings_ != nullptr) *resetWarnings_ = controls_.checkbox_Warnings->isChecked();
  accept();
}

bool OpenWinClearSettings(WinClearSettings& dialog, QWidget* owner, bool* resetWarnings) {
  dialog.resetWarnings_ = resetWarnings;
  // Without this, an OK from an earlier run would count again after a Cancel.
  dialog.result_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
