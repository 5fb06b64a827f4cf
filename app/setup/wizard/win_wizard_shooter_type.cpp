/*
 * Shows one shooter's throwing style and skill, and Store writes both back without looking at
 * which result it was given.
 */
#include "win_wizard_shooter_type.h"

namespace rolvane {

WinWizardShooterType::WinWizardShooterType(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex)
    : SetupWizardPage(owner, answers, 160), shooterIndex_(shooterIndex), shooter_(ShooterAnswer(answers, shooterIndex)) {
  controls_.setupUi(this);
  setWindowTitle(ShooterPageTitle(windowTitle(), shooterIndex));
  // A style other than the two named shows as random, and Store then saves THROW_RANDOM unless the
  // user picks another.
  switch (shooter_.throwStyle) {
    case THROW_PRO_TEST: controls_.optb_ThrowProTest->setChecked(true); break;
    case THROW_SRR: controls_.optb_ThrowSRR->setChecked(true); break;
    default: controls_.optb_ThrowRandom->setChecked(true); break;
  }
  // The skill is the row number in the list: with 5 rows, 0 to 4 select a row and 5 leaves the
  // selection alone.
  if (shooter_.skill >= 0 && shooter_.skill < controls_.combo_Skill->count()) {
    controls_.combo_Skill->setCurrentIndex(shooter_.skill);
  }
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardShooterType::Store(int32_t) {
  if (controls_.optb_ThrowRandom->isChecked()) shooter_.throwStyle = THROW_RANDOM;
  else if (controls_.optb_ThrowSRR->isChecked()) shooter_.throwStyle = THROW_SRR;
  else shooter_.throwStyle = THROW_PRO_TEST;
  // Nothing chosen keeps the skill the shooter had.
  if (controls_.combo_Skill->currentIndex() >= 0) shooter_.skill = controls_.combo_Skill->currentIndex();
  StoreShooterAnswer(answers_, shooterIndex_, shooter_);
  return true;
}

}  // namespace rolvane
