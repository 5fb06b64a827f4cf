// The sixteen payout pairs of TableRules in the order of the struct; each
// pays `from` for every `to` wagered. One list for every walk over them: the
// engine's check before a run, the settings file (which stores all but the
// two hop pairs) and the bet odds dialog.
#pragma once

#include <tumblecore/tumblecore.h>

#include <array>
#include <cstddef>
#include <cstdint>

struct PayoutPairField {
  const char* name;  // as the engine's stop message names the pair
  int32_t TableRules::*from;
  int32_t TableRules::*to;
};

inline constexpr auto kPayoutPairs = std::to_array<PayoutPairField>({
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
});

// The pairs close TableRules, two whole numbers each: the list has one entry
// for every pair the struct holds, so a pair added to the struct alone does
// not build.
static_assert(sizeof(TableRules) - offsetof(TableRules, place_68_odds_from) ==
                  kPayoutPairs.size() * 2 * sizeof(int32_t),
              "one entry for each payout pair of TableRules");

// Every entry names two fields that no other entry names: an entry copied
// over another and edited half-way does not build.
constexpr bool EveryPayoutPairNamesFieldsOfItsOwn() {
  for (std::size_t i = 0; i < kPayoutPairs.size(); ++i) {
    const PayoutPairField& a = kPayoutPairs[i];
    if (a.from == a.to) return false;
    for (std::size_t j = i + 1; j < kPayoutPairs.size(); ++j) {
      const PayoutPairField& b = kPayoutPairs[j];
      if (a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to) return false;
    }
  }
  return true;
}
static_assert(EveryPayoutPairNamesFieldsOfItsOwn(), "each payout pair names fields of its own");

// The pairs' fields one after the other (from, to, from, to ...) of the
// first `Count` pairs; Field is int32_t* or const int32_t*.
template <std::size_t Count, typename Field, typename Rules>
void PlacePayoutFields(Rules& rules, Field* out) {
  static_assert(Count <= kPayoutPairs.size());
  for (std::size_t i = 0; i < Count; ++i) {
    out[2 * i] = &(rules.*kPayoutPairs[i].from);
    out[2 * i + 1] = &(rules.*kPayoutPairs[i].to);
  }
}
