#include "bets/bet_resolution.h"

#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <tumblecore/payout_pairs.h>

namespace tumblecore {

bool ValidateTableRules(CrapsSim& sim) {
  const TableRules& rules = sim.setup.tableRules;
  bool valid = true;
  // Bets start at the table minimum; below $1 a bet would be negative and
  // a loss would pay the player.
  if (rules.table_min < 1) {
    AddError(sim, "Simulation stopped: the table minimum is $%d. It must be at least $1 (table_min)", rules.table_min);
    valid = false;
  }
  for (const PayoutPairField& pair : kPayoutPairs) {
    const int32_t from = rules.*pair.from;
    const int32_t to = rules.*pair.to;
    // "to" divides every payout; a negative "from" would turn a win into a loss.
    if (to <= 0 || from < 0) {
      AddError(sim,
               "Simulation stopped: the payout odds for %s are %d to %d. The first number must be 0 or more "
               "and the second above 0",
               pair.name, from, to);
      valid = false;
    }
  }
  return valid;
}

}  // namespace tumblecore
