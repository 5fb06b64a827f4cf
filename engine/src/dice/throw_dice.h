// One throw of the dice by the shooter's throw style.
#pragma once

#include "sim/craps_sim.h"

#include <tumblecore/tumblecore.h>

namespace tumblecore {

// Writes the first (left) and second (right) die, faces 1 to 6, drawing from
// the simulation's generator; debug lines go to its report. Random shooters
// throw two fair dice, SRR shooters sevens at their chosen ratio (srrRollType
// 0 minimum, 2 fair dice, any other value maximum), Pro Test shooters by the
// outcome weights of the dice set. A dice set outside 0..23 or Pro Test
// values that cannot drive the dice add an error (the run stops after this
// throw) and the throw falls back to fair dice. Allocates nothing after a
// dice set's first throw.
void ThrowDice(CrapsSim& sim, Shooter& shooter, DiceSet diceSet, int32_t* firstDie, int32_t* secondDie,
               int32_t srrRollType);

// Two fair dice, first die drawn first.
inline void ThrowFairDice(RandomGenerator& random, int32_t* firstDie, int32_t* secondDie) {
  *firstDie = random.RandomInRange(1, 6);
  *secondDie = random.RandomInRange(1, 6);
}

// The first and second die of a throw, returned together in one register.
struct ThrownDice {
  int32_t first;
  int32_t second;
};

// ThrowDice for a Pro Test shooter. A whole-number throw from a dice set
// already thrown, without debug output, is drawn here without a call;
// every other one takes ThrowDice's way.
ThrownDice ThrowProTestDice(CrapsSim& sim, Shooter& shooter, DiceSet diceSet);

// ThrowDice for every throw of the run: a random shooter's throw without
// debug output is inline (most runs throw nothing else), a Pro Test
// shooter's takes ThrowProTestDice, everything else ThrowDice.
inline void ThrowRunDice(CrapsSim& sim, Shooter& shooter, DiceSet diceSet, int32_t* firstDie, int32_t* secondDie,
                         int32_t srrRollType) {
  const int32_t style = shooter.shooter_throw_type;
  if (style != THROW_SRR && style != THROW_PRO_TEST && !sim.report.DebugOn()) {
    // The generator's state stays in a register for both dice.
    RandomGenerator random = sim.random;
    ThrowFairDice(random, firstDie, secondDie);
    sim.random = random;
    return;
  }
  if (style == THROW_PRO_TEST) {
    const ThrownDice dice = ThrowProTestDice(sim, shooter, diceSet);
    *firstDie = dice.first;
    *secondDie = dice.second;
    return;
  }
  // Through locals, so that the caller's dice stay in registers.
  int32_t first = 1;
  int32_t second = 1;
  ThrowDice(sim, shooter, diceSet, &first, &second, srrRollType);
  *firstDie = first;
  *secondDie = second;
}

}  // namespace tumblecore
