#include "win_wizard_welcome.h"

#include "dialogs/dice_picture.h"

namespace rolvane {

WinWizardWelcome::WinWizardWelcome(QWidget* owner, SetupWizardAnswers& answers)
    : SetupWizardPage(owner, answers, 154) {
  controls_.setupUi(this);
  controls_.pictb_1->setPixmap(DicePicture(64));
  // The first page has nowhere to go back to.
  controls_.cb_Previous->setVisible(false);
  controls_.cb_Previous->setEnabled(false);
  ConnectButtons(nullptr, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

}  // namespace rolvane
