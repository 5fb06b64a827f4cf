// Turning the setup wizard's answers into a whole simulation: per shooter a
// shooter, a flat betting system configured through the flat module's own
// instance lines, and a table spot with one walkup. The simulation is built
// aside, in a simulation that is not yet current, so a failure leaves the
// user's settings as they were.
#pragma once

#include "setup_wizard_answers.h"

#include <pondrel/flat_bet_tag_names.h>
#include <tumblecore/tumblecore.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace rolvane {

// The eight dice-set orientations of the come-out, 4/10, 5/9 and 6/8 phases,
// left and right, in the order of the options come_out_left .. point_68_right.
using WizardDiceSets = std::array<DieOrientation, 8>;

// Picks the best dice set of each phase for a Pro Test shooter betting
// betType (pass or don't pass) with oddsMultiple times odds; false when it
// could not.
using WizardDiceSetOptimizer =
    std::function<bool(const ProTestRecord& record, int32_t betType, int32_t oddsMultiple, WizardDiceSets& sets)>;

// Writes a flat betting system's instance lines for shooter answer w and
// loads them into system through the module's InstLoad. A Pro Test shooter
// who optimises a pass or don't-pass bet gets the optimiser's sets, which
// are also handed back in optimisedSets. False when the lines cannot be
// written, the optimiser fails, or InstLoad refuses them.
bool ConfigureFlatBetSystem(BetSystem& system, const WizardShooter& w, const SimSetup& setup, const Shooter& shooter,
                            const WizardDiceSetOptimizer& optimize, std::optional<WizardDiceSets>& optimisedSets);

struct WizardBuildResult {
  bool ok = false;
  // When a betting system could not be configured: its shooter's name.
  std::string failedShooter;
  // The sets of the last optimised Pro Test shooter, for the options.
  std::optional<WizardDiceSets> optimisedSets;
};

// Fills the empty simulation fresh (no shooters, systems or spots; its
// module table loaded) from the answers. The flat module must be among its
// modules. On failure fresh keeps what was built so far, for the caller to
// discard.
WizardBuildResult BuildWizardSetup(const SetupWizardAnswers& answers, SimSetup& fresh, BetModule& flatModule,
                                   const WizardDiceSetOptimizer& optimize);

}  // namespace rolvane
