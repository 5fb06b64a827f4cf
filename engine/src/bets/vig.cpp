#include "bets/vig.h"

#include "bets/whole_division.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <cinttypes>

namespace tumblecore {

double VigFor(CrapsSim& sim, int64_t wager) {
  const TableRules& rules = sim.setup.tableRules;
  const bool inDollars = rules.vig_in_dollars != 0;
  // Everything is counted in the table's vig increment: dollars or halves.
  const int64_t unitsPerDollar = inDollars ? 1 : 2;
  const int64_t percent = rules.vig_percent;
  const int64_t wagerUnits = wager * unitsPerDollar;

  // Whole-number arithmetic: percent x wager / 100 decides exactly whether
  // the vig has a fraction, where a floating 0.01 would leave a crumb.
  const int64_t hundredths = percent * wagerUnits;
  const int64_t whole = hundredths / 100;
  int64_t vigUnits = whole;
  if (hundredths > whole * 100) {
    // The largest wager whose vig is exactly `whole`; the leeway lets a few
    // dollars above it keep that vig.
    const int64_t base = WholeQuotient(whole * 100, percent);
    if (wagerUnits > base + static_cast<int64_t>(rules.vig_leeway) * unitsPerDollar) {
      AddWarningUnique(sim, "You are paying a higher vig than the minimum due to rounding for a $%" PRId64 ".00 wager.",
                       wager);
      vigUnits = whole + 1;
    }
  }
  // The table never takes less than its increment (nor pays out a vig).
  if (vigUnits <= 0) vigUnits = 1;
  return inDollars ? static_cast<double>(vigUnits) : static_cast<double>(vigUnits) * 0.5;
}

}  // namespace tumblecore
