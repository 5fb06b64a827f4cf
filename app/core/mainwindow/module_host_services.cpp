/*
 * Gives the betting modules access to the program's dialogs, folders and text editor through a
 * table of plain functions. Each function turns C strings and void pointers into Qt types, calls
 * the shared shell helper, and turns the outcome back into an integer or a filled buffer. Strings
 * cross the boundary as UTF-8. Opening a text goes through TextEditorStart, which asks the desktop
 * for its plain-text program before falling back to the general opener.
 */
#include "mainwindow/module_host_services.h"

#include "shell/associated_program.h"
#include "shell/file_dialogs.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/program_paths.h"
#include "shell/program_start.h"

#include <module_support/text_copy.h>
#include <modules/program_folder.h>
#include <session/session.h>

#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <cstring>
#include <string>

namespace rolvane {

namespace {

// The query blocks the calling thread, so this is the longest a dialog can hang on it: three
// seconds.
constexpr int kDesktopQueryTimeoutMs = 3000;

// Texts go out as the modules hand theirs to the host: cut to the buffer,
// zero-terminated, answering the full length.
int32_t CopyOut(const std::string& text, char* buffer, int32_t bufferSize) {
  return module_support::CopyText(text.c_str(), buffer, bufferSize);
}

// Modules may pass null for a text; it becomes a null QString instead of being read.
QString Text(const char* text) { return text != nullptr ? QString::fromUtf8(text) : QString(); }

// The owner must have been a QWidget pointer when it became void*. The cast back adjusts nothing,
// so a pointer to another base of the same object would be wrong. Null stays null.
void HostShowHelpTopic(void* owner, int32_t topic) { ShowHelpTopic(static_cast<QWidget*>(owner), topic); }

MessageIcon IconOf(int32_t icon) {
  switch (icon) {
    case RV_ICON_EXCLAMATION: return MessageIcon::Exclamation;
    case RV_ICON_STOP: return MessageIcon::Error;
    case RV_ICON_QUESTION: return MessageIcon::Question;
    // Unknown icon codes fall back to the information icon.
    default: return MessageIcon::Information;
  }
}

int32_t HostShowMessage(void* owner, int32_t icon, int32_t buttons, const char* title, const char* text) {
  MessageBoxRequest request;
  request.icon = IconOf(icon);
  request.title = Text(title);
  request.text = Text(text);
  if (buttons == RV_BUTTONS_YES_NO) {
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
  }
  const QMessageBox::StandardButton answer = ShowMessageBox(static_cast<QWidget*>(owner), request);
  // Any button code other than yes/no is treated as a plain OK box with a single possible answer.
  if (buttons != RV_BUTTONS_YES_NO) return RV_ANSWER_OK;
  // Whatever is not an explicit Yes counts as No.
  return answer == QMessageBox::Yes ? RV_ANSWER_YES : RV_ANSWER_NO;
}

int32_t HostChooseOpenFile(void* owner, const char* title, const char* filters, const char* startPath, char* buffer,
                           int32_t bufferSize) {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Open;
  request.title = Text(title);
  // Filters arrive in one string: "Text (*.txt);;All (*.*)" becomes two entries, and empty pieces
  // are dropped.
  request.filters = Text(filters).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  request.startPath = Text(startPath);
  const std::optional<QString> chosen = AskForFile(static_cast<QWidget*>(owner), request);
  // Zero stands for nothing chosen, and the buffer is then left untouched.
  if (!chosen || chosen->isEmpty()) return 0;
  return CopyOut(chosen->toStdString(), buffer, bufferSize);
}

int32_t HostProgramFolder(char* buffer, int32_t bufferSize) {
  const Session* session = TheSession();
  // A module may ask before a session exists or before it knows its folder; the folder is then
  // worked out from the executable's path.
  const std::filesystem::path folder = session != nullptr && !session->ProgramFolder().empty()
                                           ? session->ProgramFolder()
                                           : ProgramFolderFor(CurrentExecutablePath());
  return CopyOut(folder.string(), buffer, bufferSize);
}

int32_t HostUserDataFolder(char* buffer, int32_t bufferSize) {
  return CopyOut(GetUserDataFolder().string(), buffer, bufferSize);
}

int32_t HostOpenTextEditor(const char* path) {
  if (path == nullptr || *path == '\0') return 0;
  return StartProgram(TextEditorStart(Text(path))) ? 1 : 0;
}

int32_t HostOpenTextEditorOrSayWhatIsMissing(void* owner, const char* path) {
  if (path == nullptr || *path == '\0') return 0;
  const bool opened = OpenOrSayWhatIsMissing(static_cast<QWidget*>(owner), Text(path), QLatin1String(kTextMimeType),
                                             [path](const QString&) { return HostOpenTextEditor(path) != 0; });
  return opened ? 1 : 0;
}

// The desktop entry the desktop opens plain text with; empty when it names none.
QString PlainTextProgram() {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return {};
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  // False on a timeout as well as on a failed start. A query still running is killed when the
  // QProcess goes out of scope.
  if (!query.waitForFinished(kDesktopQueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit) return {};
  QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  // gtk-launch is given the entry's name without its suffix: "editor.desktop" loses eight
  // characters and becomes "editor".
  if (entry.endsWith(QStringLiteral(".desktop"))) entry.chop(static_cast<int>(std::strlen(".desktop")));
  return entry;
}

}  // namespace

ProgramStart TextEditorStart(const QString& path) {
  // A script file opened by its own type could be run instead of shown, so
  // the program for plain text is asked for by name when the desktop has one.
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gtk-launch"));
  // Without gtk-launch the entry's name could not be used, so the query and its possible wait are
  // skipped.
  const QString editor = launcher.isEmpty() ? QString() : PlainTextProgram();
  if (!editor.isEmpty()) return {launcher, {editor, path}, {}};
  return {QStringLiteral("xdg-open"), {path}, {}};
}

const RVHostServices& ModuleHostServices() {
  // Filled by position, so the order must match the fields of RVHostServices exactly. The first
  // field carries the table's size in bytes. Being static, the table keeps one address for every
  // caller.
  static const RVHostServices services = {
      static_cast<int32_t>(sizeof(RVHostServices)),
      HostShowHelpTopic,
      HostShowMessage,
      HostChooseOpenFile,
      HostProgramFolder,
      HostUserDataFolder,
      HostOpenTextEditor,
      HostOpenTextEditorOrSayWhatIsMissing,
  };
  return services;
}

}  // namespace rolvane
