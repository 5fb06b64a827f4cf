#include "win_script_error.h"

#include <module_support/dialog_host.h>

WinScriptError::WinScriptError(QWidget* owner, const QString& errorText, bool mayAccept, int helpTopic)
    : QDialog(owner) {
  setupUi(this);
  module_support::ConnectHelp(*this, helpTopic);
  if (mayAccept) {
    label_Intro->setText(QStringLiteral(
        "The betting script and options you specified are not valid. See below for the reported errors. Click "
        "'OK' to accept the scripts as is, or 'Cancel' to return to the edit dialog. NOTE: if you click 'OK', you "
        "will get these same errors reported in any simulations you run."));
  } else {
    label_Intro->setText(QStringLiteral(
        "The betting script and options you specified are not valid. See below for the reported errors. Click "
        "'OK' to return to the dialog and click on 'Edit' to fix the script file."));
    cb_Cancel->hide();
  }
  // The lines end in CR LF; the text box wants plain line feeds.
  QString shown = errorText;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  textb_ScriptErrors->setPlainText(shown);
  connect(cb_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool WinScriptError::Open() { return exec() == QDialog::Accepted; }
