// What every wizard page shares: a result preset to Cancel (a page closed
// by its frame cancels the wizard), Previous / Next / Finish / Cancel
// buttons that store the page's answers and close it, and F1 for the
// page's help topic.
#pragma once

#include "wizard_page_result.h"

#include <QDialog>

#include <tumblecore/tumblecore.h>

#include <cstdint>
#include <functional>
#include <string>

class QPushButton;
class RolvaneOptions;
struct BetModule;

namespace rolvane {

class Session;

class WizardPage : public QDialog {
  Q_OBJECT

 public:
  // helpTopic below 0: the page has no help.
  WizardPage(QWidget* owner, int helpTopic);

  // Runs the page modally; answers its result.
  int32_t Run();
  int32_t Result() const { return result_; }

 protected:
  // Connects the page's buttons; any may be null.
  void ConnectButtons(QPushButton* previous, QPushButton* next, QPushButton* finish, QPushButton* cancel);
  // Puts the page's answers where they belong before the page closes with
  // result (Next, Previous or Finish). False keeps the page open: a check
  // failed and said so.
  virtual bool Store(int32_t result);
  // Shows why an answer cannot be taken, titled after the page.
  void RefuseAnswer(const std::string& message);
  void Close(int32_t result);

 private:
  int32_t result_ = kWizardCancel;
};

// A page title with %d replaced by number.
QString NumberedTitle(const QString& title, int32_t number);

// The wizards build their betting systems with the flat betting module:
// what Finish says when it is not installed.
void ShowFlatModuleMissing(QWidget* owner);

// Where a wizard's Finish puts its settings: the session whose settings it
// replaces, and what is told once they were (the main window shows them).
struct WizardTarget {
  Session& session;
  std::function<void()> settingsReplaced;
};

// A wizard's Finish with the fresh simulation `fresh` of target's session:
// build puts the wizard's settings into its setup with the flat betting
// module (false, having said why, when it cannot). Whole settings replace
// the current ones, with no settings file and marked changed, keep stores
// in the options what the wizard keeps there, and settingsReplaced is told.
// On any failure the fresh simulation goes and the current settings stay.
// True when they were replaced.
bool FinishWizard(const WizardTarget& target, QWidget* owner, CrapsSim& fresh,
                  const std::function<bool(SimSetup& setup, BetModule& flat)>& build,
                  const std::function<void(RolvaneOptions& options)>& keep);

}  // namespace rolvane
