/*
 * Puts a setup into the state a new simulation starts from. The whole struct is cleared first,
 * then the run settings are assigned and a helper fills in the table rules. The same function
 * serves the constructor and the exported reset.
 */
#include "sim/craps_sim.h"

namespace tumblecore {

namespace {

void SetDefaultTableRules(TableRules& rules) {
  rules.table_min = 30;
  rules.table_max = -1;
  rules.odds_allowed = 1;
  rules.odds_over_max = 1;
  rules.round_odds = 1;
  rules.vig_percent = 5;
  rules.vig_on_buy = 1;
  rules.vig_leeway = 1;
  rules.vig_in_dollars = 1;
  // These pairs read as winnings to stake: at 7 to 6, a bet of 6 wins 7.
  rules.place_68_odds_from = 7, rules.place_68_odds_to = 6;
  rules.place_59_odds_from = 7, rules.place_59_odds_to = 5;
  rules.place_410_odds_from = 9, rules.place_410_odds_to = 5;
  rules.field_2_odds_from = 2, rules.field_2_odds_to = 1;
  rules.field_12_odds_from = 2, rules.field_12_odds_to = 1;
  rules.big_68_odds_from = 1, rules.big_68_odds_to = 1;
  rules.hard_410_odds_from = 7, rules.hard_410_odds_to = 1;
  rules.hard_68_odds_from = 9, rules.hard_68_odds_to = 1;
  rules.any_7_odds_from = 4, rules.any_7_odds_to = 1;
  rules.any_craps_odds_from = 7, rules.any_craps_odds_to = 1;
  rules.craps_2_odds_from = 30, rules.craps_2_odds_to = 1;
  rules.craps_3_odds_from = 15, rules.craps_3_odds_to = 1;
  rules.craps_12_odds_from = 30, rules.craps_12_odds_to = 1;
  rules.yo_11_odds_from = 15, rules.yo_11_odds_to = 1;
  rules.hop_odds_from = 15, rules.hop_odds_to = 1;
  rules.hop_pair_odds_from = 30, rules.hop_pair_odds_to = 1;
}

} // namespace

void SetDefaultSetup(SimSetup& setup) {
  // This has to come first, since it wipes every field, the shared run flags and the betting
  // system pointer included.
  setup = SimSetup{};
  setup.interfaceVersion = RV_INTERFACE_VERSION;
  setup.num_rounds = 10'000'000;
  // The rounds type gives the count above its unit: ten million throws, not hands.
  setup.rounds_type = ROUNDS_THROWS;
  setup.sim_type = SIM_NORMAL;
  SetDefaultTableRules(setup.tableRules);
  setup.output_type = OUTPUT_TEXT;
  setup.reportPath = nullptr;
  setup.debug_output = DEBUG_NONE;
  setup.random_sim = 0;
  // While random_sim is 0 a run seeds its generator with this number instead of the start time, so
  // repeated runs start from the same seed.
  setup.random_seed = 12345;
  setup.ror_sessions = 2000;
  setup.ror_max_rounds = 1000;
  setup.ror_lower_limit = 1000;
  setup.ror_upper_limit = -1;
  setup.clocksPerSecond = 1000;
}

}  // namespace tumblecore
