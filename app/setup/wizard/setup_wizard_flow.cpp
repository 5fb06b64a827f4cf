/*
 * Decides which page follows which when a page reports its result. WalkSetupWizard holds the
 * current position, shows it, then hands the result and the answers, as the page left them, to
 * NextWizardPosition, which steps forward, steps back or stays. Nothing else is remembered between
 * steps: the number of shooters and their throw styles are read anew each time, so an edit made on
 * one page changes the route from there on.
 */
#include "setup_wizard_flow.h"

namespace rolvane {

namespace {

// Where Previous enters a shooter from behind. It must agree with AfterNext, which shows the dice
// sets page to Pro Test shooters alone.
int32_t LastShooterPage(const SetupWizardAnswers& answers, int32_t shooterIndex) {
  return ShooterAnswer(answers, shooterIndex).throwStyle == THROW_PRO_TEST ? kShooterProTestPage : kShooterBetPage;
}

SetupWizardPosition ShooterPosition(int32_t shooterIndex, int32_t shooterPage) {
  return {kWizardShooterPages, shooterIndex, shooterPage};
}

SetupWizardPosition NextShooter(const SetupWizardPosition& position, const SetupWizardAnswers& answers) {
  const int32_t next = position.shooterIndex + 1;
  // With two shooters, index 1 gives next 2, which ends the shooter pages.
  if (next >= answers.numberOfShooters) return {kWizardDonePage, position.shooterIndex, position.shooterPage};
  return ShooterPosition(next, kShooterTypePage);
}

SetupWizardPosition AfterNext(const SetupWizardPosition& position, const SetupWizardAnswers& answers) {
  switch (position.page) {
    case kWizardWelcomePage: return {kWizardGamePage, position.shooterIndex, position.shooterPage};
    case kWizardGamePage: return {kWizardNumShootersPage, position.shooterIndex, position.shooterPage};
    case kWizardNumShootersPage:
      // No shooter to ask about: the pages cannot go on to the done page.
      if (answers.numberOfShooters <= 0) return position;
      return ShooterPosition(0, kShooterTypePage);
    case kWizardShooterPages:
      if (position.shooterPage == kShooterTypePage) return ShooterPosition(position.shooterIndex, kShooterBetPage);
      if (position.shooterPage == kShooterBetPage &&
          ShooterAnswer(answers, position.shooterIndex).throwStyle == THROW_PRO_TEST) {
        return ShooterPosition(position.shooterIndex, kShooterProTestPage);
      }
      return NextShooter(position, answers);
    default: return position;
  }
}

SetupWizardPosition AfterPrevious(const SetupWizardPosition& position, const SetupWizardAnswers& answers) {
  switch (position.page) {
    case kWizardWelcomePage: return position;
    case kWizardGamePage: return {kWizardWelcomePage, position.shooterIndex, position.shooterPage};
    case kWizardNumShootersPage: return {kWizardGamePage, position.shooterIndex, position.shooterPage};
    case kWizardShooterPages:
      if (position.shooterPage != kShooterTypePage) {
        // Relies on the shooter pages being numbered in the order they are shown: 2 leads to 1,
        // and 1 to 0.
        return ShooterPosition(position.shooterIndex, position.shooterPage - 1);
      }
      if (position.shooterIndex == 0) return {kWizardNumShootersPage, 0, kShooterTypePage};
      return ShooterPosition(position.shooterIndex - 1, LastShooterPage(answers, position.shooterIndex - 1));
    case kWizardDonePage: {
      const int32_t last = answers.numberOfShooters - 1;
      // Without shooters last is -1 and there is no shooter page to go back to.
      if (last < 0) return {kWizardNumShootersPage, 0, kShooterTypePage};
      return ShooterPosition(last, LastShooterPage(answers, last));
    }
    default: return position;
  }
}

}  // namespace

SetupWizardPosition NextWizardPosition(const SetupWizardPosition& position, int32_t result,
                                       const SetupWizardAnswers& answers) {
  if (result == kWizardNext) return AfterNext(position, answers);
  if (result == kWizardPrevious) return AfterPrevious(position, answers);
  return position;
}

// The answers are edited in place, so after Cancel they still hold whatever the pages wrote. A
// result that is no page result shows the same page again.
bool WalkSetupWizard(SetupWizardAnswers& answers, SetupWizardPages& pages) {
  SetupWizardPosition position;
  for (;;) {
    const int32_t result = pages.Show(position, answers);
    if (result == kWizardCancel) return false;
    if (result == kWizardFinish) return true;
    position = NextWizardPosition(position, result, answers);
  }
}

}  // namespace rolvane
