// The Pro Test wizard's walk: which page follows which, with a stack of the
// pages Next was pressed on so that Previous always goes back to the page
// the user came from; the evaluation of the entered counts; and the checks
// every way of entering them passes. The pages are opened through
// ProTestWizardPages, so the walk runs the same with windows or a scripted
// opener in tests.
#pragma once

#include "pro_test_wizard_data.h"

#include <optional>
#include <string>

namespace rolvane {

class ProTestWizardPages {
 public:
  virtual ~ProTestWizardPages() = default;
  // Shows page over data; answers 0 Next, 1 Cancel, 2 Previous, 3 Finish.
  virtual int32_t Show(int32_t page, ProTestWizardData& data) = 0;
};

// Fills the record from the counts (confidence 95, every test in use), runs
// the engine's Pro Test statistics and answers the page that follows: the
// bet page when a test passes (tests that did not pass are no longer used),
// the warning page when none passes but one beats a random shooter, else
// the fail page. Counts that fail the entry checks, or that the engine
// refuses, are a failed evaluation.
int32_t EvaluateProTestWizard(ProTestWizardData& data);

// The page after Next on page; the evaluation for the entry pages.
int32_t NextProTestWizardPage(int32_t page, ProTestWizardData& data);

// Shows the pages from the welcome page until Cancel (-1) or Finish (the
// page Finish was pressed on: the fail page or the results page).
int32_t WalkProTestWizard(ProTestWizardData& data, ProTestWizardPages& pages);

// A message for the user.
struct WizardEntryMessage {
  std::string title;
  std::string text;
};

// The smallest roll set the wizard evaluates.
inline constexpr int32_t kMinimumWizardRolls = 50;

// The checks of the entered (or imported) counts, in order; the first that
// fails, or nothing when they hold.
std::optional<WizardEntryMessage> CheckProTestCounts(int32_t rolls, int32_t pro1, int32_t pro2, int32_t pro3);

}  // namespace rolvane
