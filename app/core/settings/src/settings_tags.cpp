/*
 * Supplies the row names of a settings file as one null-terminated array, which the save code
 * hands to DataFile when it opens a file for writing. Rows are then written by number, so the
 * order here has to match the SettingsTag enumeration entry for entry. Some runs must also stay
 * unbroken, because the writer steps through them by adding an index to the first tag: the payoffs
 * from opt_return_2, the dice sets from come_out_left and the table rules from table_min. An entry
 * put inside such a run would shift the rows after it onto the wrong names.
 */
#include "settings/settings_tags.h"

// Position in this table is the tag number that DataFile reports.
const char* const kSettingsTags[] = {
    "rolvane_v_1_0",
    // options and run
    "autorun", "autorun_ror", "replace_file", "load_file", "random_seed", "random_sim", "save_dir",
    "rorcalc_earnings", "rorcalc_sd", "last_shooter", "last_bet_system",
    // optimiser payoffs
    "opt_return_2", "opt_return_3", "opt_return_4", "opt_return_5", "opt_return_6", "opt_return_7",
    "opt_return_8", "opt_return_9", "opt_return_10", "opt_return_11", "opt_return_12",
    // optimiser dice sets
    "come_out_left", "come_out_right", "point_410_left", "point_410_right", "point_59_left",
    "point_59_right", "point_68_left", "point_68_right",
    // rounds and table rules
    "num_rounds", "rounds_type", "sim_type", "table_min", "table_max", "odds_allowed",
    "odds_over_max", "round_odds", "vig_percent", "vig_on_buy", "vig_leeway", "vig_in_dollars",
    // payouts
    "place_68_odds_from", "place_68_odds_to", "place_59_odds_from", "place_59_odds_to",
    "place_410_odds_from", "place_410_odds_to", "field_2_odds_from", "field_2_odds_to",
    "field_12_odds_from", "field_12_odds_to", "big_68_odds_from", "big_68_odds_to",
    "hard_410_odds_from", "hard_410_odds_to", "hard_68_odds_from", "hard_68_odds_to",
    "any_7_odds_from", "any_7_odds_to", "any_craps_odds_from", "any_craps_odds_to",
    "craps_2_odds_from", "craps_2_odds_to", "craps_3_odds_from", "craps_3_odds_to",
    "craps_12_odds_from", "craps_12_odds_to", "yo_11_odds_from", "yo_11_odds_to",
    // report
    "output_type", "output_file", "debug_output",
    // betting systems
    "bet_systems_start", "bet_systems_end", "bet_system_start", "bet_system_end", "bet_system_name",
    "bet_system_system_name", "bet_system_data",
    // shooters
    "shooters_start", "shooters_end", "shooter_start", "shooter_end", "shooter_name",
    "shooter_throw_type", "shooter_k1_pass", "shooter_k2_pass", "shooter_k3_fail",
    "shooter_k_num_rolls", "shooter_k_conf", "shooter_srr", "shooter_srr_max", "shooter_system",
    "shooter_use_k1", "shooter_use_k2", "shooter_use_k3",
    // spots
    "spot_start", "spot_end", "spots_start", "spots_end", "walkup_start", "walkup_end",
    "walkup_shooter", "walkup_freq", "walkup_duration", "walkup_bet_method", "walkup_alt_system",
    // flags and solver
    "warn_pro_test", "warn_first_help", "warn_wizard", "warn_first_time", "tossbook_win",
    "psolve_num_rolls", "psolve_pro1_passes", "psolve_solve_all",
    // risk of ruin
    "ror_sessions", "ror_max_rounds", "ror_upper_limit", "ror_lower_limit",
    // end
    "rolvane_end",
    nullptr,
};

// The extra 1 is the closing nullptr, which the array size includes but kCount does not. Only the
// totals are compared, so two swapped names still compile; a new tag goes at the same place in
// both lists.
static_assert(sizeof(kSettingsTags) / sizeof(kSettingsTags[0]) == TagNumber(SettingsTag::kCount) + 1,
              "the settings tag table and its enumeration must agree");
