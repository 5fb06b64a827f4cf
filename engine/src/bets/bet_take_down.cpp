// Taking a bet down: its stake simply comes back to the player.
#include "bets/bet_book.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"
#include "stats/running_stats.h"

namespace tumblecore {

// Returns 1 once the bet is gone, and 0 for a null handle, an unknown id or a contract bet, all of
// which leave the book unchanged. The last two also record an error.
extern "C" TUMBLECORE_API int32_t RVTakeDownBet(CrapsSim* handle, uint32_t betId) {
  if (handle == nullptr) return 0;
  CrapsSim& sim = *FromHandle(handle);
  BetBook& book = CurrentBook(sim);
  int32_t index = 0;
  BetRecord* bet = book.FindById(betId, &index);
  if (bet == nullptr) {
    AddError(sim, "bet id %d cannot be found to take down", static_cast<int32_t>(betId));
    return 0;
  }
  if (IsContractBet(bet->betType)) {
    AddError(sim, "bet id %d (%s type) cannot be take down", static_cast<int32_t>(betId),
             RVGetBetTypeStr(bet->betType));
    return 0;
  }
  sim.report.DebugLine("bet id %d being taken down", static_cast<int32_t>(betId));
  // Positive, as the stake comes off the table; read through bet before RemoveAt drops that
  // record.
  AddStat(sim.setup.stakeStats, bet->amount, sim.betsToPlayer);
  book.RemoveAt(static_cast<size_t>(index));
  return 1;
}

}  // namespace tumblecore
