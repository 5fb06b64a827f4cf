// The stored TableRules fields in settings-tag order (table_min ..
// vig_in_dollars, then the 14 payout pairs), so reader and writer walk the
// same list. The two hop pairs have no keys and are not stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <tumblecore/payout_pairs.h>
#include <tumblecore/tumblecore.h>

#include "settings/settings_tags.h"

inline constexpr int kStoredTableRuleCount =
    TagNumber(SettingsTag::kYo11OddsTo) - TagNumber(SettingsTag::kTableMin) + 1;
inline constexpr int kTableLimitFieldCount = 9;  // table_min .. vig_in_dollars
inline constexpr std::size_t kStoredPayoutPairs = kPayoutPairs.size() - 2;  // all but the hop pairs
static_assert(kStoredTableRuleCount == kTableLimitFieldCount + 2 * static_cast<int>(kStoredPayoutPairs));

template <typename Rules>  // TableRules or const TableRules
auto StoredTableRuleFields(Rules& r) {
  using Field = std::conditional_t<std::is_const_v<Rules>, const int32_t*, int32_t*>;
  std::array<Field, kStoredTableRuleCount> fields{&r.table_min,   &r.table_max,  &r.odds_allowed,
                                                  &r.odds_over_max, &r.round_odds, &r.vig_percent,
                                                  &r.vig_on_buy,  &r.vig_leeway, &r.vig_in_dollars};
  PlacePayoutFields<kStoredPayoutPairs>(r, fields.data() + kTableLimitFieldCount);
  return fields;
}
