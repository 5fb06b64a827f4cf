// Throws counted by total and by outcome; the hand histogram also logs the
// throws in order.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdint>

// Counts and total to 0.
void ResetHistogram(DiceHistogram& histogram);

// Counts and total to 0; the roll log keeps its storage and starts again at
// its first entry.
void ResetHistogram(HandDiceHistogram& histogram);

// Counts one throw of the two dice (each 1 to 6).
void RecordThrow(DiceHistogram& histogram, int32_t die1, int32_t die2);

// Logs and counts one throw; the log grows by 200 entries when full.
const ThrowRecord& RecordLoggedThrow(HandDiceHistogram& histogram, int32_t die1, int32_t die2);

// Frees the roll log storage (the counts stay).
void ReleaseRollLog(HandDiceHistogram& histogram);
