/*
 * Offers the chooser, then the getting-started help, then the setup wizard, each only when its
 * flag in the options and its callback are both set.
 */
#include "mainwindow/first_activation.h"

#include <settings/rolvane_options.h>

namespace rolvane {

void RunFirstActivation(RolvaneOptions& options, const FirstActivationWindows& windows) {
  bool offerWizard = true;
  if (options.warnFirstTime && windows.chooseFirstTime) {
    // Cleared before the chooser opens, so an activation that arrives while it is up does not ask
    // again.
    options.warnFirstTime = false;
    switch (windows.chooseFirstTime()) {
      case kFirstTimeHelp:
        if (windows.openFirstHelp) windows.openFirstHelp(false);
        offerWizard = false;
        break;
      case kFirstTimeSetupWizard:
        options.warnWizard = false;
        if (windows.runSetupWizard) windows.runSetupWizard();
        break;
      case kFirstTimeProTestWizard:
        options.warnWizard = false;
        if (windows.runProTestWizard) windows.runProTestWizard();
        break;
      case kFirstTimeJustRun:
        options.warnWizard = false;
        offerWizard = false;
        break;
      default:
        break;
    }
  }
  if (options.warnFirstHelp && windows.openFirstHelp) windows.openFirstHelp(true);
  // Choosing the wizard above already cleared warnWizard, so it is not run twice.
  if (offerWizard && options.warnWizard && windows.runSetupWizard) {
    options.warnWizard = false;
    windows.runSetupWizard();
  }
}

}  // namespace rolvane
