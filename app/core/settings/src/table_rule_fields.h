// The stored TableRules fields in settings-tag order (table_min ..
// vig_in_dollars, then the 14 payout pairs), so reader and writer walk the
// same list. The two hop pairs have no keys and are not stored.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include <tumblecore/tumblecore.h>

#include "settings/settings_tags.h"

inline constexpr int kStoredTableRuleCount =
    TagNumber(SettingsTag::kYo11OddsTo) - TagNumber(SettingsTag::kTableMin) + 1;

template <typename Rules>  // TableRules or const TableRules
auto StoredTableRuleFields(Rules& r) {
  using Field = std::conditional_t<std::is_const_v<Rules>, const int32_t*, int32_t*>;
  return std::array<Field, kStoredTableRuleCount>{
      &r.table_min, &r.table_max, &r.odds_allowed, &r.odds_over_max, &r.round_odds,
      &r.vig_percent, &r.vig_on_buy, &r.vig_leeway, &r.vig_in_dollars,
      &r.place_68_odds_from, &r.place_68_odds_to, &r.place_59_odds_from, &r.place_59_odds_to,
      &r.place_410_odds_from, &r.place_410_odds_to, &r.field_2_odds_from, &r.field_2_odds_to,
      &r.field_12_odds_from, &r.field_12_odds_to, &r.big_68_odds_from, &r.big_68_odds_to,
      &r.hard_410_odds_from, &r.hard_410_odds_to, &r.hard_68_odds_from, &r.hard_68_odds_to,
      &r.any_7_odds_from, &r.any_7_odds_to, &r.any_craps_odds_from, &r.any_craps_odds_to,
      &r.craps_2_odds_from, &r.craps_2_odds_to, &r.craps_3_odds_from, &r.craps_3_odds_to,
      &r.craps_12_odds_from, &r.craps_12_odds_to, &r.yo_11_odds_from, &r.yo_11_odds_to};
}
