// The generator repeats its sequence after 2^32 draws: a run that draws
// more replays its own throws, and its statistics look more precise than
// they are. The run says so instead of hiding it.
#pragma once

struct CrapsSim;

namespace tumblecore {

// Adds the warning when this run has drawn more numbers than the period;
// true when it did.
bool WarnWhenDrawsPassPeriod(CrapsSim& sim);

}  // namespace tumblecore
