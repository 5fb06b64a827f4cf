// The dice-set optimiser and edge calculator without a window: which dice
// set a Pro Test shooter should throw in each roll phase of a pass-line or
// don't-pass decision, the expectation with those sets, and the reports the
// edge calculator shows. The edge calculator dialog, the setup wizard and
// the Pro Test wizard all come here.
#pragma once

#include "pro_test/dice_set_expectations.h"

#include <tumblecore/tumblecore.h>

#include <array>
#include <functional>
#include <string>

class RolvaneOptions;

namespace rolvane {

// What the caller hands to a window-less optimisation and gets back.
struct OptimizeResults {
  int32_t oddsMultiple = 0;  // in: odds taken (pass) or laid (don't pass); 0 = none
  // out: the pass-line expectation with odds, or the don't-pass expectation
  // with large odds bets; a fraction. Unchanged when not determined.
  double expectation = 0.0;
  // out: come-out left, come-out right, 4/10 left, 4/10 right, 5/9 left,
  // 5/9 right, 6/8 left, 6/8 right; always valid orientations (0..23).
  std::array<DieOrientation, 8> orientations{};
  std::string report;  // out: the report the edge calculator would show
  // out: whether expectation holds this optimisation's figure. False when a
  // phase had no set optimal for both its points, or when the engine could
  // not give the probabilities or the ranking.
  bool expectationDetermined = false;
};

// The shooter an edge calculation is for.
struct EdgeShooter {
  std::string name;
  ProTestRecord* record = nullptr;  // outputs computed in place
  int32_t oddsMultiple = 0;
};

// Whether a shooter's Pro Test figures can give an edge at all; runs
// RVSetProTest on the record.
enum class ShooterCheck { kUsable, kNoTestUsed, kRandomLevels };
ShooterCheck CheckEdgeShooter(ProTestRecord& record);
inline constexpr const char* kProTestErrorTitle = "Pro Test error";
// The message of a failed check, lines separated by CR LF.
const char* ShooterCheckMessage(ShooterCheck check);

// The heading shared by every report: the shooter and the Pro Test summary.
std::string EdgeReportHeader(const std::string& shooterName, ProTestRecord& record);

// Ranks the 576 dice sets for each roll of the decision, keeps the sets
// optimal for both points of each phase and writes the chosen sets into
// storedSets (the settings' eight dice-set keys) and into results, with the
// expectation and the report. A phase without such a set keeps its stored
// orientations (orientation 0 where those are not valid) and the report
// calls it unclear; a ranking the engine refuses stores nothing.
void OptimizePassLine(const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results);
void OptimizeDontPass(const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results);

// The ranking an optimisation asks for each roll: all 576 sets for a payoff
// vector, best first, into list; false when refused. RVGetOptimalDiceSet
// unless a test puts its own.
using DiceSetRanking = std::function<bool(ProTestRecord& record, const PayoffVector& payoff, RankedDiceSet* list)>;
void OptimizeDecision(DecisionBet bet, const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results, const DiceSetRanking& rank = {});

// The wizards' entries: the shooter is "Pro Test Wizard" with the record
// given and the odds multiple of results (0 without). The chosen sets always
// go into options' dice-set keys, and into results when given.
void OptimizePassLineForWizard(RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results);
void OptimizeDontPassForWizard(RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results);

// "Calculate edge": the pass-line expectation of the four sets given, with
// the probabilities of each set.
std::string EdgeCalculationReport(const EdgeShooter& shooter, const PhaseDiceSets& sets);
// "Optimal dice sets": the best sets for a payoff per dice sum.
std::string OptimalSetsForReturnsReport(const EdgeShooter& shooter, const PayoffVector& returns);
// "For come out set": the expected return of one set for a payoff per dice sum.
std::string DiceSetReturnReport(const EdgeShooter& shooter, const PayoffVector& returns, const DiceSet& set);

}  // namespace rolvane
