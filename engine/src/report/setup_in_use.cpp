/*
 * Answers each question by walking the spots and their walkups afresh, with no cached result, so
 * the answer follows the setup as it is now. One template does the walk and passes on only walkups
 * that bet; the module check builds on the system check. A null argument gives false.
 */
#include "report/setup_in_use.h"

namespace tumblecore {

namespace {

template <typename Visit>
void ForEachBettingWalkup(const SimSetup& setup, Visit visit) {
  if (setup.spots == nullptr) return;
  for (int32_t s = 0; s < setup.spotCount; ++s) {
    const TableSpot& spot = setup.spots[s];
    if (spot.walkups == nullptr) continue;
    for (int32_t w = 0; w < spot.walkupCount; ++w) {
      const Walkup& walkup = spot.walkups[w];
      if (walkup.walkup_bet_method != BET_METHOD_NONE) visit(walkup);
    }
  }
}

}  // namespace

bool ShooterInUse(const SimSetup& setup, const Shooter* shooter) {
  bool used = false;
  ForEachBettingWalkup(setup, [&](const Walkup& walkup) {
    if (walkup.walkup_shooter == shooter) used = true;
  });
  // The null test matters: a betting walkup without a shooter would otherwise match a null
  // argument.
  return shooter != nullptr && used;
}

bool BetSystemInUse(const SimSetup& setup, const BetSystem* system) {
  if (system == nullptr) return false;
  bool used = false;
  ForEachBettingWalkup(setup, [&](const Walkup& walkup) {
    if (walkup.walkup_bet_method == BET_METHOD_ALTERNATE && walkup.walkup_alt_system == system) used = true;
    if (walkup.walkup_shooter != nullptr && walkup.walkup_shooter->shooter_system == system) used = true;
  });
  return used;
}

bool BetModuleInUse(const SimSetup& setup, const BetModule* module) {
  if (module == nullptr || setup.betSystems == nullptr) return false;
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    // A reference keeps the array element's own address, which the walkups and shooters are
    // compared with; a copy would not match.
    const BetSystem& system = setup.betSystems[i];
    if (system.module == module && BetSystemInUse(setup, &system)) return true;
  }
  return false;
}

}  // namespace tumblecore
