// The dice model of a Pro Test shooter: a weight for each of the 36
// outcomes of a dice set, from the shooter's Pro Test values.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

inline constexpr int32_t kOutcomeCount = 36;
inline constexpr int32_t kSumCount = 11;  // totals 2 to 12

// Index of an outcome, first (left) die major; faces 1 to 6.
constexpr int32_t OutcomeIndex(int32_t firstDie, int32_t secondDie) {
  return (firstDie - 1) * 6 + (secondDie - 1);
}

// False when the record's values would give an outcome a negative (or not a
// finite) weight, as confidence adjustments can: such a record must not
// drive the dice.
bool HasUsableOutcomeWeights(const ProTestRecord& record);

// Fills the 36 weights of a valid dice set and their total; returns the
// total. A record without usable weights gets all weights 0 and total 0.
double BuildOutcomeWeights(const ProTestRecord& record, const DiceSet& diceSet, OutcomeWeightTable& table);

// Outcome probabilities and the probabilities of the totals 2 to 12; false
// for an invalid dice set, a total weight of 0 or probabilities that do not
// add up to 1.000.
bool DiceProbabilities(const ProTestRecord& record, const DiceSet& diceSet,
                       double outcomeProbs[kOutcomeCount], double sumProbs[kSumCount]);

}  // namespace tumblecore
