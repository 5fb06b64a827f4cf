#include "flat_bet_tags.h"

const char* const kFlatBetTags[] = {
    "flat_bet",        "version",         "bet_type",       "bet_amount",     "bet_odds",
    "point",           "use_single_set",  "working_on_come_out", "bet_always", "srr_come_out",
    "srr_point",       "single_left",     "single_right",   "come_out_left",  "come_out_right",
    "point_410_left",  "point_410_right", "point_59_left",  "point_59_right", "point_68_left",
    "point_68_right",  "max_bets",        "die_1",          "die_2",          "flat_bet_end",
    nullptr};

static_assert(sizeof kFlatBetTags / sizeof kFlatBetTags[0] == TAG_FLAT_BET_END + 2,
              "one name per tag and the null end");
