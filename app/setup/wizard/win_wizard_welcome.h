// The setup wizard's first page: what the wizard does and that it replaces the current settings.
#pragma once

#include "setup_wizard_page.h"
#include "ui_ID_WinWizardWelcome.h"

namespace rolvane {

class WinWizardWelcome : public SetupWizardPage {
  Q_OBJECT

 public:
  WinWizardWelcome(QWidget* owner, SetupWizardAnswers& answers);
  Ui::ID_WinWizardWelcome& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardWelcome controls_;
};

}  // namespace rolvane
