// A setup wizard page: a wizard page over the setup wizard's answers.
#pragma once

#include "setup_wizard_answers.h"
#include "setup_wizard_flow.h"
#include "wizard_page.h"

namespace rolvane {

class SetupWizardPage : public WizardPage {
 public:
  SetupWizardPage(QWidget* owner, SetupWizardAnswers& answers, int helpTopic)
      : WizardPage(owner, helpTopic), answers_(answers) {}

 protected:
  SetupWizardAnswers& answers_;
};

// A shooter page's title: the resource title with the shooter's number.
inline QString ShooterPageTitle(const QString& title, int32_t shooterIndex) {
  return NumberedTitle(title, shooterIndex + 1);
}

}  // namespace rolvane
