// The setup wizard's walk through its pages: welcome, game options, number
// of shooters, then per shooter its style and skill, its bet and (Pro Test
// shooters only) its dice sets, and the done page. The pages are opened
// through SetupWizardPages, so the walk runs the same with windows or with
// a scripted opener in tests.
#pragma once

#include "setup_wizard_answers.h"
#include "wizard_page_result.h"

#include <cstdint>

namespace rolvane {

enum SetupWizardPageNumber : int32_t {
  kWizardWelcomePage = 0,
  kWizardGamePage = 1,
  kWizardNumShootersPage = 2,
  kWizardShooterPages = 3,
  kWizardDonePage = 4,
};

enum SetupWizardShooterPage : int32_t { kShooterTypePage = 0, kShooterBetPage = 1, kShooterProTestPage = 2 };

struct SetupWizardPosition {
  int32_t page = kWizardWelcomePage;
  int32_t shooterIndex = 0;
  int32_t shooterPage = kShooterTypePage;

  bool operator==(const SetupWizardPosition&) const = default;
};

class SetupWizardPages {
 public:
  virtual ~SetupWizardPages() = default;
  // Shows the page at position over the answers and answers its result.
  virtual int32_t Show(const SetupWizardPosition& position, SetupWizardAnswers& answers) = 0;
};

// Where a page's result leads; Cancel and Finish end the walk and leave the
// position as it is, as does any result that is not a page result.
SetupWizardPosition NextWizardPosition(const SetupWizardPosition& position, int32_t result,
                                       const SetupWizardAnswers& answers);

// Shows the pages from the welcome page until Cancel (false) or Finish
// (true).
bool WalkSetupWizard(SetupWizardAnswers& answers, SetupWizardPages& pages);

}  // namespace rolvane
