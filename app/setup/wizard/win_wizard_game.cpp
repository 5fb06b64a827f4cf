/*
 * Shows the game answers in its controls when built and writes them back through Store, which
 * first checks the typed rounds and minimum bet.
 */
#include "win_wizard_game.h"

#include "setup_wizard_checks.h"

namespace rolvane {

WinWizardGame::WinWizardGame(QWidget* owner, SetupWizardAnswers& answers) : SetupWizardPage(owner, answers, 155) {
  controls_.setupUi(this);
  controls_.updown_Odds->setRange(0, kMaxWizardOdds);
  connect(controls_.updown_Odds, &QSpinBox::valueChanged, this,
          [this](int odds) { controls_.textb_Odds->setText(QString::number(odds)); });
  controls_.textb_NumRounds->setText(QString::number(answers.rounds));
  controls_.textb_MinBet->setText(QString::number(answers.minimumBet));
  controls_.updown_Odds->setValue(answers.oddsMultiple);
  // setValue emits valueChanged only on a change, so odds of 0 in a spin box already at 0 would
  // not reach the text without this line.
  controls_.textb_Odds->setText(QString::number(answers.oddsMultiple));
  controls_.checkbox_DebugOutput->setChecked(answers.debugOutput);
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardGame::Store(int32_t result) {
  // Working on a copy leaves answers_ untouched when a value is refused.
  SetupWizardAnswers checked = answers_;
  checked.debugOutput = controls_.checkbox_DebugOutput->isChecked();
  checked.oddsMultiple = controls_.updown_Odds->value();
  // Both checks run before the loop starts, so with two bad values only the rounds message is
  // shown.
  for (const std::string& message :
       {CheckWizardRounds(controls_.textb_NumRounds->text().toStdString(), checked.rounds),
        CheckWizardMinimumBet(controls_.textb_MinBet->text().toStdString(), checked.minimumBet)}) {
    // Going back keeps the earlier value of an answer that does not hold.
    if (!message.empty() && result != kWizardPrevious) {
      RefuseAnswer(message);
      return false;
    }
  }
  answers_ = checked;
  return true;
}

}  // namespace rolvane
