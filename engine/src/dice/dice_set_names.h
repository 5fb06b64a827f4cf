// Whether two dice sets are the same setting, and the named dice sets.
#pragma once

#include <tumblecore/tumblecore.h>

bool IsValidDiceSet(const DiceSet& diceSet);

// Same setting: one becomes the other by rolling both dice together about
// their common axis, turning the set over, or exchanging the dice. Both sets
// must be valid.
bool SameDiceSet(const DiceSet& a, const DiceSet& b);

// Name of the first named set that is the same setting, or null. The set
// must be valid.
const char* DiceSetName(const DiceSet& diceSet);
