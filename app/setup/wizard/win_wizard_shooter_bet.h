// A setup wizard shooter page: the single bet the shooter makes and its point.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardShooterBet.h"

namespace rolvane {

class WinWizardShooterBet : public SetupWizardPage {
  Q_OBJECT

 public:
  // A shooter index beyond the answers shows and edits the defaults.
  WinWizardShooterBet(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex);
  Ui::ID_WinWizardShooterBet& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardShooterBet controls_;
  int32_t shooterIndex_;
  WizardShooter shooter_;
};

}  // namespace rolvane
