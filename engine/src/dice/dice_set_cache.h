// A Pro Test shooter's outcome-weight tables, one per ordered dice set
// (index left x 24 + right), built on first use during a run.
#pragma once

#include <tumblecore/tumblecore.h>

// Start of a run: every entry empty. All 576 tables are reserved in one
// block here, so building one during a throw allocates nothing.
void AllocateDiceSetCache(Shooter& shooter);

// End of a run: frees the tables and the cache; the shooter's cache is null
// afterwards. Safe to call without a cache.
void ReleaseDiceSetCache(Shooter& shooter);

// The table of a valid dice set, built from the shooter's Pro Test values
// when the set is first thrown. Allocates the cache when the run has not.
const OutcomeWeightTable& CachedOutcomeWeights(Shooter& shooter, const DiceSet& diceSet);
