// The risk-of-ruin setup as the setup dialog edits it: texts for the number
// boxes and a flag for each "Or, no limit" box, filled from the simulation's
// setup and stored back into it.
#pragma once

#include <rolvane/bet_module.h>

#include <QString>

#include <cstdint>

namespace rolvane {

struct RorSetupForm {
  QString sessions;
  QString maxRounds;
  bool noMaxRounds = false;
  QString upperLimit;
  bool noUpperLimit = false;
  QString lowerLimit;
  bool noLowerLimit = false;
};

// A limit of -1 shows as an empty box with its "no limit" flag set.
RorSetupForm FillRorSetupForm(const SimSetup& setup);

// Writes the four session fields; a set flag stores -1, any other box the
// whole number at its start (0 when there is none).
void StoreRorSetupForm(const RorSetupForm& form, SimSetup& setup);

}  // namespace rolvane
