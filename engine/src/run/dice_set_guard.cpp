#include "run/dice_set_guard.h"

#include "dice/dice_set_cache.h"
#include "dice/die_orientation.h"
#include "run/run_state.h"
#include "sim/sim_messages.h"

namespace {

enum DiceSetCheck : uint8_t {
  kChecked = 1,
  kHasSeven = 2,
  kHasPointNumber = 4,
};

bool IsPointNumber(int32_t total) { return total >= 4 && total <= 10 && total != 7; }

uint8_t CheckTable(const OutcomeWeightTable& table) {
  uint8_t check = kChecked;
  for (int32_t die1 = 1; die1 <= 6; ++die1) {
    for (int32_t die2 = 1; die2 <= 6; ++die2) {
      if (!(table.weight[(die1 - 1) * 6 + (die2 - 1)] > 0.0)) continue;
      const int32_t total = die1 + die2;
      if (total == 7) check |= kHasSeven;
      if (IsPointNumber(total)) check |= kHasPointNumber;
    }
  }
  return check;
}

// Out of line and cold, so that the test above stays a shift rather than a
// branch on the come-out flag that this would share.
[[gnu::cold]] void ReportPhaseWithoutEnd(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut) {
  if (comeOut) {
    AddError(run.sim, "Simulation stopped: with the dice set %s, %s shooter '%s' can never throw a point number, so the come-out roll would never end",
             OrientationName(left, 2), OrientationName(right, 2), shooter.shooter_name);
  } else {
    AddError(run.sim, "Simulation stopped: with the dice set %s, %s shooter '%s' can never throw a seven, so the hand would never end",
             OrientationName(left, 2), OrientationName(right, 2), shooter.shooter_name);
  }
}

} // namespace

bool DiceSetCanEndPhase(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut) {
  // Invalid orientations are the dice code's to report.
  if (!IsValidOrientation(left) || !IsValidOrientation(right) || shooter.diceSetCache == nullptr) return true;
  const size_t setIndex = static_cast<size_t>(left * kOrientationCount + right);
  OutcomeWeightTable* table = shooter.diceSetCache[setIndex];
  // A table without weight is the dice code's to report.
  if (table == nullptr || !(table->total > 0.0)) return true;

  // The entry points at the table that starts its cached set; the set's
  // check lasts as long as the run's cache.
  uint8_t& check = reinterpret_cast<CachedDiceSet*>(table)->phaseCheck;
  if (check == 0) check = CheckTable(*table);
  // The flag is picked by a shift, not a branch: come-out and point throws
  // alternate at random.
  static_assert(kHasPointNumber == kHasSeven << 1);
  const uint8_t canEnd = static_cast<uint8_t>(kHasSeven << (comeOut ? 1 : 0));
  if (check & canEnd) return true;

  ReportPhaseWithoutEnd(run, shooter, left, right, comeOut);
  return false;
}
