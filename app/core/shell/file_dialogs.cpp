/*
 * Answers a file request from one of three sources, in this order: the installed answerer, a plain
 * cancel when nobody can answer dialogs, or a modal Qt dialog. The answerer comes first so that it
 * also works where no dialog could be shown.
 */
#include "shell/file_dialogs.h"

#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>

#include <utility>

namespace rolvane {

namespace {

FileDialogAnswerer& InstalledAnswerer() {
  static FileDialogAnswerer answerer;
  return answerer;
}

}  // namespace

void AddFileDialogHelp(QFileDialog& dialog, int helpTopic) {
  AddHelpKey(dialog, helpTopic);
  // Qt's own dialog, so that the Help button can be added to its buttons.
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  // F1 is already set up at this point, so a dialog without a button box loses just the button.
  if (buttons == nullptr) return;
  buttons->addButton(QDialogButtonBox::Help);
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                   [&dialog, helpTopic] { ShowHelpTopic(&dialog, helpTopic); });
}

std::optional<QString> AskForFile(QWidget* owner, const FileDialogRequest& request) {
  if (InstalledAnswerer()) return InstalledAnswerer()(request);
  // Nobody could choose a file: the same as Cancel.
  if (NobodyCanAnswerDialogs()) return std::nullopt;

  QFileDialog dialog(owner, request.title);
  // Needed before AddFileDialogHelp, which looks for the button box among the dialog's child
  // widgets.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(request.filters);
  if (request.mode != FileDialogRequest::Mode::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileDialogRequest::Mode::Open ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  const QFileInfo start(request.startPath);
  // A path that is not an existing folder is split: /tmp/a.rvs opens /tmp with a.rvs preselected,
  // whether or not that file exists.
  if (start.isDir()) {
    dialog.setDirectory(request.startPath);
  } else {
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  if (request.helpTopic > 0) AddFileDialogHelp(dialog, request.helpTopic);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { InstalledAnswerer() = std::move(answerer); }

}  // namespace rolvane
