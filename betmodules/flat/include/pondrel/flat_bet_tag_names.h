// Tag names of a flat betting system's instance settings. The flat module
// reads and writes them; the main program's wizards write the same lines to
// configure a flat betting system, so the numbers and names never change.
#ifndef PONDREL_FLAT_BET_TAG_NAMES_H
#define PONDREL_FLAT_BET_TAG_NAMES_H

enum FlatBetTag {
  TAG_FLAT_BET = 0,
  TAG_VERSION,
  TAG_BET_TYPE,
  TAG_BET_AMOUNT,
  TAG_BET_ODDS,
  TAG_POINT,
  TAG_USE_SINGLE_SET,
  TAG_WORKING_ON_COME_OUT,
  TAG_BET_ALWAYS,
  TAG_SRR_COME_OUT,
  TAG_SRR_POINT,
  TAG_SINGLE_LEFT,
  TAG_SINGLE_RIGHT,
  TAG_COME_OUT_LEFT,
  TAG_COME_OUT_RIGHT,
  TAG_POINT_410_LEFT,
  TAG_POINT_410_RIGHT,
  TAG_POINT_59_LEFT,
  TAG_POINT_59_RIGHT,
  TAG_POINT_68_LEFT,
  TAG_POINT_68_RIGHT,
  TAG_MAX_BETS,
  TAG_DIE_1,
  TAG_DIE_2,
  TAG_FLAT_BET_END
};

// Null-terminated; a tag's position is its number.
inline const char* const kFlatBetTags[] = {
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

// The module's name, by which the wizards find it among the loaded modules.
inline constexpr char kFlatBetModuleName[] = "Flat Betting Module";

// The settings version the flat module writes and reads.
inline constexpr int kFlatBetSettingsVersion = 1;

#endif
