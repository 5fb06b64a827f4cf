#include "run/dice_set_guard.h"

#include "run/run_state.h"
#include "sim/sim_messages.h"

namespace tumblecore {

namespace {

bool IsPointNumber(int32_t total) { return total >= 4 && total <= 10 && total != 7; }

uint8_t CheckTable(const OutcomeWeightTable& table) {
  uint8_t check = kDiceSetChecked;
  for (int32_t die1 = 1; die1 <= 6; ++die1) {
    for (int32_t die2 = 1; die2 <= 6; ++die2) {
      if (!(table.weight[(die1 - 1) * 6 + (die2 - 1)] > 0.0)) continue;
      const int32_t total = die1 + die2;
      if (total == 7) check |= kDiceSetHasSeven;
      if (IsPointNumber(total)) check |= kDiceSetHasPointNumber;
    }
  }
  return check;
}

// Out of line and cold: met at most once a run.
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

bool CheckDiceSetCanEndPhase(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut) {
  // Invalid orientations are the dice code's to report.
  if (!IsValidOrientation(left) || !IsValidOrientation(right)) return true;
  CachedDiceSet* cached = BuiltDiceSet(shooter, DiceSet{left, right});
  // A table without weight is the dice code's to report.
  if (cached == nullptr || !(cached->table.total > 0.0)) return true;

  // The set's check lasts as long as the run's cache.
  if (cached->phaseCheck == 0) cached->phaseCheck = CheckTable(cached->table);
  if (cached->phaseCheck & (comeOut ? kDiceSetHasPointNumber : kDiceSetHasSeven)) return true;

  ReportPhaseWithoutEnd(run, shooter, left, right, comeOut);
  return false;
}

}  // namespace tumblecore
