// WinScriptError: the list of script errors that a failed check shows.
// With the may-accept choice, OK keeps the failing script and Cancel returns
// to the edit dialog; without it, OK only returns.
#ifndef VELMORA_WIN_SCRIPT_ERROR_H
#define VELMORA_WIN_SCRIPT_ERROR_H

#include "ui_ID_WinScriptError.h"

#include <QDialog>

namespace velmora {

class WinScriptError : public QDialog, public Ui::ID_WinScriptError {
  Q_OBJECT

 public:
  // F1 shows helpTopic, the topic of the dialog whose script failed.
  WinScriptError(QWidget* owner, const QString& errorText, bool mayAccept, int helpTopic);

  // Runs the dialog modally; true when the user left it with OK.
  bool Open();
};

}  // namespace velmora

#endif
