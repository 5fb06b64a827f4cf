// The results page's figures: the optimal dice sets and the player's edge
// for the chosen bet, and the text that shows them.
#pragma once

#include "pro_test_wizard_data.h"

#include <string>

namespace rolvane {

// Optimises for the wizard's bet on a copy of its record and fills
// data.results. Nothing reaches the settings here: the dice sets are
// stored only when the wizard finishes.
void ComputeProTestWizardResults(ProTestWizardData& data);

// The place bet's payoff per dice sum 2 to 12 on point.
std::array<int32_t, 11> PlaceBetPayoffs(int32_t point);

// The results text: bet, edge (or that it could not be determined), the
// dice sets per phase.
std::string FormatWizardResults(const ProTestWizardData& data);

}  // namespace rolvane
