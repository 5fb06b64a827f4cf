/*
 * Runs a wizard page from opening to its result, and swaps the finished wizard's settings into the
 * session. A button click goes to Close, where Store can keep the page open; otherwise the result
 * is recorded and the dialog ends, which lets Run return it. FinishWizard fills a separate
 * simulation, so the session's current one stays in place until build has succeeded.
 */
#include "wizard_page.h"

#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <pondrel/flat_bet_tag_names.h>
#include <rolvane_version.h>
#include <session/session.h>
#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <QPushButton>

namespace rolvane {

WizardPage::WizardPage(QWidget* owner, int helpTopic) : QDialog(owner) {
  if (helpTopic < 0) return;
  AddHelpKey(*this, helpTopic);
}

int32_t WizardPage::Run() {
  // Reset on each run, so a page shown again and closed by its frame does not answer with the
  // result of its previous run.
  result_ = kWizardCancel;
  ExecModal(*this);
  return result_;
}

void WizardPage::ConnectButtons(QPushButton* previous, QPushButton* next, QPushButton* finish, QPushButton* cancel) {
  const std::pair<QPushButton*, int32_t> buttons[] = {
      {previous, kWizardPrevious}, {next, kWizardNext}, {finish, kWizardFinish}, {cancel, kWizardCancel}};
  for (const auto& [button, result] : buttons) {
    if (button == nullptr) continue;
    // The result is copied into the lambda, since the click comes long after the loop variable is
    // gone.
    connect(button, &QPushButton::clicked, this, [this, result = result] { Close(result); });
  }
}

bool WizardPage::Store(int32_t) { return true; }

void WizardPage::Close(int32_t result) {
  // Cancel skips Store, so a page with an invalid answer can still be left.
  if (result != kWizardCancel && !Store(result)) return;
  result_ = result;
  if (result == kWizardCancel) reject();
  else accept();
}

void WizardPage::RefuseAnswer(const std::string& message) {
  ShowMessage(this, MessageIcon::Exclamation, windowTitle(), QString::fromStdString(message));
}

QString NumberedTitle(const QString& title, int32_t number) {
  QString text = title;
  return text.replace(QLatin1String("%d"), QString::number(number));
}

void ShowFlatModuleMissing(QWidget* owner) {
  ShowMessage(owner, MessageIcon::Error, QStringLiteral("Flat Betting Module not found"),
              QStringLiteral("The Flat Betting Module is not available. This betting module\n"
                             "is provided with the program and installed by the main installation.\n"
                             "If you have removed this betting system, you will need to uninstall\n"
                             "and reinstall Rolvane. Or, contact Kestrova if this is an unexpected\n"
                             "error: ") +
                  QLatin1String(kProductEmailAddress) + QLatin1Char('.'));
}

bool FinishWizard(const WizardTarget& target, QWidget* owner, CrapsSim& fresh,
                  const std::function<bool(SimSetup& setup, BetModule& flat)>& build,
                  const std::function<void(RolvaneOptions& options)>& keep) {
  Session& session = target.session;
  SimSetup& setup = *RVGetSimSetup(&fresh);
  BetModule* flat = FindModuleByName(setup, kFlatBetModuleName);
  if (flat == nullptr) {
    // Each path gives fresh up, by discarding it or handing it to the session, so the caller must
    // not use it afterwards.
    session.DiscardSimulation(&fresh);
    ShowFlatModuleMissing(owner);
    return false;
  }
  if (!build(setup, *flat)) {
    session.DiscardSimulation(&fresh);
    return false;
  }
  // The new settings replace the old ones whole, as clearing them would.
  session.ReplaceSimulation(&fresh);
  RolvaneOptions& options = session.Options();
  keep(options);
  options.currentSettingsFile.clear();
  session.SetSettingsModified(true);
  // Told last, so the listener finds the new simulation, the kept options and the modified mark in
  // place.
  if (target.settingsReplaced) target.settingsReplaced();
  return true;
}

}  // namespace rolvane
