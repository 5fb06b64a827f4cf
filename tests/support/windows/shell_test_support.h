// Helpers of the command, dialog and risk-of-ruin tests: a started main
// window with its commands, and stand-ins for the user at the message boxes,
// the file dialogs and the desktop.
#pragma once

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "shell/associated_program.h"
#include "shell/file_dialogs.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"
#include "test_program_folder.h"

#include <settings/rolvane_options.h>

#include <QUrl>

#include <ostream>

#include <deque>
#include <optional>
#include <vector>

namespace rolvane::testing {

// Every message box shown while it lives; answered with the next scripted
// answer, or with the box's default button when none is left.
class ScriptedMessageBoxes {
 public:
  explicit ScriptedMessageBoxes(std::deque<QMessageBox::StandardButton> answers = {}) : answers_(std::move(answers)) {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& request) {
      boxes_.push_back(request);
      if (answers_.empty()) return request.defaultButton;
      const QMessageBox::StandardButton answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
  }
  ~ScriptedMessageBoxes() { SetMessageBoxAnswerer({}); }
  const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
  QStringList Titles() const {
    QStringList titles;
    for (const MessageBoxRequest& box : boxes_) titles << box.title;
    return titles;
  }
  void Clear() { boxes_.clear(); }

 private:
  std::deque<QMessageBox::StandardButton> answers_;
  std::vector<MessageBoxRequest> boxes_;
};

// Answers the file dialogs in turn (none: Cancel) and keeps what they asked.
class ScriptedFileDialogs {
 public:
  explicit ScriptedFileDialogs(std::deque<std::optional<QString>> answers) : answers_(std::move(answers)) {
    SetFileDialogAnswerer([this](const FileDialogRequest& request) -> std::optional<QString> {
      requests_.push_back(request);
      if (answers_.empty()) return std::nullopt;
      std::optional<QString> answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
  }
  ~ScriptedFileDialogs() { SetFileDialogAnswerer({}); }
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

 private:
  std::deque<std::optional<QString>> answers_;
  std::vector<FileDialogRequest> requests_;
};

// The desktop's file opening, recorded instead of done.
class RecordedOpens {
 public:
  explicit RecordedOpens(bool succeed = true) {
    SetAssociatedProgramOpener([this, succeed](const QUrl& url) {
      urls_.push_back(url);
      return succeed;
    });
  }
  ~RecordedOpens() { SetAssociatedProgramOpener({}); }
  const std::vector<QUrl>& Urls() const { return urls_; }

 private:
  std::vector<QUrl> urls_;
};

// Dialogs run modally even offscreen while it lives: the test answers them.
class DialogsDrivenByTest {
 public:
  DialogsDrivenByTest() { SetDialogsDrivenByTest(true); }
  ~DialogsDrivenByTest() { SetDialogsDrivenByTest(false); }
};

// A main window with its commands, started on a fresh program folder with
// the shipped settings.
struct StartedMainWindow {
  explicit StartedMainWindow(const std::string& commandLine = "",
                             const std::vector<std::filesystem::path>& modules = {ROLVANE_PONDREL_PATH})
      : folder(modules), commands(InstallMainWindowCommands(window)) {
    // The shipped help pages, where the program folder keeps them.
    std::filesystem::create_directory_symlink(ROLVANE_HELP_SOURCE_DIR, folder.Root() / "help");
    start = window.StartUp(commandLine, folder.ExecutablePath());
    // Showing the window offers the first-run windows only to tests that ask.
    RolvaneOptions& options = session.Options();
    options.warnFirstTime = options.warnFirstHelp = options.warnWizard = false;
  }
  TestProgramFolder folder;
  DialogsDrivenByTest driven;
  WinStart window;
  Session& session = window.CurrentSession();
  MainWindowCommands& commands;
  WinStart::StartUpResult start;
};

}  // namespace rolvane::testing

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
