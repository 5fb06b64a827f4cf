// What a dice set is worth against a payoff per dice total.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

inline constexpr double kFailedDiceSetReturn = -9999.0;

// Smallest absolute nonzero payoff of the 11 totals, 1 when all are 0.
double PayoffUnit(const int32_t payoff[11]);

// Expected payoff of a throw that decides something (a total whose payoff is
// not 0); kFailedDiceSetReturn when the dice set's probabilities fail.
double ExpectedDiceSetReturn(const DiceSet& diceSet, const int32_t payoff[11], const ProTestRecord& record);

}  // namespace tumblecore
