/*
 * Lets one shooter throw either a fixed pair of die orientations or the optimiser's sets. The
 * constructor takes that shooter's answer into shooter_ and fills the controls from it. Store
 * updates shooter_ from the controls and writes it back under the same index.
 */
#include "win_wizard_shooter_pro_test.h"

namespace rolvane {

namespace {

constexpr int kFrontForm = 2;

void FillOrientations(QComboBox& list) {
  for (DieOrientation orientation = 0; orientation < 24; ++orientation) {
    list.addItem(QString::fromUtf8(RVGetDieSetStr(orientation, kFrontForm)), orientation);
  }
  // Sorting by text means a row number no longer equals the orientation, so the orientation
  // travels as item data and is looked up with findData.
  list.model()->sort(0);
}

}  // namespace

WinWizardShooterProTest::WinWizardShooterProTest(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex)
    : SetupWizardPage(owner, answers, 162), shooterIndex_(shooterIndex), shooter_(ShooterAnswer(answers, shooterIndex)) {
  controls_.setupUi(this);
  setWindowTitle(ShooterPageTitle(windowTitle(), shooterIndex));
  // For other bets the optimiser choice is dropped from the page's shooter_ first; answers_
  // follows only when Store runs.
  if (shooter_.betType != BET_PASS && shooter_.betType != BET_DONT_PASS) {
    shooter_.optimizeDiceSets = false;
    controls_.optb_DiceSetOptimize->setEnabled(false);
  }
  FillOrientations(*controls_.combo_Die1);
  FillOrientations(*controls_.combo_Die2);
  // findData gives -1 for an orientation not in the list, which clears the selection and makes
  // Store keep the old die.
  controls_.combo_Die1->setCurrentIndex(controls_.combo_Die1->findData(shooter_.die1));
  controls_.combo_Die2->setCurrentIndex(controls_.combo_Die2->findData(shooter_.die2));
  (shooter_.optimizeDiceSets ? controls_.optb_DiceSetOptimize : controls_.optb_DiceSetSingle)->setChecked(true);
  // Choosing a die means throwing that one set.
  for (QComboBox* list : {controls_.combo_Die1, controls_.combo_Die2}) {
    connect(list, &QComboBox::activated, this, [this] { controls_.optb_DiceSetSingle->setChecked(true); });
  }
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardShooterProTest::Store(int32_t) {
  shooter_.optimizeDiceSets = controls_.optb_DiceSetOptimize->isChecked();
  // A list with nothing chosen keeps the die the shooter had.
  if (controls_.combo_Die1->currentIndex() >= 0) shooter_.die1 = controls_.combo_Die1->currentData().toInt();
  if (controls_.combo_Die2->currentIndex() >= 0) shooter_.die2 = controls_.combo_Die2->currentData().toInt();
  StoreShooterAnswer(answers_, shooterIndex_, shooter_);
  return true;
}

}  // namespace rolvane
