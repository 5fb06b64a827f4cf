/*
 * Adds and deletes shooters and betting systems in a setup's contiguous arrays while keeping the
 * raw pointers into them valid. Adding copies everything into a larger array, re-aims references
 * from old addresses to new ones and only then frees the old array. Deleting removes the
 * dependants first, moves the last record into the gap and re-aims what pointed at that record.
 * Deleting a system therefore runs through DeleteShooter for each shooter that bets with it.
 */
#include "setup_arrays.h"

#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <algorithm>

namespace rolvane {

namespace {

template <typename Act>
void ForEachWalkup(SimSetup& setup, Act act) {
  for (int32_t s = 0; s < setup.spotCount; ++s) {
    TableSpot& spot = setup.spots[s];
    for (int32_t w = 0; w < spot.walkupCount; ++w) act(spot.walkups[w]);
  }
}

// Removes the walkups of every spot that doomed() picks: the spot's last
// walkup fills the freed slot, which is tested again.
template <typename Doomed>
void RemoveWalkups(SimSetup& setup, Doomed doomed) {
  for (int32_t s = 0; s < setup.spotCount; ++s) {
    TableSpot& spot = setup.spots[s];
    for (int32_t w = 0; w < spot.walkupCount;) {
      if (!doomed(spot.walkups[w])) {
        ++w;
        continue;
      }
      // A spot's order is not kept: removing A from A, B, C leaves C, B.
      if (w != spot.walkupCount - 1) spot.walkups[w] = spot.walkups[spot.walkupCount - 1];
      --spot.walkupCount;
    }
  }
}

void RepointShooter(SimSetup& setup, const Shooter* from, Shooter* to) {
  ForEachWalkup(setup, [from, to](Walkup& walkup) {
    if (walkup.walkup_shooter == from) walkup.walkup_shooter = to;
  });
}

// The remembered index of a record that moved from index `from` to `to`;
// one beyond the array goes back to the first record.
void FollowMovedIndex(int32_t& remembered, int32_t removed, int32_t from, int32_t to, int32_t count) {
  // With three records, deleting index 0 turns a remembered 2 into 0, following the moved record.
  // When the last record itself is deleted, removed, from and to are equal, so the index first
  // stays as it is and the range check below resets it to 0.
  if (remembered == from) remembered = to;
  else if (remembered == removed) remembered = 0;
  if (remembered < 0 || remembered >= count) remembered = 0;
}

}  // namespace

int32_t AddShooterRecord(SimSetup& setup, int32_t copyFrom) {
  const int32_t count = setup.shooterCount;
  Shooter* grown = AllocateShooters(count + 1);
  std::copy(setup.shooters, setup.shooters + count, grown);
  // The copy includes the source's name, which is not made unique here. An index past the end gets
  // a fresh shooter, just as a negative one does.
  if (copyFrom >= 0 && copyFrom < count) grown[count] = setup.shooters[copyFrom];
  else InitNewShooter(setup, grown[count]);
  // References are recognised by their old addresses, so this has to happen before the old array
  // is freed.
  for (int32_t i = 0; i < count; ++i) RepointShooter(setup, &setup.shooters[i], &grown[i]);
  FreeShooterArray(setup.shooters);
  setup.shooters = grown;
  setup.shooterCount = count + 1;
  return count;
}

void DeleteShooter(SimSetup& setup, int32_t index, RolvaneOptions* options) {
  if (index < 0 || index >= setup.shooterCount) return;
  Shooter* doomed = &setup.shooters[index];
  // This must come before the move below: afterwards the last shooter lives at the doomed address,
  // and its walkups would be removed too.
  RemoveWalkups(setup, [doomed](const Walkup& walkup) { return walkup.walkup_shooter == doomed; });
  const int32_t last = setup.shooterCount - 1;
  if (index != last) {
    setup.shooters[index] = setup.shooters[last];
    RepointShooter(setup, &setup.shooters[last], &setup.shooters[index]);
  }
  setup.shooterCount = last;
  if (options != nullptr) FollowMovedIndex(options->lastShooter, index, last, index, setup.shooterCount);
}

int32_t AddBetSystemRecord(SimSetup& setup, const BetSystem& record) {
  const int32_t count = setup.betSystemCount;
  BetSystem* grown = AllocateBetSystems(count + 1);
  std::copy(setup.betSystems, setup.betSystems + count, grown);
  grown[count] = record;
  grown[count].runHandle = 0;
  // Covers both the shooters' own systems and the walkups' alternate systems, again before the old
  // array goes.
  for (int32_t i = 0; i < count; ++i) RepointBetSystem(setup, &setup.betSystems[i], &grown[i]);
  FreeBetSystemArray(setup.betSystems);
  setup.betSystems = grown;
  setup.betSystemCount = count + 1;
  return count;
}

void DeleteBetSystem(SimSetup& setup, int32_t index, RolvaneOptions* options) {
  if (index < 0 || index >= setup.betSystemCount) return;
  BetSystem* doomed = &setup.betSystems[index];
  // After a deletion i stays where it is, because DeleteShooter has put the formerly last shooter
  // into slot i and that one needs testing as well.
  for (int32_t i = 0; i < setup.shooterCount;) {
    if (setup.shooters[i].shooter_system == doomed) DeleteShooter(setup, i, options);
    else ++i;
  }
  // Removal comes before the clearing below; once the alternate pointer is null, the walkups that
  // depend on this system could no longer be found.
  RemoveWalkups(setup, [doomed](const Walkup& walkup) {
    return walkup.walkup_bet_method == BET_METHOD_ALTERNATE && walkup.walkup_alt_system == doomed;
  });
  ForEachWalkup(setup, [doomed](Walkup& walkup) {
    if (walkup.walkup_alt_system == doomed) walkup.walkup_alt_system = nullptr;
  });
  // InstDel gets the record while its slot still holds the doomed system; after the move the same
  // address would describe a surviving one.
  if (doomed->module != nullptr && doomed->module->InstDel != nullptr && doomed->instance != nullptr) {
    doomed->module->InstDel(doomed);
  }
  doomed->instance = nullptr;
  const int32_t last = setup.betSystemCount - 1;
  if (index != last) {
    setup.betSystems[index] = setup.betSystems[last];
    RepointBetSystem(setup, &setup.betSystems[last], &setup.betSystems[index]);
  }
  // After a move the vacated slot still holds the moved system's module and instance, so it is
  // cleared instead of staying as a second copy.
  ClearBetSystem(setup.betSystems[last]);
  setup.betSystemCount = last;
  if (options != nullptr) FollowMovedIndex(options->lastBetSystem, index, last, index, setup.betSystemCount);
}

void RepointBetSystem(SimSetup& setup, const BetSystem* from, BetSystem* to) {
  ForEachWalkup(setup, [from, to](Walkup& walkup) {
    if (walkup.walkup_alt_system == from) walkup.walkup_alt_system = to;
  });
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    if (setup.shooters[i].shooter_system == from) setup.shooters[i].shooter_system = to;
  }
}

}  // namespace rolvane
