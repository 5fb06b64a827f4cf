// Odds behind a contract bet, limited by the table's odds multiple and limits.
#include "bets/bet_book.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"
#include "stats/running_stats.h"

namespace tumblecore {

// Replaces the odds on a contract bet already in the current book; it does not add to them.
// Refusals come first and change nothing, then the amount is adjusted, and only then is money
// moved.
extern "C" TUMBLECORE_API int32_t RVSetOddsBet(CrapsSim* handle, uint32_t betId, int32_t oddsBetType,
                                               int32_t amount) {
  if (handle == nullptr) return 0;
  CrapsSim& sim = *FromHandle(handle);
  const TableRules& rules = sim.setup.tableRules;
  // Answers 1 although no odds are placed and no message is listed.
  if (rules.odds_allowed == 0) return 1;

  BetBook& book = CurrentBook(sim);
  BetRecord* bet = book.FindById(betId);
  if (bet == nullptr) {
    AddError(sim, "Odds bet not placed. Could not find source bet");
    return 0;
  }
  if (!IsContractBet(bet->betType)) {
    AddError(sim, "Odds bets can only be placed on existing pass/don't pass/come/don't come bets");
    return 0;
  }
  // ResolveRollInline clears isNew once a throw has left the bet up.
  if (bet->isNew) {
    AddError(sim, "Odds bets can only be placed one or more rolls after they are made");
    return 0;
  }

  const int32_t maximum = book.MaxOddsFor(*bet);
  if (amount > maximum) {
    AddWarningUnique(sim, "An odds or lay odds bet was made over the maximum allowed based on the table "
                          "odds permitted and original bet. It was decreased to the maximum");
    amount = maximum;
  }
  // Zero skips the minimum, so a request for 0 takes the odds down.
  if (amount != 0 && amount < rules.table_min) {
    AddWarningUnique(sim, "An odds bet was placed below the table minimum. It was increased to the table minimum");
    amount = rules.table_min;
  }
  // A table_max of 0 means no upper limit.
  if (rules.odds_over_max == 0 && rules.table_max > 0 && amount > rules.table_max) {
    AddWarningUnique(sim, "An odds bet was placed over the table maximum. It was decreased to the table maximum");
    amount = rules.table_max;
  }

  // The old odds come off the table, the new ones go down.
  if (bet->oddsAmount != 0) AddStat(sim.setup.stakeStats, bet->oddsAmount, sim.betsToPlayer);
  // Raising odds from 20 to 50 records +20, then -50: a net 30 staked.
  if (amount != 0) AddStat(sim.setup.stakeStats, -static_cast<double>(amount), sim.betsToPlayer);
  bet->oddsAmount = amount;
  if (sim.betsToPlayer && sim.report.DebugOn()) {
    // The passed type only names the bet here; it is not stored.
    sim.report.DebugLine("Adding %s bet for $%d.00", RVGetBetTypeStr(oddsBetType), amount);
  }
  return 1;
}

}  // namespace tumblecore
