// The flat betting dialog's copy of a system: list positions, option choices
// and texts, as the controls show them. Filling and storing are plain code so
// they can be checked without a window; every stored value is one the run
// and the settings file take.
#ifndef PONDREL_FLAT_BET_FORM_H
#define PONDREL_FLAT_BET_FORM_H

#include "flat_bet.h"

#include <datafile/typed_numbers.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pondrel {

// The bet types the dialog offers, in list order: pass, don't pass, and place
// to hop. Odds, lay odds, come and don't come are not offered.
const std::vector<int32_t>& OfferedBetTypes();

// Orientations, dice values and points in list order.
inline constexpr int kOrientationCount = 24;
inline constexpr int kLowestPoint = 2;
inline constexpr int kHighestPoint = 12;

enum class OddsChoice { None, Maximum, Amount };

struct FlatBetForm {
  int betTypeIndex = 0;
  int pointIndex = 0;
  int die1Index = 0;
  int die2Index = 0;
  bool betAlways = false;
  bool limitBets = false;
  std::string maxBetsText;
  OddsChoice odds = OddsChoice::Maximum;
  std::string oddsAmountText;
  bool betMinimum = true;
  std::string betAmountText;
  bool working = false;
  bool singleSet = false;
  // By phase (0 single, 1 come-out, 2 4/10, 3 5/9, 4 6/8), left then right.
  std::array<std::array<int, 2>, 5> diceSetIndex{};
  int srrComeOutIndex = 0;
  int srrPointIndex = 0;
};

// What the dialog shows for `bet`. A value outside its list selects the
// list's item for the field's default (for the bet type: the first item).
FlatBetForm FormFromBet(const RVFlatBet& bet);

// Stores the form into `bet`; positions outside their lists store the
// field's default, texts are read as whole numbers.
void StoreForm(const FlatBetForm& form, RVFlatBet& bet);

// The dialog reads its whole numbers as every dialog does.
using rolvane::ReadWholeNumber;

}  // namespace pondrel

#endif
