/*
 * Asks for the number of shooters, starting from the stored count and handing an entry that passes
 * the check to SetNumberOfShooters.
 */
#include "win_wizard_num_shooters.h"

#include "dialogs/digit_boxes.h"
#include "setup_wizard_checks.h"

namespace rolvane {

WinWizardNumShooters::WinWizardNumShooters(QWidget* owner, SetupWizardAnswers& answers)
    : SetupWizardPage(owner, answers, 159) {
  controls_.setupUi(this);
  AcceptDigitsOnly(controls_.textb_NumShooters, 3);
  controls_.textb_NumShooters->setText(QString::number(answers.numberOfShooters));
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardNumShooters::Store(int32_t result) {
  int32_t count = answers_.numberOfShooters;
  const std::string message = CheckWizardShooterCount(controls_.textb_NumShooters->text().toStdString(), count);
  if (!message.empty()) {
    // Previous leaves the page even with a bad entry; returning here skips SetNumberOfShooters, so
    // the stored answers stay as they were.
    if (result == kWizardPrevious) return true;
    RefuseAnswer(message + " Each shooter gets a table spot of his own.");
    return false;
  }
  SetNumberOfShooters(answers_, count);
  return true;
}

}  // namespace rolvane
