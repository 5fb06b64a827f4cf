/*
 * Lets the user retype the name of one betting system. OpenWinRenameSystem ties the dialog to a
 * setup and an index and runs it modally. OnOk then writes the accepted name straight into that
 * record and sets the flag the opener returns.
 */
#include "win_rename_system.h"

#include "editor_dialogs.h"
#include "setup_names.h"
#include "shell/modal_dialog.h"
#include "system_name_checks.h"


namespace rolvane {

namespace {

constexpr int kHelpTopicRenameSystem = 126;

}  // namespace

WinRenameSystem::WinRenameSystem(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinRenameSystem::OnOk);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ConnectHelpTopic(*this, controls_.cb_Help, kHelpTopicRenameSystem);
}

void WinRenameSystem::OnOk() {
  BetSystem& system = setup_->betSystems[index_];
  // A refused name returns here with the dialog still open and the record untouched.
  if (!AcceptSystemName(this, *setup_, controls_.textb_Name->text(), &system)) return;
  StoreName(system.name, controls_.textb_Name->text().toStdString());
  renamed_ = true;
  accept();
}

bool OpenWinRenameSystem(WinRenameSystem& dialog, QWidget* owner, SimSetup& setup, int32_t index) {
  if (index < 0 || index >= setup.betSystemCount) return false;
  dialog.setup_ = &setup;
  dialog.index_ = index;
  // The same dialog object can be opened again, so a rename from an earlier showing must not be
  // reported for this one.
  dialog.renamed_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.controls_.textb_Name->setText(QString::fromUtf8(setup.betSystems[index].name));
  ExecModal(dialog);
  return dialog.renamed_;
}

}  // namespace rolvane
