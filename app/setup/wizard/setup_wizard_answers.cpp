/*
 * Reads, stores and resizes the wizard's answers per shooter, checking each index against the list
 * so that a page may ask for a shooter the list does not hold.
 */
#include "setup_wizard_answers.h"

namespace rolvane {

WizardShooter ShooterAnswer(const SetupWizardAnswers& answers, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= answers.shooters.size()) return WizardShooter{};
  return answers.shooters[static_cast<std::size_t>(index)];
}

void StoreShooterAnswer(SetupWizardAnswers& answers, int32_t index, const WizardShooter& shooter) {
  if (index < 0 || static_cast<std::size_t>(index) >= answers.shooters.size()) return;
  answers.shooters[static_cast<std::size_t>(index)] = shooter;
}

void SetNumberOfShooters(SetupWizardAnswers& answers, int32_t count) {
  answers.numberOfShooters = count;
  // A negative count would become a huge size, so it empties the list instead.
  answers.shooters.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

}  // namespace rolvane
