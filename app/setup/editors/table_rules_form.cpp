/*
 * Translates table rules and payout pairs between their stored integers and editable form values.
 * Several stored fields mix a marker with an amount, so filling splits them into a choice and a
 * text, and storing joins them again. Limits are checked before storing; the other numbers are
 * only clamped to 32 bits. Payouts go through one array of field pointers, which keeps filling and
 * storing in the same order.
 */
#include "table_rules_form.h"

#include <tumblecore/tumblecore.h>

namespace rolvane {

namespace {

constexpr int32_t kNoMaximum = -1;

QString Number(int32_t value) { return QString::number(value); }

}  // namespace

TableRulesForm FillTableRulesForm(const TableRules& rules) {
  TableRulesForm form;
  form.minimum = Number(rules.table_min);
  // Zero and negative maximums both count as no limit, and the box is then left empty.
  form.noMaximum = rules.table_max <= 0;
  form.maximum = form.noMaximum ? QString() : Number(rules.table_max);
  form.odds = Number(rules.odds_allowed);
  form.oddsOverMax = rules.odds_over_max != 0;
  // One field holds both mode and amount: -1 rounds down, 0 leaves the bet, and 5 selects rounding
  // up with "5" in the amount box.
  if (rules.round_odds == -1) {
    form.rounding = kRoundDown;
  } else if (rules.round_odds == 0) {
    form.rounding = kRoundLeave;
  } else {
    form.rounding = kRoundUp;
    form.roundingAmount = Number(rules.round_odds);
  }
  form.vig = Number(rules.vig_percent);
  form.vigOnLosingBets = rules.vig_on_buy != 0;
  form.leeway = Number(rules.vig_leeway);
  form.vigIncrement = rules.vig_in_dollars != 0 ? kVigNearestDollar : kVigNearestHalf;
  return form;
}

std::optional<RangeMessage> CheckTableRulesForm(const TableRulesForm& form) {
  // A run refuses a table minimum below $1: a bet of $0 would never be at risk.
  if (!WholeNumberWithin(form.minimum, kSmallestTableMinimum, kLargestInt32))
    return OutOfRangeMessage(QStringLiteral("The minimum table bet"), kSmallestTableMinimum, kLargestInt32);
  // The box is checked only when a maximum applies, so leftover text in it cannot block storing.
  if (!form.noMaximum && !WholeNumberWithin(form.maximum, 0, kLargestInt32))
    return OutOfRangeMessage(QStringLiteral("The maximum table bet"), 0, kLargestInt32);
  return std::nullopt;
}

void StoreTableRulesForm(const TableRulesForm& form, TableRules& rules) {
  rules.table_min = Int32FromText(form.minimum);
  rules.table_max = form.noMaximum ? kNoMaximum : Int32FromText(form.maximum);
  rules.odds_allowed = Int32FromText(form.odds);
  rules.odds_over_max = form.oddsOverMax ? 1 : 0;
  // With no position selected, none of the branches runs and the stored rounding is kept.
  if (form.rounding == kRoundDown) {
    rules.round_odds = -1;
  } else if (form.rounding == kRoundLeave) {
    rules.round_odds = 0;
  } else if (form.rounding == kRoundUp) {
    rules.round_odds = Int32FromText(form.roundingAmount);
  }
  rules.vig_percent = Int32FromText(form.vig);
  rules.vig_on_buy = form.vigOnLosingBets ? 1 : 0;
  rules.vig_leeway = Int32FromText(form.leeway);
  rules.vig_in_dollars = form.vigIncrement == kVigNearestDollar ? 1 : 0;
}

// The pointers lead into rules itself, so they must not outlive it.
std::array<int32_t*, kPayoutValues> PayoutFields(TableRules& rules) {
  std::array<int32_t*, kPayoutValues> fields{};
  PlacePayoutFields<kPayoutPairs.size()>(rules, fields.data());
  return fields;
}

PayoutForm FillPayoutForm(const TableRules& rules) {
  PayoutForm form;
  // The cast only serves to share PayoutFields; the fields are read here, not written.
  const auto fields = PayoutFields(const_cast<TableRules&>(rules));
  for (int i = 0; i < kPayoutValues; ++i) form[i] = Number(*fields[i]);
  return form;
}

void StorePayoutForm(const PayoutForm& form, TableRules& rules) {
  const auto fields = PayoutFields(rules);
  for (int i = 0; i < kPayoutValues; ++i) *fields[i] = Int32FromText(form[i]);
}

TableRules DefaultTableRules() {
  TableRules rules{};
  if (CrapsSim* scratch = RVNewCrapsSim(RV_INTERFACE_VERSION)) {
    // The rules are copied out before the scratch simulation is deleted. Without a simulation the
    // result is all zeros.
    rules = RVGetSimSetup(scratch)->tableRules;
    RVDeleteCrapsSim(scratch);
  }
  return rules;
}

}  // namespace rolvane
