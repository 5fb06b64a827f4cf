// The setup wizard's last page: Finish builds the new settings.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardDone.h"

namespace rolvane {

class WinWizardDone : public SetupWizardPage {
  Q_OBJECT

 public:
  WinWizardDone(QWidget* owner, SetupWizardAnswers& answers);
  Ui::ID_WinWizardDone& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardDone controls_;
};

}  // namespace rolvane
