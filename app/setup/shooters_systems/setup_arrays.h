// Growing and compacting the shooter and betting-system arrays of a
// SimSetup. Shooters, walkups and the options refer into these arrays, so
// every operation here re-aims those references: none ever points outside
// an array or into a freed one.
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>

class RolvaneOptions;

namespace rolvane {

// Appends a shooter: a copy of shooter copyFrom, or (copyFrom < 0) one
// filled by InitNewShooter. Returns the new shooter's index.
int32_t AddShooterRecord(SimSetup& setup, int32_t copyFrom);

// Removes shooter index and every walkup that uses it; the last shooter
// moves into its slot (walkups follow), and a spot's last walkup into the
// slot of a removed one. The arrays keep their allocations. options (when
// given) keeps remembering the same shooter, or the first one.
void DeleteShooter(SimSetup& setup, int32_t index, RolvaneOptions* options = nullptr);

// Appends a copy of record (name, module and the instance its module made
// for it) with run handle 0. Returns its index.
int32_t AddBetSystemRecord(SimSetup& setup, const BetSystem& record);

// Removes betting system index: the shooters that bet with it (and their
// walkups), the walkups that use it as their alternate system, then its
// instance through the module's InstDel; the last system moves into its
// slot. A walkup that merely names it while betting otherwise names none.
void DeleteBetSystem(SimSetup& setup, int32_t index, RolvaneOptions* options = nullptr);

// Every shooter and walkup that refers to system from refers to to.
void RepointBetSystem(SimSetup& setup, const BetSystem* from, BetSystem* to);

}  // namespace rolvane
