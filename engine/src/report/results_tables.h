// The tables inside the SIMULATION RESULTS section, each written at the
// writer's current level.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdint>

struct CrapsSim;

namespace tumblecore {

// The chi-square tables of one histogram: by sum (2..12) and by ordered
// outcome (die 1 | die 2). description is ready for the report (escaped
// for HTML where it holds a name).
void WriteDiceStatistics(CrapsSim& sim, const DiceHistogram& histogram, const char* description);

// Hands by length with their share, the share reaching each length, and the
// geometric law of seven-out probability p per throw. A null tally has no
// hands.
void WriteHandLengthTable(CrapsSim& sim, const HandLengthTally* tally, double sevenOutRate);

// "Iterative bankroll statistics:": one row per progress snapshot.
void WriteBankrollTable(CrapsSim& sim);

}  // namespace tumblecore
