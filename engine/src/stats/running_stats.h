// Count, extremes, sum and moments of a stream of values (bets, wagers,
// hand lengths, session results). The UI thread polls some of these records
// while a run goes on, so every field is stored with a relaxed atomic write.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdint>

void ResetStats(RunningStats& stats);

// Adds one value when record is not 0 (the bet code passes whether bets go
// to the player, so the shooter's private bets leave the statistics alone).
// Returns the count.
int64_t AddStat(RunningStats& stats, double value, uint8_t record = 1);

// Brings mean, variance and standard deviation up to date.
void FinishStats(RunningStats& stats);
