// A setup wizard shooter page: a Pro Test shooter's dice sets: one set throughout, or the optimiser's set per phase.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardShooterProTest.h"

namespace rolvane {

class WinWizardShooterProTest : public SetupWizardPage {
  Q_OBJECT

 public:
  // A shooter index beyond the answers shows and edits the defaults.
  WinWizardShooterProTest(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex);
  Ui::ID_WinWizardShooterProTest& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardShooterProTest controls_;
  int32_t shooterIndex_;
  WizardShooter shooter_;
};

}  // namespace rolvane
