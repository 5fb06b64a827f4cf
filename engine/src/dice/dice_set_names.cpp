/*
 * Decides whether two dice sets are one setting by turning one through its equivalent positions
 * and comparing it with the other, and names a set by running that test against a fixed table. The
 * exported functions check pointers and ranges first, because the inner ones assume valid sets.
 */
#include "dice/dice_set_names.h"

#include "dice/die_orientation.h"

#include <array>

namespace tumblecore {

namespace {

struct NamedDiceSet {
  DiceSet diceSet;
  const char* name;
};

// Searched in this order; the first that matches gives the name.
constexpr std::array<NamedDiceSet, 11> kNamedDiceSets{{
    {{4, 4}, "hardway"},
    {{14, 10}, "all sevens"},
    {{10, 11}, "3V"},
    {{6, 7}, "2V-A"},
    {{4, 7}, "2V-B"},
    {{22, 23}, "6 T-A"},
    {{17, 9}, "6 T-B"},
    {{21, 21}, "straight 6"},
    {{22, 2}, "don't 68"},
    {{3, 21}, "don't 59"},
    {{14, 0}, "5/9"},
}};

// Covers exchanging the dice: 7 and 4 match the set {4, 7} through the second half.
bool EqualInEitherOrder(DieOrientation first, DieOrientation second, const DiceSet& set) {
  return (first == set.left && second == set.right) || (second == set.left && first == set.right);
}

}  // namespace

// Only b is turned: four front turns, each tried as rolled and turned over.
bool SameDiceSet(const DiceSet& a, const DiceSet& b) {
  for (int32_t frontTurns = 0; frontTurns < 4; ++frontTurns) {
    const DieOrientation rolledLeft = TurnFront(b.left, frontTurns);
    const DieOrientation rolledRight = TurnFront(b.right, frontTurns);
    if (EqualInEitherOrder(rolledLeft, rolledRight, a)) return true;
    // Half a side turn of both dice turns the set upside down.
    if (EqualInEitherOrder(TurnSide(rolledLeft, 2), TurnSide(rolledRight, 2), a)) return true;
  }
  return false;
}

// Null when no entry matches; a name is a string literal, so callers must not free it.
const char* DiceSetName(const DiceSet& diceSet) {
  for (const NamedDiceSet& named : kNamedDiceSets) {
    if (SameDiceSet(diceSet, named.diceSet)) return named.name;
  }
  return nullptr;
}

extern "C" {

// Returns 0 for null or out-of-range sets too, so 0 alone does not prove two valid sets differ.
TUMBLECORE_API int32_t RVSameDiceSet(const DiceSet* a, const DiceSet* b) {
  if (!a || !b || !IsValidDiceSet(*a) || !IsValidDiceSet(*b)) return 0;
  return SameDiceSet(*a, *b) ? 1 : 0;
}

TUMBLECORE_API const char* RVGetDiceSetName(const DiceSet* diceSet) {
  if (!diceSet || !IsValidDiceSet(*diceSet)) return nullptr;
  return DiceSetName(*diceSet);
}

}  // extern "C"

}  // namespace tumblecore
