// The setup wizard's answers: the game options and, per shooter, the style,
// skill, bet and dice sets. Every page edits this block; the wizard turns it
// into a whole simulation on Finish.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdint>
#include <vector>

namespace rolvane {

struct WizardShooter {
  int32_t throwStyle = THROW_RANDOM;
  int32_t skill = 1;  // 0 marginal, 1 fair, 2 good, 3 expert
  int32_t betType = BET_PASS;
  int32_t point = 6;
  DieOrientation die1 = 7;
  DieOrientation die2 = 7;
  // True: the optimiser picks a set per phase; false: die1/die2 throughout.
  bool optimizeDiceSets = true;
};

struct SetupWizardAnswers {
  int32_t rounds = 10000;  // thousands
  bool debugOutput = false;
  int32_t minimumBet = 30;
  int32_t oddsMultiple = 1;
  int32_t numberOfShooters = 1;
  std::vector<WizardShooter> shooters{WizardShooter{}};
};

// The answers of shooter index; the defaults beyond the list.
WizardShooter ShooterAnswer(const SetupWizardAnswers& answers, int32_t index);
// Stores the answers of shooter index; an index beyond the list stores
// nothing (the page showed defaults that belong to no shooter).
void StoreShooterAnswer(SetupWizardAnswers& answers, int32_t index, const WizardShooter& shooter);
// Sets the number of shooters and sizes the list to it: later entries are
// dropped, new ones start with the defaults.
void SetNumberOfShooters(SetupWizardAnswers& answers, int32_t count);

}  // namespace rolvane
