// SetupWizard: the setup wizard's pages over one answer block, and Finish,
// which replaces the current simulation by the one the answers describe.
#pragma once

#include "setup_wizard_answers.h"
#include "setup_wizard_build.h"
#include "setup_wizard_flow.h"

#include <utility>

class QWidget;

namespace rolvane {

struct WizardTarget;

class SetupWizard {
 public:
  // optimize picks the dice sets of Pro Test shooters for the wizard's odds
  // (the program hands in the Pro Test optimiser; tests their own).
  explicit SetupWizard(WizardDiceSetOptimizer optimize) : optimize_(std::move(optimize)) {}

  // Shows the pages over owner until Cancel (false) or Finish (true; also
  // when the new settings could not be made, which was said).
  bool Run(const WizardTarget& target, QWidget* owner);
  // Finish: builds the new simulation aside and makes it target's current
  // one only when every betting system was configured; otherwise the
  // current settings stay and a message names the shooter. True when the
  // settings changed.
  bool Apply(const WizardTarget& target, QWidget* owner);

  SetupWizardAnswers& Answers() { return answers_; }

 private:
  SetupWizardAnswers answers_;
  WizardDiceSetOptimizer optimize_;
};

// The pages as windows, each built afresh for every showing.
class SetupWizardWindows : public SetupWizardPages {
 public:
  explicit SetupWizardWindows(QWidget* owner) : owner_(owner) {}
  int32_t Show(const SetupWizardPosition& position, SetupWizardAnswers& answers) override;

 private:
  QWidget* owner_;
};

}  // namespace rolvane
