// Scripts hold the simulation handle as a 32-bit integer, but pointers are
// 64-bit here: a script receives an id from this table of live handles
// instead of a cut-down pointer. Id 0 stands for "no simulation".
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdint>

namespace orvalin {

// A new id (never 0) for `sim`; 0 when `sim` is null. Every id handed out
// must be given back with ReleaseSimulationId.
int32_t RegisterSimulation(CrapsSim* sim);
void ReleaseSimulationId(int32_t id);

// The simulation of a live id; null for 0 or an id that is not live.
CrapsSim* FindSimulation(int32_t id);

}  // namespace orvalin
