// Tag names of a flat betting system's instance settings. The flat module
// reads and writes them; the main program's wizards write the same lines to
// configure a flat betting system, so the numbers and names never change.
#ifndef PONDREL_FLAT_BET_TAG_NAMES_H
#define PONDREL_FLAT_BET_TAG_NAMES_H

enum class FlatBetTag {
  kFlatBet = 0,
  kVersion,
  kBetType,
  kBetAmount,
  kBetOdds,
  kPoint,
  kUseSingleSet,
  kWorkingOnComeOut,
  kBetAlways,
  kSrrComeOut,
  kSrrPoint,
  kSingleLeft,
  kSingleRight,
  kComeOutLeft,
  kComeOutRight,
  kPoint410Left,
  kPoint410Right,
  kPoint59Left,
  kPoint59Right,
  kPoint68Left,
  kPoint68Right,
  kMaxBets,
  kDie1,
  kDie2,
  kFlatBetEnd
};

// The tag's number in kFlatBetTags, as the data file reads and writes it.
constexpr int TagNumber(FlatBetTag tag) { return static_cast<int>(tag); }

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

static_assert(sizeof kFlatBetTags / sizeof kFlatBetTags[0] == TagNumber(FlatBetTag::kFlatBetEnd) + 2,
              "one name per tag and the null end");

// The module's name, by which the wizards find it among the loaded modules.
inline constexpr char kFlatBetModuleName[] = "Flat Betting Module";

// The settings version the flat module writes and reads.
inline constexpr int kFlatBetSettingsVersion = 1;

#endif
