// Which shooters, betting systems and modules a run uses: a shooter is in
// use when a walkup that bets names it; a system when a shooter in use has
// it, or a walkup with alternate betting names it; a module when a system in
// use belongs to it.
#pragma once

#include <tumblecore/tumblecore.h>
#include <rolvane/bet_module.h>

namespace tumblecore {

bool ShooterInUse(const SimSetup& setup, const Shooter* shooter);
bool BetSystemInUse(const SimSetup& setup, const BetSystem* system);
bool BetModuleInUse(const SimSetup& setup, const BetModule* module);

}  // namespace tumblecore
