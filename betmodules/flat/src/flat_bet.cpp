// Dice-set fields by phase and the Sets entry's copy of them.
#include "flat_bet.h"

DieOrientation& RVFlatBet::DiceSetSlot(int phase, bool left) {
  switch (phase) {
    case 0: return left ? single_left : single_right;
    case 1: return left ? come_out_left : come_out_right;
    case 2: return left ? point_410_left : point_410_right;
    case 3: return left ? point_59_left : point_59_right;
    default: return left ? point_68_left : point_68_right;
  }
}

DieOrientation RVFlatBet::DiceSetSlot(int phase, bool left) const {
  return const_cast<RVFlatBet*>(this)->DiceSetSlot(phase, left);
}

void RVFlatBet::Sets(const DieOrientation orientations[8]) {
  use_single_set = false;
  for (int phase = 1; phase <= 4; ++phase) {
    DiceSetSlot(phase, true) = orientations[(phase - 1) * 2];
    DiceSetSlot(phase, false) = orientations[(phase - 1) * 2 + 1];
  }
}
