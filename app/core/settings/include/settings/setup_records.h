// Allocation and defaults of the setup arrays that the program hands the
// engine (betting systems, shooters, table spots and their walkups). One
// owner allocates and frees them, so every array goes through here.
#pragma once

#include <rolvane/bet_module.h>

BetSystem* AllocateBetSystems(int count);
Shooter* AllocateShooters(int count);
TableSpot* AllocateSpots(int count);
Walkup* AllocateWalkups(int count);
void FreeBetSystemArray(BetSystem* systems);
void FreeShooterArray(Shooter* shooters);
void FreeSpotArray(TableSpot* spots, int count);  // frees each spot's walkups too
void FreeWalkupArray(Walkup* walkups);

// Empties a betting system: no module, empty name, no instance, run handle 0.
void ClearBetSystem(BetSystem& system);
// A new walkup plays every hand (frequency 1) for 50 throws.
inline constexpr int32_t kDefaultWalkupFrequency = 1;
inline constexpr int32_t kDefaultWalkupDuration = 50;

// Defaults of new records, taken from the current setup where they refer to it.
void InitNewShooter(const SimSetup& setup, Shooter& shooter);
void InitNewSpot(TableSpot& spot);
void InitNewWalkup(const SimSetup& setup, Walkup& walkup);

// Gives an empty setup count betting systems, shooters and table spots; each
// shooter bets with the system of its number and is the one walkup of the
// spot of its number, all else the new-record defaults. As the wizards lay
// out a simulation.
void AllocateOneSpotPerShooter(SimSetup& setup, int count);

// Case-insensitive lookups by name; null when there is none.
BetModule* FindModuleByName(const SimSetup& setup, const char* name);
BetSystem* FindBetSystemByName(BetSystem* systems, int count, const char* name);
Shooter* FindShooterByName(Shooter* shooters, int count, const char* name);
