// One throw of the dice by the shooter's throw style.
#pragma once

#include <tumblecore/tumblecore.h>

struct CrapsSim;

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
