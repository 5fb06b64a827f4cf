#include "run/run_checks.h"

#include "bets/bet_resolution.h"
#include "report/setup_in_use.h"
#include "run/run_state.h"
#include "sim/sim_messages.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace tumblecore {

namespace {

template <typename T>
bool InArray(const T* element, const T* array, int32_t count) {
  if (element == nullptr || array == nullptr || count <= 0) return false;
  const std::less<const T*> before;
  return !before(element, array) && before(element, array + count);
}

bool CheckSystemReference(RunState& run, const BetSystem* system, int32_t walkupNumber, int32_t spotNumber) {
  if (InArray(system, run.setup.betSystems, run.setup.betSystemCount)) return true;
  AddError(run.sim, "Simulation stopped: walkup # %d at table spot # %d uses a betting system that is not in the list of betting systems",
           walkupNumber, spotNumber);
  return false;
}

bool CheckWalkup(RunState& run, const Walkup& walkup, int32_t walkupNumber, int32_t spotNumber) {
  SimSetup& setup = run.setup;
  const int32_t method = walkup.walkup_bet_method;
  if (method != BET_METHOD_WITH_SHOOTER && method != BET_METHOD_ALTERNATE) {
    AddError(run.sim, "Simulation stopped: walkup # %d at table spot # %d has an unknown betting method (%d)",
             walkupNumber, spotNumber, method);
    return false;
  }
  const Shooter* shooter = walkup.walkup_shooter;
  if (!InArray(shooter, setup.shooters, setup.shooterCount)) {
    AddError(run.sim, "Simulation stopped: walkup # %d at table spot # %d has no shooter from the list of shooters",
             walkupNumber, spotNumber);
    return false;
  }
  bool sound = true;
  if (shooter->shooter_system == nullptr) {
    AddError(run.sim, "Simulation stopped: shooter '%s' has no betting system", shooter->shooter_name);
    sound = false;
  } else {
    sound = CheckSystemReference(run, shooter->shooter_system, walkupNumber, spotNumber) && sound;
  }
  if (method == BET_METHOD_ALTERNATE) {
    if (walkup.walkup_alt_system == nullptr) {
      AddError(run.sim, "Simulation stopped: walkup # %d at table spot # %d uses alternate betting but has no alternate betting system",
               walkupNumber, spotNumber);
      sound = false;
    } else {
      sound = CheckSystemReference(run, walkup.walkup_alt_system, walkupNumber, spotNumber) && sound;
    }
  }
  return sound;
}

bool CheckSpots(RunState& run) {
  SimSetup& setup = run.setup;
  bool sound = true;
  for (int32_t s = 0; s < setup.spotCount; ++s) {
    const TableSpot& spot = setup.spots[s];
    if (spot.walkupCount > 0 && spot.walkups == nullptr) {
      AddError(run.sim, "Simulation stopped: table spot # %d has no walkup list", s + 1);
      sound = false;
      continue;
    }
    int64_t totalWeight = 0;
    for (int32_t w = 0; w < spot.walkupCount; ++w) {
      const Walkup& walkup = spot.walkups[w];
      if (walkup.walkup_bet_method == BET_METHOD_NONE) continue;
      sound = CheckWalkup(run, walkup, w + 1, s + 1) && sound;
      totalWeight += walkup.walkup_freq;
    }
    // The walkup draw takes a 32-bit range.
    if (totalWeight > std::numeric_limits<int32_t>::max()) {
      AddError(run.sim, "Simulation stopped: the walkup frequencies of table spot # %d add up to more than %d",
               s + 1, std::numeric_limits<int32_t>::max());
      sound = false;
    }
  }
  return sound;
}

struct RequiredEntry {
  const char* name;
  bool present;
};

bool CheckSystemModules(RunState& run) {
  SimSetup& setup = run.setup;
  bool sound = true;
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    const BetSystem& system = setup.betSystems[i];
    if (!BetSystemInUse(setup, &system)) continue;
    const BetModule* module = system.module;
    if (module == nullptr) {
      AddError(run.sim, "Simulation stopped: betting system '%s' has no betting module", system.name);
      sound = false;
      continue;
    }
    const RequiredEntry entries[] = {
        {"StartSim", module->StartSim != nullptr},       {"EndSim", module->EndSim != nullptr},
        {"StartWalkup", module->StartWalkup != nullptr}, {"EndWalkup", module->EndWalkup != nullptr},
        {"InstBet", module->InstBet != nullptr},
    };
    for (const RequiredEntry& entry : entries) {
      if (entry.present) continue;
      AddError(run.sim, "Simulation stopped: the betting module '%s' of betting system '%s' has no %s entry",
               module->name, system.name, entry.name);
      sound = false;
    }
  }
  return sound;
}

