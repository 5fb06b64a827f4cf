// The checks a run makes before its first hand. Each problem found adds an
// error naming it, so a setup that could crash or never end the run is
// refused at the start instead.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

struct RunState;

// True when every walkup that bets leads to a shooter in the shooter list
// and to betting systems in the betting system array, so the in-use tests
// may follow those references. Lists nothing.
bool WalkupReferencesSound(const SimSetup& setup);

// The three "Simulation stopped: no ..." checks, in their order; false at
// the first one that fails.
bool CheckRunHasPlayers(RunState& run);

// Everything the hands rely on: every walkup that bets has a known betting
// method, a shooter from the shooter list and the betting systems it needs;
// every system in use has a module with the entries the run calls; SRR
// shooters can both throw a seven and miss one; the walkup weights of a spot
// add up to a drawable number; the rounds are of a known type and a normal
// run asks for at least one; the table's payout pairs can be paid.
// Lists every problem; false when any is found.
bool CheckRunSetup(RunState& run);

}  // namespace tumblecore
