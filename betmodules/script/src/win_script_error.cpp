#include "win_script_error.h"

#include <module_support/dialog_host.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velmora {

namespace {

// A caret line points with '^' at the column of the source line above it.
bool IsCaretLine(const QString& line) { return line.trimmed() == QStringLiteral("^"); }

// Messages wrap at the box's width; a source line and the caret under it
// must not, or the caret would point at the wrong character.
void KeepSourceAndCaretLinesWhole(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    if (!IsCaretLine(block.text()) || !block.previous().isValid()) continue;
    for (const QTextBlock& whole : {block.previous(), block}) {
      QTextBlockFormat format = whole.blockFormat();
      format.setNonBreakableLines(true);
      cursor.setPosition(whole.position());
      cursor.setBlockFormat(format);
    }
  }
}

}  // namespace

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
  KeepSourceAndCaretLinesWhole(*textb_ScriptErrors->document());
  connect(cb_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool WinScriptError::Open() { return exec() == QDialog::Accepted; }

}  // namespace velmora
