// The table rules as the craps settings dialog edits them (limits, odds and
// vig rules) and the payout pairs as the bet odds dialog edits them.
#pragma once

#include "form_numbers.h"

#include <rolvane/bet_module.h>
#include <tumblecore/payout_pairs.h>

#include <QString>

#include <array>
#include <optional>

namespace rolvane {

struct TableRulesForm {
  QString minimum;
  QString maximum;
  bool noMaximum = false;
  QString odds;
  bool oddsOverMax = false;
  int rounding = -1;  // list position: down, leave as bet, up to the amount
  QString roundingAmount;
  QString vig;
  bool vigOnLosingBets = false;
  QString leeway;
  int vigIncrement = -1;  // list position: nearest dollar, nearest 50 cents
};

inline constexpr int kRoundDown = 0;
inline constexpr int kRoundLeave = 1;
inline constexpr int kRoundUp = 2;
inline constexpr int kVigNearestDollar = 0;
inline constexpr int kVigNearestHalf = 1;

// The smallest table minimum a run takes.
inline constexpr int kSmallestTableMinimum = 1;

// The ranges of the up-downs.
inline constexpr int kOddsLargest = 200;
inline constexpr int kVigLargest = 99;
inline constexpr int kRoundingLargest = 200;
inline constexpr int kLeewayLargest = 100;
inline constexpr int kPayoutLargest = 100;

TableRulesForm FillTableRulesForm(const TableRules& rules);

// The message that refuses a typed table limit that does not fit, or none.
std::optional<RangeMessage> CheckTableRulesForm(const TableRulesForm& form);

// Stores a checked form into the rules; the payout pairs are not touched.
void StoreTableRulesForm(const TableRulesForm& form, TableRules& rules);

// The sixteen payout pairs, from and to, in the order of TableRules.
inline constexpr int kPayoutValues = 2 * static_cast<int>(kPayoutPairs.size());
using PayoutForm = std::array<QString, kPayoutValues>;

PayoutForm FillPayoutForm(const TableRules& rules);
void StorePayoutForm(const PayoutForm& form, TableRules& rules);

// The payout fields of rules in form order.
std::array<int32_t*, kPayoutValues> PayoutFields(TableRules& rules);

// The default rules and payouts of a new engine simulation.
TableRules DefaultTableRules();

}  // namespace rolvane
