/*
 * Creates, fills in, searches and releases the record arrays that a SimSetup points to. The
 * records refer to one another by plain pointers into those arrays: a walkup to a shooter, a
 * shooter to a bet system. So the arrays have to exist before the Init functions run, and an array
 * that is replaced leaves the pointers into it dangling. Spots are the one nested case, since they
 * own their walkup arrays.
 */
#include "settings/setup_records.h"

#include <strings.h>

#include <cstring>

// A count of zero or less gives null, which the Free functions accept, so an empty block needs no
// special case.
BetSystem* AllocateBetSystems(int count) {
  if (count <= 0) return nullptr;
  BetSystem* systems = new BetSystem[count]();
  for (int i = 0; i < count; ++i) ClearBetSystem(systems[i]);
  return systems;
}

Shooter* AllocateShooters(int count) { return count > 0 ? new Shooter[count]() : nullptr; }
TableSpot* AllocateSpots(int count) { return count > 0 ? new TableSpot[count]() : nullptr; }
Walkup* AllocateWalkups(int count) { return count > 0 ? new Walkup[count]() : nullptr; }

void FreeBetSystemArray(BetSystem* systems) { delete[] systems; }
void FreeShooterArray(Shooter* shooters) { delete[] shooters; }

void FreeWalkupArray(Walkup* walkups) { delete[] walkups; }

// The count has to be the one the array was allocated with, because it decides how many walkup
// arrays are released before the spots that hold their pointers.
void FreeSpotArray(TableSpot* spots, int count) {
  if (!spots) return;
  for (int i = 0; i < count; ++i) FreeWalkupArray(spots[i].walkups);
  delete[] spots;
}

void ClearBetSystem(BetSystem& system) {
  system.module = nullptr;
  system.name[0] = '\0';
  system.instance = nullptr;
  system.runHandle = 0;
}

// A new shooter starts on the first bet system, or on none when the setup has no systems, so the
// systems are allocated first.
void InitNewShooter(const SimSetup& setup, Shooter& shooter) {
  std::strcpy(shooter.shooter_name, "New shooter");
  shooter.shooter_system = setup.betSystemCount > 0 ? &setup.betSystems[0] : nullptr;
  shooter.shooter_throw_type = THROW_RANDOM;
  ProTestRecord& test = shooter.proTest;
  test.shooter_k1_pass = 0;
  test.shooter_k2_pass = 0;
  test.shooter_k3_fail = 0;
  test.shooter_k_num_rolls = 0;
  test.shooter_use_k1 = 0;
  test.shooter_use_k2 = 0;
  test.shooter_use_k3 = 0;
  test.shooter_k_conf = 95;
  shooter.shooter_srr = 6.0;
  shooter.shooter_srr_max = 6.0;
}

void InitNewSpot(TableSpot& spot) {
  spot.walkupCount = 0;
  spot.walkups = nullptr;
}

void InitNewWalkup(const SimSetup& setup, Walkup& walkup) {
  walkup.walkup_shooter = setup.shooterCount > 0 ? &setup.shooters[0] : nullptr;
  walkup.walkup_freq = kDefaultWalkupFrequency;
  walkup.walkup_duration = kDefaultWalkupDuration;
  walkup.walkup_bet_method = BET_METHOD_WITH_SHOOTER;
  walkup.walkup_alt_system = setup.betSystemCount > 0 ? &setup.betSystems[0] : nullptr;
}

// Overwrites the array pointers without releasing what they held, so the caller deals with earlier
// arrays first.
void AllocateOneSpotPerShooter(SimSetup& setup, int count) {
  setup.betSystems = AllocateBetSystems(count);
  setup.betSystemCount = count;
  setup.shooters = AllocateShooters(count);
  setup.shooterCount = count;
  setup.spots = AllocateSpots(count);
  setup.spotCount = count;
  for (int i = 0; i < count; ++i) {
    TableSpot& spot = setup.spots[i];
    InitNewSpot(spot);
    spot.walkups = AllocateWalkups(1);
    spot.walkupCount = 1;
    InitNewWalkup(setup, spot.walkups[0]);
    InitNewShooter(setup, setup.shooters[i]);
    // The Init functions linked everything to element 0, so both links are set again after them.
    // With a count of 3, spot 2 ends with shooter 2, who plays bet system 2.
    spot.walkups[0].walkup_shooter = &setup.shooters[i];
    setup.shooters[i].shooter_system = &setup.betSystems[i];
  }
}

BetModule* FindModuleByName(const SimSetup& setup, const char* name) {
  for (int i = 0; i < setup.moduleCount; ++i)
    if (strcasecmp(setup.modules[i].name, name) == 0) return &setup.modules[i];
  return nullptr;
}

// Case is ignored and the first match wins, so of "Iron" and "IRON" only the earlier one can be
// found.
BetSystem* FindBetSystemByName(BetSystem* systems, int count, const char* name) {
  for (int i = 0; i < count; ++i)
    if (strcasecmp(systems[i].name, name) == 0) return &systems[i];
  return nullptr;
}

Shooter* FindShooterByName(Shooter* shooters, int count, const char* name) {
  for (int i = 0; i < count; ++i)
    if (strcasecmp(shooters[i].shooter_name, name) == 0) return &shooters[i];
  return nullptr;
}
