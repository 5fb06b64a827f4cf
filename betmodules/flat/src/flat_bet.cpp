// The Sets entry's copy of the dice-set fields.
#include "flat_bet.h"

namespace pondrel {

void RVFlatBet::Sets(const DieOrientation orientations[8]) {
  use_single_set = false;
  for (int phase = 1; phase <= 4; ++phase) {
    DiceSetSlot(phase, true) = orientations[(phase - 1) * 2];
    DiceSetSlot(phase, false) = orientations[(phase - 1) * 2 + 1];
  }
}

}  // namespace pondrel
