/*
 * Edits a script system through a working copy: names go from the system into the text boxes, from
 * there into names_, and back into the system only when OK succeeds. Check and OK share one path,
 * which runs the host's test on a worker thread while a local event loop keeps the window
 * painting. The test fills the system's own error record, from which the error list is built, so
 * the dialog must outlive the test. Edit can create a script file from the template before it
 * opens the text editor.
 */
#include "win_script_bet.h"

#include "new_script_file.h"
#include "win_script_error.h"

#include <module_support/dialog_host.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>

#include <thread>

namespace velmora {

namespace {

// The names are held as UTF-8, which is also what toStdString gives back when the boxes are read.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WinScriptBet::WinScriptBet(BetScript& script, QWidget* owner) : QDialog(owner), script_(script) {
  setupUi(this);
  // names_ and boxes are paired by index, so both lists must keep the host's order; swapping two
  // entries in one of them would show a name in the wrong box.
  names_ = {script_.scriptFile, script_.betFn,         script_.simStartFn,
            script_.simEndFn,   script_.walkupStartFn, script_.walkupEndFn};
  const std::array<QLineEdit*, SCRIPT_NAME_COUNT> boxes = {textb_ScriptFile, textb_BetFn,         textb_SimStartFn,
                                                          textb_SimEndFn,   textb_WalkupStartFn, textb_WalkupEndFn};
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(FromUtf8(names_[i]));

