// Passing the dice from table spot to table spot, and choosing who throws
// at the spot that gets them.
#pragma once

namespace tumblecore {

struct RunState;

// Moves the dice to the next spot and sets sim.currentSpot and
// sim.currentWalkup. The spot keeps its walkup until that walkup has used
// up its throws; then a new one is drawn by frequency among the walkups
// that are bet on. False, with two errors listed, when the spot has no
// walkup to draw.
bool PassDiceToNextSpot(RunState& run);

}  // namespace tumblecore
