/*
 * Computes the optimal dice sets for the chosen bet and writes the short text for the results
 * page. Pass and don't pass go to the optimiser, which finds a set per roll phase; a place bet is
 * ranked here from a payoff per dice sum and yields one set. Both paths leave their outcome in
 * data.results, which FormatWizardResults then reads, so the computation has to run first.
 */
#include "pro_test_wizard_results.h"

#include "pro_test/dice_set_expectations.h"
#include "pro_test/optimal_set_lists.h"
#include "pro_test/pro_test_summary.h"

#include <settings/rolvane_options.h>
#include <settings/settings_text.h>

#include <vector>

namespace rolvane {

namespace {

std::string PairText(DieOrientation left, DieOrientation right) {
  return FormatText("%s/%s%s\r\n", FrontName(left), FrontName(right), DiceSetNameSuffix({left, right}).c_str());
}

void ComputePlaceBet(ProTestWizardData& data, ProTestRecord& record) {
  OptimizeResults& results = data.results;
  // Cleared at the start so that a refused ranking cannot show the edge of an earlier computation
  // as if it were current.
  results.expectationDetermined = false;
  const std::array<int32_t, 11> payoffs = PlaceBetPayoffs(WizardPoint(data.pointChoice));
  std::vector<RankedDiceSet> ranked(RV_DICE_SET_COUNT);
  std::string report;
  FormatProTestSummary(report, record);
  // A ranking the engine refused is never read.
  if (RVGetOptimalDiceSet(&record, payoffs.data(), ranked.data(), RV_DICE_SET_COUNT) == 0) {
    results.report = report + "\r\nThe dice sets could not be ranked for these Pro Test values.\r\n";
    return;
  }
  // The listing marks duplicate entries in ranked as removed, so it must run before the loop below
  // looks for the best set.
  PrintUniqueOptimalSets(report, ranked.data(), RV_DICE_SET_COUNT, nullptr, -1);
  results.report = report;
  // The best set is the first entry the listing did not remove.
  for (const RankedDiceSet& entry : ranked) {
    if (IsRemoved(entry)) continue;
    results.orientations[0] = entry.left;
    results.orientations[1] = entry.right;
    results.expectation = entry.value;
    results.expectationDetermined = true;
    return;
  }
}

}  // namespace

// Entries are indexed by dice sum minus 2, and sums that do not settle the bet stay 0. For the
// point 6, index 5 (the seven) is -6 and index 4 is 7; for the point 4, the seven is -5 and index
// 2 is 9. The point must be one that WizardPoint can return, since it is used as an index
// unchecked.
std::array<int32_t, 11> PlaceBetPayoffs(int32_t point) {
  std::array<int32_t, 11> payoffs{};
  const bool sixOrEight = point == 6 || point == 8;
  payoffs[7 - 2] = sixOrEight ? -6 : -5;
  payoffs[static_cast<std::size_t>(point - 2)] = (point == 4 || point == 10) ? 9 : 7;
  return payoffs;
}

void ComputeProTestWizardResults(ProTestWizardData& data) {
  // The calculations take a non-const record, so they get a copy and the evaluated one stays as it
  // was for Finish.
  ProTestRecord record = data.record;
  data.results.oddsMultiple = data.odds;
  if (data.bet == kWizardBetPlace) {
    ComputePlaceBet(data, record);
    return;
  }
  // The optimiser writes its dice sets into an options object; a temporary one keeps the user's
  // settings unchanged while he is still moving between pages.
  RolvaneOptions scratch;  // the optimiser's copy of the dice-set keys
  if (data.bet == kWizardBetDontPass) OptimizeDontPassForWizard(scratch, record, &data.results);
  else OptimizePassLineForWizard(scratch, record, &data.results);
}

std::string FormatWizardResults(const ProTestWizardData& data) {
  const OptimizeResults& results = data.results;
  std::string text;
  switch (data.bet) {
    case kWizardBetDontPass: text += FormatText("Bet type: don't pass (%d odds)\r\n", data.odds); break;
    case kWizardBetPlace: text += FormatText("Bet type: place (%d point)\r\n", WizardPoint(data.pointChoice)); break;
    default: text += FormatText("Bet type: pass (%d odds)\r\n", data.odds); break;
  }
  if (results.expectationDetermined) {
    // The expectation is a fraction, so 0.0125 is shown as 1.250000%.
    text += FormatText("Potential player edge: %.6f%%\r\n", 100.0 * results.expectation);
  } else {
    text += "Potential player edge: could not be determined\r\n";
  }
  if (data.bet == kWizardBetDontPass) {
    text += "    - click 'Full report details' for notes\r\n      on don't pass bet edges\r\n";
  }
  const auto& sets = results.orientations;
  if (data.bet == kWizardBetPlace) {
    text += "Optimal dice set:\r\n    - " + PairText(sets[0], sets[1]);
  } else {
    text += "Optimal dice sets:\r\n";
    const char* phases[] = {"    - Come out roll: ", "    - 4/10 points: ", "    - 5/9 points: ",
                            "    - 6/8 points: "};
    for (std::size_t phase = 0; phase < 4; ++phase) {
      // The orientations lie in left and right pairs per phase: phase 2, the points 5 and 9, reads
      // entries 4 and 5.
      text += phases[phase] + PairText(sets[2 * phase], sets[2 * phase + 1]);
    }
  }
  text += "\r\n\r\nNOTE: Click 'Full report details' for\r\nmore information about these results.\r\n";
  return text;
}

}  // namespace rolvane