  module_support::ConnectHelp(*this, kHelpTopic);
  connect(cb_Check, &QPushButton::clicked, this, &WinScriptBet::OnCheck);
  connect(cb_Edit, &QPushButton::clicked, this, &WinScriptBet::OnEdit);
  connect(cb_Browse, &QPushButton::clicked, this, &WinScriptBet::OnBrowse);
  connect(cb_OK, &QPushButton::clicked, this, &WinScriptBet::OnOk);
  connect(cb_Cancel, &QPushButton::clicked, this, &WinScriptBet::reject);
}

// Only OnOk calls accept(), so true also means that the system already has the new names.
bool WinScriptBet::Open() {
  return exec() == QDialog::Accepted;
}

// The Cancel button and the Esc key both come through here.
void WinScriptBet::reject() {
  // The check works on the system's error record: the dialog stays until it ends.
  if (checking_) return;
  QDialog::reject();
}

// Closing the window by its frame arrives as this event; ignoring it keeps the window open.
void WinScriptBet::closeEvent(QCloseEvent* event) {
  if (checking_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Must run before names_ is used, since typing changes only the boxes.
void WinScriptBet::TakeNames() {
  names_ = {textb_ScriptFile->text().toStdString(),    textb_BetFn->text().toStdString(),
            textb_SimStartFn->text().toStdString(),    textb_SimEndFn->text().toStdString(),
            textb_WalkupStartFn->text().toStdString(), textb_WalkupEndFn->text().toStdString()};
}

// The pointers in names lead into names_, which must therefore not change until the worker is
// joined.
bool WinScriptBet::TestScript() {
  const char* names[SCRIPT_NAME_COUNT];
  for (std::size_t i = 0; i < names_.size(); ++i) names[i] = names_[i].c_str();

  // Set before the event loop starts, because reject and closeEvent can be called from inside that
  // loop.
  checking_ = true;
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QEventLoop waiting;
  int32_t passed = 0;
  std::thread check([&] {
    passed = SBTestScript(names, &script_.errorInfo);
    // Queued, so the quit is handled by the loop itself: if the test ends before exec() starts,
    // the request waits and is not lost.
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // Paints and answers the window meanwhile; user input is held off by the
  // disabled dialog.
  waiting.exec();
  // After the join, passed and errorInfo can be read here without racing the worker.
  check.join();
  QApplication::restoreOverrideCursor();
  setEnabled(true);
  checking_ = false;
  return passed != 0;
}

// With mayAccept false a failed test gives false whatever the user answers in the error list; with
// true, that answer decides.
bool WinScriptBet::CheckScript(bool mayAccept) {
  TakeNames();
  if (TestScript()) return true;
  // ErrorText reads the record that the test has just filled, so it must come after TestScript.
  WinScriptError errors(this, FromUtf8(script_.ErrorText()), mayAccept, kHelpTopic);
  return errors.Open() && mayAccept;
}

void WinScriptBet::OnCheck() {
  if (!CheckScript(false)) return;
  module_support::ShowMessage(
      this, RV_ICON_INFORMATION, RV_BUTTONS_OK, QStringLiteral("Betting script OK"),
      QStringLiteral("The betting script has no errors. Note that errors could still occur\r\nwhen the script is run "
                     "during a simulation. Script errors, if any, will\r\nbe reported in the output report file."));
}

// Leads to the text editor by one of two ways: an existing file is opened as it is, and a missing
// one is first created from the template, with the user's consent.
void WinScriptBet::OnEdit() {
  TakeNames();
  bool newName = false;
  if (textb_ScriptFile->text().isEmpty()) {
    if (module_support::ShowMessage(this, RV_ICON_QUESTION, RV_BUTTONS_YES_NO, QStringLiteral("Create new script file?"),
                                    QStringLiteral("You have not specified a script file yet.\r\n\r\nWould you like to "
                                                   "create a new blank script file?")) != RV_ANSWER_YES) {
      return;
    }
    const auto name = FreeScriptFileName(module_support::UserDataFolder().toStdString());
    if (!name) {
      module_support::ShowMessage(this, RV_ICON_STOP, RV_BUTTONS_OK, QStringLiteral("Script file error"),
                                  QStringLiteral("Could not create the script file: %1")
                                      .arg(module_support::UserDataFolder() + QStringLiteral("/vbscript_NN.vbs")));
      return;
    }
    textb_ScriptFile->setText(QString::fromStdString(name->string()));
    // Refreshes names_ with the new path, because the file is created from names_ and not from the
    // box.
    TakeNames();
    // The user has already agreed to a new file, so the second question below is skipped.
    newName = true;
  }

  const QString path = textb_ScriptFile->text();
  if (QFileInfo(path).isFile()) {
    module_support::OpenTextEditor(this, path);
    return;
  }
  if (!newName &&
      module_support::ShowMessage(this, RV_ICON_QUESTION, RV_BUTTONS_YES_NO, QStringLiteral("Script file does not yet exist"),
                                  QStringLiteral("The script file you have specified does not exist.\r\nDo you want to "
                                                 "create a new empty script file?")) != RV_ANSWER_YES) {
    return;
  }
  if (!CreateScriptFile(names_[SCRIPT_NAME_FILE], kNewScriptBetFn)) {
    module_support::ShowMessage(this, RV_ICON_STOP, RV_BUTTONS_OK, QStringLiteral("Script file error"),
                                QStringLiteral("Could not create the script file: %1").arg(path));
    return;
  }
  // The template contains a subroutine of this name, so the box must show it in place of whatever
  // was typed before.
  textb_BetFn->setText(QString::fromLatin1(kNewScriptBetFn));
  module_support::OpenTextEditor(this, path);
}

void WinScriptBet::OnBrowse() {
  QString start = textb_ScriptFile->text();
  // Without a name the search starts in the program folder, otherwise at the present file.
  if (start.isEmpty()) start = module_support::ProgramFolder();
  const auto chosen = module_support::ChooseOpenFile(
      this, QStringLiteral("Open betting script file"),
      QStringLiteral("VBScript text file (*.vbs);;Text file (*.txt);;All files (*)"), start);
  // Kept as the dialog gave it.
  if (chosen) textb_ScriptFile->setText(*chosen);
}

// The order matters: first the file must exist, then the script is tested, and only then are the
// names stored.
void WinScriptBet::OnOk() {
  TakeNames();
  // A system without its file fails every run: that is refused here rather
  // than offered as an error to accept.
  if (const std::string missing = MissingScriptFileText(names_[SCRIPT_NAME_FILE]); !missing.empty()) {
    module_support::ShowMessage(this, RV_ICON_EXCLAMATION, RV_BUTTONS_OK, QStringLiteral("Script file error"),
                                FromUtf8(missing));
    return;
  }
  if (!CheckScript(true)) return;
  // Up to here the system's names are untouched, so leaving with Cancel after a failed check keeps
  // the old ones; only its error record has changed.
  script_.scriptFile = names_[SCRIPT_NAME_FILE];
  script_.betFn = names_[SCRIPT_NAME_BET];
  script_.simStartFn = names_[SCRIPT_NAME_SIM_START];
  script_.simEndFn = names_[SCRIPT_NAME_SIM_END];
  script_.walkupStartFn = names_[SCRIPT_NAME_WALKUP_START];
  script_.walkupEndFn = names_[SCRIPT_NAME_WALKUP_END];
  accept();
}

}  // namespace velmora
