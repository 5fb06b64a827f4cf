// The setup wizard's game page: rounds (in thousands), debug details in the
// report, the minimum bet and the odds multiple.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardGame.h"

namespace rolvane {

class WinWizardGame : public SetupWizardPage {
  Q_OBJECT

 public:
  WinWizardGame(QWidget* owner, SetupWizardAnswers& answers);
  Ui::ID_WinWizardGame& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardGame controls_;
};

}  // namespace rolvane
