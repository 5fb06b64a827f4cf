// Paying or collecting one decided bet, and counting it in the statistics.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

#include "sim/craps_sim.h"
#include "stats/running_stats.h"

namespace tumblecore {

// Settles `bet` at from : to: from below 0 a loss, 0 a push, above 0 a win.
// With `vig` set the table's vig is taken (on a win, and on a loss too when
// the table charges vig on buy bets). Counts one betting event in the
// run's and the shooter's win/loss statistics (and wager statistics when
// money was at stake). Returns 1 when the bet is finished and must come
// down, 0 when it stays up (a standing bet won with its leave-up flag).
int32_t SettleBet(CrapsSim& sim, BetRecord& bet, int32_t from, int32_t to, Shooter& shooter, bool vig);

// Settles the odds riding on a contract bet as a bet of `oddsBetType`
// (odds or lay odds) of the odds amount; the bet itself is left as it was.
void SettleOdds(CrapsSim& sim, BetRecord& bet, int32_t from, int32_t to, bool vig, int32_t oddsBetType,
                Shooter& shooter);

// Settles a contract bet at `flatOdds` and then the odds riding on it, as a
// bet of `oddsBetType`, at `oddsOdds`, with no vig on either: the same as
// SettleBet followed by SettleOdds. Returns SettleBet's answer for the bet.
int32_t SettleBetAndOdds(CrapsSim& sim, BetRecord& bet, OddsPair flatOdds, OddsPair oddsOdds, int32_t oddsBetType,
                         Shooter& shooter);

// The player's money moving on (negative) or off (positive) the table.
// Inline: every settled bet and every automatic odds wager moves money.
inline void RecordStakeMoved(CrapsSim& sim, double dollars) {
  if (dollars != 0.0) AddStat(sim.setup.stakeStats, dollars, sim.betsToPlayer);
}

}  // namespace tumblecore
