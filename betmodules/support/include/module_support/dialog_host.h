// What a module's dialogs ask of the host, in Qt terms, over the host's
// services table. Without a table (or an entry) each call does what a dialog
// can do on its own: no help, Qt's own message box and file dialog, the
// current folder, the desktop's program for the file.
#ifndef ROLVANE_MODULE_SUPPORT_DIALOG_HOST_H
#define ROLVANE_MODULE_SUPPORT_DIALOG_HOST_H

#include <rolvane/bet_module.h>

#include <QString>

#include <optional>

class QDialog;
class QWidget;

namespace module_support {

// The window that owns a module's dialog: the edit context's owner form, else
// its main window, else none. The host hands them as its widget pointers.
QWidget* OwnerWindow(const BetSystemEditContext* context);

void ShowHelp(QWidget* owner, int topic);
// Help on F1 and on the dialog's Help button, if it has one named helpButton.
void ConnectHelp(QDialog& dialog, int topic, const char* helpButton = "cb_Help");

// Shows a message box; answers an RVMessageAnswer.
int32_t ShowMessage(QWidget* owner, RVMessageIcon icon, RVMessageButtons buttons, const QString& title,
                    const QString& text);

// The open-file dialog for an existing file; none when cancelled.
std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title, const QString& filters,
                                      const QString& startPath);

QString ProgramFolder();
QString UserDataFolder();

// Opens a text file in the desktop's text editor, without waiting. When no
// program can open it, the host says so in a message box over owner.
bool OpenTextEditor(QWidget* owner, const QString& path);

}  // namespace module_support

#endif
