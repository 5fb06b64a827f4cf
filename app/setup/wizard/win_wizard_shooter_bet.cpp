#include "win_wizard_shooter_bet.h"

#include "dialogs/digit_boxes.h"
#include "setup_wizard_checks.h"

namespace rolvane {

WinWizardShooterBet::WinWizardShooterBet(QWidget* owner, SetupWizardAnswers& answers, int32_t shooterIndex)
    : SetupWizardPage(owner, answers, 161), shooterIndex_(shooterIndex), shooter_(ShooterAnswer(answers, shooterIndex)) {
  controls_.setupUi(this);
  setWindowTitle(ShooterPageTitle(windowTitle(), shooterIndex));
  // Every bet but the odds and come bets, which need a bet before them, and
  // hop bets, which need dice.
  for (int32_t betType = BET_PASS; betType <= BET_YO_11; ++betType) {
    if (betType >= BET_ODDS && betType <= BET_DONT_COME) continue;
    controls_.combo_BetType->addItem(QString::fromUtf8(RVGetBetTypeStr(betType)), betType);
  }
  controls_.combo_BetType->setCurrentIndex(controls_.combo_BetType->findData(shooter_.betType));
  AcceptDigitsOnly(controls_.textb_Point, 2);
  controls_.textb_Point->setText(QString::number(shooter_.point));
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardShooterBet::Store(int32_t result) {
  WizardShooter checked = shooter_;
  // Nothing chosen keeps the bet the shooter had.
  if (controls_.combo_BetType->currentIndex() >= 0) checked.betType = controls_.combo_BetType->currentData().toInt();
  const std::string message = CheckWizardPoint(checked.betType, controls_.textb_Point->text().toStdString(), checked.point);
  if (!message.empty() && result != kWizardPrevious) {
    RefuseAnswer(message);
    return false;
  }
  shooter_ = checked;
  StoreShooterAnswer(answers_, shooterIndex_, shooter_);
  return true;
}

}  // namespace rolvane
