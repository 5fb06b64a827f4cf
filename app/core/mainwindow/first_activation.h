// What the main window offers the first time it is activated: the first-run
// chooser, the getting-started help and the setup wizard, as the warning
// flags of the options ask.
#pragma once

#include <functional>

class RolvaneOptions;

namespace rolvane {

// Answers of the first-run chooser.
enum FirstTimeChoice {
  kFirstTimeHelp = 0,
  kFirstTimeSetupWizard = 1,
  kFirstTimeProTestWizard = 2,
  kFirstTimeJustRun = 3,
};

// The windows the first activation may open. A window that is not set is
// not offered, and its warning flag stays set so that it is offered once it
// exists.
struct FirstActivationWindows {
  std::function<int()> chooseFirstTime;           // first-run chooser; answers a FirstTimeChoice
  std::function<void(bool besideOwner)> openFirstHelp;
  std::function<void()> runSetupWizard;
  std::function<void()> runProTestWizard;
};

void RunFirstActivation(RolvaneOptions& options, const FirstActivationWindows& windows);

}  // namespace rolvane
