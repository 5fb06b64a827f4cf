// The player's expectation on a pass-line or don't-pass decision when a Pro
// Test shooter throws one chosen dice set per roll phase, and the payoff
// vectors by which the engine ranks the dice sets of each phase.
//
// Expectations are fractions of the total amount wagered on the decision.
// An expectation is empty (std::nullopt) when the engine cannot give the
// probabilities of a phase's dice set: it is then unknown, never a number.
#pragma once

#include <tumblecore/tumblecore.h>

#include <array>
#include <optional>
#include <string>

namespace rolvane {

// The four dice-set phases of a decision, in the order of the orientation
// blocks (come-out left, come-out right, 4/10 left, ...).
enum class RollPhase { kComeOut = 0, kPoints410 = 1, kPoints59 = 2, kPoints68 = 3 };

struct PhaseDiceSets {
  std::array<DiceSet, 4> byPhase{};  // indexed by RollPhase

  const DiceSet& operator[](RollPhase phase) const { return byPhase[static_cast<int>(phase)]; }
  DiceSet& operator[](RollPhase phase) { return byPhase[static_cast<int>(phase)]; }

  // From and to eight orientations: come-out left, come-out right, 4/10 left, ... 6/8 right.
  static PhaseDiceSets FromOrientations(const std::array<DieOrientation, 8>& orientations);
  std::array<DieOrientation, 8> Orientations() const;
};

enum class DecisionBet { kPassLine, kDontPass };

// Payoff per dice sum 2..12 (index 0 is the sum 2; 0 is a push) of one roll:
// the come-out roll (point 0) or a roll with the point 4, 5, 6, 8, 9 or 10
// set, with oddsMultiple times odds taken (pass line) or laid (don't pass).
using PayoffVector = std::array<int32_t, 11>;
PayoffVector DecisionPayoffs(DecisionBet bet, int point, int32_t oddsMultiple);

// Pass line with oddsMultiple times odds.
std::optional<double> PassLineEdge(ProTestRecord& record, int32_t oddsMultiple, const PhaseDiceSets& sets);

// Don't pass with oddsMultiple times odds laid, pushes on 12 left out. Small
// odds bets lay the flat bet's amount; large odds bets lay enough to win it.
struct DontPassExpectations {
  double smallOdds = 0.0;
  double largeOdds = 0.0;
};
std::optional<DontPassExpectations> DontPassEdge(ProTestRecord& record, int32_t oddsMultiple,
                                                 const PhaseDiceSets& sets);

// The probability of each of the 36 outcomes and each dice sum of the four
// sets, phase by phase, for the report of the edge calculation.
std::string FormatDiceSetProbabilities(ProTestRecord& record, const PhaseDiceSets& sets);

// Front-form name of an orientation ("T1F3"); "?" for none.
const char* FrontName(DieOrientation orientation);
// " (name)" for a named dice set, else empty.
std::string DiceSetNameSuffix(const DiceSet& diceSet);

}  // namespace rolvane
