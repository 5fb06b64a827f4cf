/*
 * Gives a new simulation its default setup and binds both bet books to it, then releases the
 * hand's roll log at the end.
 */
#include "sim/craps_sim.h"

#include "stats/dice_histogram.h"

namespace {
constexpr size_t kInitialScratchSize = 2000;
}

CrapsSim::CrapsSim() : setup{}, handDice{} {
  scratch.resize(kInitialScratchSize);
  tumblecore::SetDefaultSetup(setup);
  playerBook.Bind(this, &setup);
  shooterBook.Bind(this, &setup);
}

CrapsSim::~CrapsSim() { tumblecore::ReleaseRollLog(handDice); }
