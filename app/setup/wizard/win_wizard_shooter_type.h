// A setup wizard shooter page: the shooter's throwing style and skill level.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardShooterType.h"

namespace rolvane {

class WinWizardShooterType : public SetupWizardPage {
  Q_OBJECT

 public:
  // A shooter index beyond the answers shows and edits the defaults.
  WinWizardShooterType(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex);
  Ui::ID_WinWizardShooterType& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardShooterType controls_;
  int32_t shooterIndex_;
  WizardShooter shooter_;
};

}  // namespace rolvane
