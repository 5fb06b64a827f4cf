#include "flat_bet_tags.h"

#include "flat_bet.h"

const char* const kFlatBetTags[] = {
    "flat_bet",            // 0
    "version",             // 1
    "bet_type",            // 2
    "bet_amount",          // 3
    "bet_odds",            // 4
    "point",               // 5
    "use_single_set",      // 6
    "working_on_come_out", // 7
    "bet_always",          // 8
    "srr_come_out",        // 9
    "srr_point",           // 10
    "single_left",         // 11
    "single_right",        // 12
    "come_out_left",       // 13
    "come_out_right",      // 14
    "point_410_left",      // 15
    "point_410_right",     // 16
    "point_59_left",       // 17
    "point_59_right",      // 18
    "point_68_left",       // 19
    "point_68_right",      // 20
    "max_bets",            // 21
    "die_1",               // 22
    "die_2",               // 23
    "flat_bet_end",        // 24
    nullptr};

static_assert(sizeof kFlatBetTags / sizeof kFlatBetTags[0] == TAG_FLAT_BET_END + 2,
              "one name per tag and the null end");

const module_support::InstanceLinesFormat kFlatBetLines = {
    kFlatBetTags, TAG_FLAT_BET, TAG_VERSION, TAG_FLAT_BET_END, RVFlatBet::kSettingsVersion, "flat bet"};
