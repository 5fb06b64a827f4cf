// Finish of the Pro Test wizard: one Pro Test shooter with the test's
// figures, betting the chosen bet through a flat betting system with the
// results' dice sets, at one table spot. Built in a simulation that is not
// yet current, so a failure leaves the user's settings as they were.
#pragma once

#include "pro_test_wizard_data.h"

#include <string>

namespace rolvane {

inline constexpr const char* kProTestWizardName = "Pro Test Wizard";
inline constexpr int32_t kProTestWizardBetAmount = 60;

// Fills the empty simulation fresh (its module table loaded) from data.
// finishedOnFailPage: Finish came from the fail page, whose shooter uses no
// test; otherwise the shooter uses the tests the results were computed
// with. False with a reason when the betting system cannot be configured.
bool BuildProTestWizardSetup(const ProTestWizardData& data, bool finishedOnFailPage, SimSetup& fresh,
                             BetModule& flatModule, std::string& why);

}  // namespace rolvane
