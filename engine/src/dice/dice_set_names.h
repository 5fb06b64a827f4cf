// Whether two dice sets are the same setting, and the named dice sets.
#pragma once

#include "dice/die_orientation.h"

#include <tumblecore/tumblecore.h>

namespace tumblecore {

// Both orientations lie in 0..23. Inline: every Pro Test throw asks.
inline bool IsValidDiceSet(const DiceSet& diceSet) {
  return IsValidOrientation(diceSet.left) && IsValidOrientation(diceSet.right);
}

// Same setting: one becomes the other by rolling both dice together about
// their common axis, turning the set over, or exchanging the dice. Both sets
// must be valid.
bool SameDiceSet(const DiceSet& a, const DiceSet& b);

// Name of the first named set that is the same setting, or null. The set
// must be valid.
const char* DiceSetName(const DiceSet& diceSet);

}  // namespace tumblecore
