// A Pro Test shooter throws from a weight table per dice set. A table whose
// weights leave out every seven can never seven out, and one that leaves out
// every point number can never leave the come-out: a hand thrown with it on
// that phase would never end. The run checks each dice set on its first use
// in a phase and stops with an error instead of hanging.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

#include "dice/dice_set_cache.h"
#include "dice/die_orientation.h"

namespace tumblecore {

struct RunState;

// What a set's check (CachedDiceSet::phaseCheck) found.
enum DiceSetCheck : uint8_t {
  kDiceSetChecked = 1,
  kDiceSetHasSeven = 2,
  kDiceSetHasPointNumber = 4,
};

// DiceSetCanEndPhase for a set not checked yet, or one that cannot end the
// phase, or an invalid one.
bool CheckDiceSetCanEndPhase(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut);

// After a throw by a Pro Test shooter with the dice set (left, right), made
// on a come-out roll or a point roll: false, with an error listed, when the
// set's weight table can never end that phase. Inline for a set checked
// already that can: every Pro Test throw asks.
inline bool DiceSetCanEndPhase(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut) {
  if (IsValidOrientation(left) && IsValidOrientation(right)) {
    const CachedDiceSet* cached = BuiltDiceSet(shooter, DiceSet{left, right});
    // The flag is picked by a shift, not a branch: come-out and point
    // throws alternate at random. A set is checked only once its table
    // has weight.
    static_assert(kDiceSetHasPointNumber == kDiceSetHasSeven << 1);
    if (cached != nullptr && (cached->phaseCheck & (kDiceSetHasSeven << (comeOut ? 1 : 0))) != 0) return true;
  }
  return CheckDiceSetCanEndPhase(run, shooter, left, right, comeOut);
}

}  // namespace tumblecore
