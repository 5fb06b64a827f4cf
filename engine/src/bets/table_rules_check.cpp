#include "bets/bet_resolution.h"

#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <array>

namespace tumblecore {

namespace {

struct PayoutPairField {
  const char* name; // as the table rules dialog and the settings keys say it
  int32_t TableRules::*from;
  int32_t TableRules::*to;
};

constexpr std::array<PayoutPairField, 16> kPayoutPairs = {{
    {"place 6 or 8 (place_68_odds_from, place_68_odds_to)", &TableRules::place_68_odds_from, &TableRules::place_68_odds_to},
    {"place 5 or 9 (place_59_odds_from, place_59_odds_to)", &TableRules::place_59_odds_from, &TableRules::place_59_odds_to},
    {"place 4 or 10 (place_410_odds_from, place_410_odds_to)", &TableRules::place_410_odds_from, &TableRules::place_410_odds_to},
    {"field on 2 (field_2_odds_from, field_2_odds_to)", &TableRules::field_2_odds_from, &TableRules::field_2_odds_to},
    {"field on 12 (field_12_odds_from, field_12_odds_to)", &TableRules::field_12_odds_from, &TableRules::field_12_odds_to},
    {"big 6 or 8 (big_68_odds_from, big_68_odds_to)", &TableRules::big_68_odds_from, &TableRules::big_68_odds_to},
    {"hard 4 or 10 (hard_410_odds_from, hard_410_odds_to)", &TableRules::hard_410_odds_from, &TableRules::hard_410_odds_to},
    {"hard 6 or 8 (hard_68_odds_from, hard_68_odds_to)", &TableRules::hard_68_odds_from, &TableRules::hard_68_odds_to},
    {"any seven (any_7_odds_from, any_7_odds_to)", &TableRules::any_7_odds_from, &TableRules::any_7_odds_to},
    {"any craps (any_craps_odds_from, any_craps_odds_to)", &TableRules::any_craps_odds_from, &TableRules::any_craps_odds_to},
    {"craps 2 (craps_2_odds_from, craps_2_odds_to)", &TableRules::craps_2_odds_from, &TableRules::craps_2_odds_to},
    {"craps 3 (craps_3_odds_from, craps_3_odds_to)", &TableRules::craps_3_odds_from, &TableRules::craps_3_odds_to},
    {"craps 12 (craps_12_odds_from, craps_12_odds_to)", &TableRules::craps_12_odds_from, &TableRules::craps_12_odds_to},
    {"yo 11 (yo_11_odds_from, yo_11_odds_to)", &TableRules::yo_11_odds_from, &TableRules::yo_11_odds_to},
    {"hop on two different faces", &TableRules::hop_odds_from, &TableRules::hop_odds_to},
    {"hop on a pair", &TableRules::hop_pair_odds_from, &TableRules::hop_pair_odds_to},
}};

} // namespace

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
