/*
 * Runs one wizard page as a modal dialog and reports which button ended it. A derived page hands
 * its buttons to ConnectButtons; a click goes to Close, which lets Store accept or refuse the
 * answers, records the result and ends the dialog, and Run then returns that result.
 */
#include "setup_wizard_page.h"

#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <QPushButton>
#include <QShortcut>

namespace rolvane {

SetupWizardPage::SetupWizardPage(QWidget* owner, SetupWizardAnswers& answers, int helpTopic)
    : QDialog(owner), answers_(answers) {
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this, helpTopic] { ShowHelpTopic(this, helpTopic); });
}

int32_t SetupWizardPage::Run() {
  // Reset on each run, because closing by the frame or Esc bypasses Close and a reused page would
  // otherwise return its previous result.
  result_ = kWizardCancel;
  ExecModal(*this);
  return result_;
}

void SetupWizardPage::ConnectButtons(QPushButton* previous, QPushButton* next, QPushButton* finish,
                                     QPushButton* cancel) {
  const std::pair<QPushButton*, int32_t> buttons[] = {
      {previous, kWizardPrevious}, {next, kWizardNext}, {finish, kWizardFinish}, {cancel, kWizardCancel}};
  for (const auto& [button, result] : buttons) {
    if (button == nullptr) continue;
    // The init-capture makes a copy, since C++17 does not let a lambda capture a structured
    // binding directly.
    connect(button, &QPushButton::clicked, this, [this, result = result] { Close(result); });
  }
}

void SetupWizardPage::Close(int32_t result) {
  // Cancel skips Store, so leaving that way neither checks nor writes answers.
  if (result != kWizardCancel && !Store(result)) return;
  result_ = result;
  if (result == kWizardCancel) reject();
  else accept();
}

void SetupWizardPage::RefuseAnswer(const std::string& message) {
  ShowMessage(this, MessageIcon::Exclamation, windowTitle(), QString::fromStdString(message));
}

// The index counts from 0: "Shooter %d" with index 0 becomes "Shooter 1".
QString ShooterPageTitle(const QString& title, int32_t shooterIndex) {
  QString text = title;
  return text.replace(QLatin1String("%d"), QString::number(shooterIndex + 1));
}

}  // namespace rolvane
