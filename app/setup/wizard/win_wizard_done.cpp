/*
 * Shows a dice picture on the closing page and connects Previous, Finish and Cancel, leaving out a
 * Next button.
 */
#include "win_wizard_done.h"

#include "dialogs/dice_picture.h"

namespace rolvane {

WinWizardDone::WinWizardDone(QWidget* owner, SetupWizardAnswers& answers) : SetupWizardPage(owner, answers, 154) {
  controls_.setupUi(this);
  controls_.pictb_1->setPixmap(DicePicture(64));
  ConnectButtons(controls_.cb_Previous, nullptr, controls_.cb_Finish, controls_.cb_Cancel);
}

}  // namespace rolvane
