#include "flat_bet_form.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace pondrel {

namespace {

// The defaults of a new system, for values that stand outside their lists.
const RVFlatBet kDefaults;

bool InRange(int32_t value, int32_t lowest, int32_t highest) { return value >= lowest && value <= highest; }

// The list position of `value` (lists of lowest..highest in order), or that
// of `fallback` when the value is not in the list.
int PositionOf(int32_t value, int32_t lowest, int32_t highest, int32_t fallback) {
  return static_cast<int>((InRange(value, lowest, highest) ? value : fallback) - lowest);
}

// The value at list position `index`, or `fallback` when nothing valid is selected.
int32_t ValueAt(int index, int32_t lowest, int32_t highest, int32_t fallback) {
  const int64_t value = static_cast<int64_t>(lowest) + index;
  return index >= 0 && value <= highest ? static_cast<int32_t>(value) : fallback;
}

// snprintf rather than std::to_string: the latter's digit table is a unique
// symbol that would keep the module from ever being unloaded.
std::string NumberText(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

const std::vector<int32_t>& OfferedBetTypes() {
  static const std::vector<int32_t> types = [] {
    std::vector<int32_t> offered = {BET_PASS, BET_DONT_PASS};
    for (int32_t type = BET_PLACE; type < BET_TYPE_COUNT; ++type) offered.push_back(type);
    return offered;
  }();
  return types;
}

FlatBetForm FormFromBet(const RVFlatBet& bet) {
  FlatBetForm form;
  const std::vector<int32_t>& types = OfferedBetTypes();
  const auto offered = std::find(types.begin(), types.end(), bet.bet_type);
  form.betTypeIndex = offered != types.end() ? static_cast<int>(offered - types.begin()) : 0;
  form.pointIndex = PositionOf(bet.point, kLowestPoint, kHighestPoint, kDefaults.point);
  form.die1Index = PositionOf(bet.die_1, 1, 6, kDefaults.die_1);
  form.die2Index = PositionOf(bet.die_2, 1, 6, kDefaults.die_2);

  if (bet.bet_odds == RV_ODDS_MAX) {
    form.odds = OddsChoice::Maximum;
    form.oddsAmountText = "0";
  } else if (bet.bet_odds == RV_ODDS_NONE) {
    form.odds = OddsChoice::None;
    form.oddsAmountText = "0";
  } else {
    form.odds = OddsChoice::Amount;
    form.oddsAmountText = NumberText(bet.bet_odds);
  }
  form.betMinimum = bet.bet_amount == -1;
  form.betAmountText = form.betMinimum ? "0" : NumberText(bet.bet_amount);

  form.singleSet = bet.use_single_set;
  form.working = bet.working_on_come_out;
  form.betAlways = bet.bet_always;
  for (int phase = 0; phase < 5; ++phase) {
    for (int side = 0; side < 2; ++side) {
      form.diceSetIndex[phase][side] =
          PositionOf(bet.DiceSetSlot(phase, side == 0), 0, kOrientationCount - 1, kDefaults.DiceSetSlot(phase, side == 0));
    }
  }
  form.srrComeOutIndex = PositionOf(bet.srr_come_out, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM, kDefaults.srr_come_out);
  form.srrPointIndex = PositionOf(bet.srr_point, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM, kDefaults.srr_point);

  form.limitBets = bet.max_bets != RVFlatBet::kNoLimit;
  form.maxBetsText = form.limitBets ? NumberText(bet.max_bets) : std::string();
  return form;
}

void StoreForm(const FlatBetForm& form, RVFlatBet& bet) {
  for (int phase = 0; phase < 5; ++phase) {
    for (int side = 0; side < 2; ++side) {
      bet.DiceSetSlot(phase, side == 0) = ValueAt(form.diceSetIndex[phase][side], 0, kOrientationCount - 1,
                                                  kDefaults.DiceSetSlot(phase, side == 0));
    }
  }
  const std::vector<int32_t>& types = OfferedBetTypes();
  bet.bet_type = form.betTypeIndex >= 0 && form.betTypeIndex < static_cast<int>(types.size())
                     ? types[static_cast<std::size_t>(form.betTypeIndex)]
                     : types.front();
  bet.point = ValueAt(form.pointIndex, kLowestPoint, kHighestPoint, kDefaults.point);
  bet.die_1 = ValueAt(form.die1Index, 1, 6, kDefaults.die_1);
  bet.die_2 = ValueAt(form.die2Index, 1, 6, kDefaults.die_2);

  switch (form.odds) {
    case OddsChoice::None: bet.bet_odds = RV_ODDS_NONE; break;
    case OddsChoice::Maximum: bet.bet_odds = RV_ODDS_MAX; break;
    case OddsChoice::Amount: bet.bet_odds = ReadWholeNumber(form.oddsAmountText); break;
  }
  bet.bet_amount = form.betMinimum ? -1 : ReadWholeNumber(form.betAmountText);

  bet.use_single_set = form.singleSet;
  bet.working_on_come_out = form.working;
  bet.bet_always = form.betAlways;
  bet.srr_come_out = ValueAt(form.srrComeOutIndex, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM, kDefaults.srr_come_out);
  bet.srr_point = ValueAt(form.srrPointIndex, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM, kDefaults.srr_point);
  // A limit box left empty is no limit: a limit of 0 bets would never bet,
  // and a run counted in bets would never end.
  const bool limitTyped = form.maxBetsText.find_first_not_of(" \t") != std::string::npos;
  bet.max_bets = form.limitBets && limitTyped ? ReadWholeNumber(form.maxBetsText) : RVFlatBet::kNoLimit;
}

}  // namespace pondrel
