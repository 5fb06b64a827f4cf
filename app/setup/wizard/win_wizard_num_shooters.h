// The setup wizard's page for the number of shooters (one table spot each).
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardNumShooters.h"

namespace rolvane {

class WinWizardNumShooters : public SetupWizardPage {
  Q_OBJECT

 public:
  WinWizardNumShooters(QWidget* owner, SetupWizardAnswers& answers);
  Ui::ID_WinWizardNumShooters& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardNumShooters controls_;
};

}  // namespace rolvane