// A throw is a seven when a uniform draw from [0, 1] is at most 1 / ratio.
// A ratio that makes 1 / ratio 0 or less (negative, infinite, not a number)
// never throws a seven, so it never sevens out; a ratio of 1 or less makes
// every throw a seven, so it never sets a point. The betting system picks
// either ratio for each throw, so a hand can end as long as one of the two
// can set a point and one can seven out (a ratio of 1 for the point rolls
// only ends every point at its first throw).
bool NeverSevens(double ratio) { return !(1.0 / ratio > 0.0); }
bool NeverSetsAPoint(double ratio) { return ratio <= 1.0; }

bool CheckSrrShooters(RunState& run) {
  SimSetup& setup = run.setup;
  bool sound = true;
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    const Shooter& shooter = setup.shooters[i];
    if (shooter.shooter_throw_type != THROW_SRR || !ShooterInUse(setup, &shooter)) continue;
    const double ratios[2] = {shooter.shooter_srr, shooter.shooter_srr_max};
    if (NeverSevens(ratios[0]) && NeverSevens(ratios[1])) {
      for (const double ratio : ratios) {
        AddError(run.sim, "Simulation stopped: shooter '%s' has an SRR ratio of %g, which never throws a seven, so the shooter's hand would never end",
                 shooter.shooter_name, ratio);
      }
      sound = false;
    } else if (NeverSetsAPoint(ratios[0]) && NeverSetsAPoint(ratios[1])) {
      for (const double ratio : ratios) {
        AddError(run.sim, "Simulation stopped: shooter '%s' has an SRR ratio of %g, which makes every throw a seven, so the shooter's come-out roll would never end (the ratio must be above 1)",
                 shooter.shooter_name, ratio);
      }
      sound = false;
    }
  }
  return sound;
}

// A normal run plays hands until its rounds are reached; it checks them
// only after a hand, so with no rounds asked one hand would still be played
// and reported.
bool CheckRoundCount(RunState& run) {
  const SimSetup& setup = run.setup;
  if (setup.sim_type != SIM_NORMAL || setup.num_rounds >= 1) return true;
  AddError(run.sim, "Simulation stopped: the number of rounds is %lld. It must be at least 1 (num_rounds)",
           static_cast<long long>(setup.num_rounds));
  return false;
}

} // namespace

bool CheckRunHasPlayers(RunState& run) {
  const SimSetup& setup = run.setup;
  if (setup.betSystemCount <= 0 || setup.betSystems == nullptr) {
    AddError(run.sim, "Simulation stopped: no betting systems");
    return false;
  }
  if (setup.shooterCount <= 0 || setup.shooters == nullptr) {
    AddError(run.sim, "Simulation stopped: no shooters");
    return false;
  }
  if (setup.spotCount <= 0 || setup.spots == nullptr) {
    AddError(run.sim, "Simulation stopped: no table spots");
    return false;
  }
  return true;
}

// Progress counts rounds of this type; with any other type it would never
// grow and a normal run would never reach its rounds.
bool CheckRoundsType(RunState& run) {
  const int32_t roundsType = run.setup.rounds_type;
  if (roundsType == ROUNDS_THROWS || roundsType == ROUNDS_HANDS || roundsType == ROUNDS_BETS) return true;
  AddError(run.sim, "Simulation stopped: unknown type of round (%d)", roundsType);
  return false;
}

bool CheckRunSetup(RunState& run) {
  // Module entries are checked only for systems that every walkup reference
  // leads to soundly, so a bad reference is never followed.
  bool sound = CheckSpots(run);
  if (sound) sound = CheckSystemModules(run);
  sound = CheckSrrShooters(run) && sound;
  sound = CheckRoundsType(run) && sound;
  sound = CheckRoundCount(run) && sound;
  sound = ValidateTableRules(run.sim) && sound;
  return sound;
}

bool WalkupReferencesSound(const SimSetup& setup) {
  if (setup.spotCount > 0 && setup.spots == nullptr) return false;
  for (int32_t s = 0; s < setup.spotCount; ++s) {
    const TableSpot& spot = setup.spots[s];
    if (spot.walkupCount > 0 && spot.walkups == nullptr) return false;
    for (int32_t w = 0; w < spot.walkupCount; ++w) {
      const Walkup& walkup = spot.walkups[w];
      if (walkup.walkup_bet_method == BET_METHOD_NONE) continue;
      if (!InArray<Shooter>(walkup.walkup_shooter, setup.shooters, setup.shooterCount)) return false;
      const BetSystem* own = walkup.walkup_shooter->shooter_system;
      if (own != nullptr && !InArray<BetSystem>(own, setup.betSystems, setup.betSystemCount)) return false;
      const BetSystem* alternate = walkup.walkup_alt_system;
      if (walkup.walkup_bet_method == BET_METHOD_ALTERNATE && alternate != nullptr &&
          !InArray<BetSystem>(alternate, setup.betSystems, setup.betSystemCount)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace tumblecore
