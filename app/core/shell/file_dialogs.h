// The open and save file dialogs of the program, through one service so that
// tests can answer them. Neither dialog changes the process's current
// folder; each may carry a Help button that shows a help topic.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace rolvane {

struct FileDialogRequest {
  // Choose: an open dialog whose file need not exist yet (a file to write).
  enum class Mode { Open, Save, Choose };
  Mode mode = Mode::Open;
  QString title;
  QString startPath;    // a folder, or a file to preselect
  QStringList filters;  // "Rolvane file (.rvs) (*.rvs)", ...
  int helpTopic = 0;    // 0: no Help button
};

// The chosen file, or none when the user cancelled. An open dialog accepts
// only existing files; a save dialog asks before it overwrites one.
std::optional<QString> AskForFile(QWidget* owner, const FileDialogRequest& request);

// A Help button and F1 that show helpTopic; dialog is Qt's own dialog, not
// the desktop's.
void AddFileDialogHelp(QFileDialog& dialog, int helpTopic);

// Replaces the dialog for every later call (tests); empty restores it.
using FileDialogAnswerer = std::function<std::optional<QString>(const FileDialogRequest&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

}  // namespace rolvane
