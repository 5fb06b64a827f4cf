/*
 * Turns a shooter's test values into a weight for each of the 36 cells of a dice set, and those
 * into probabilities. Cells are classed by how the face rings of the two dice line up. With no
 * test in effect all cells weigh the same; unusable values give zero weights, which
 * DiceProbabilities reports as failure. Weights are relative and mean something only against their
 * total.
 */
#include "dice/outcome_weights.h"

#include "dice/dice_set_names.h"
#include "dice/die_orientation.h"

#include <array>
#include <cmath>

namespace tumblecore {

namespace {

constexpr int32_t kUsePro1 = 1;
constexpr int32_t kUsePro2 = 2;
constexpr int32_t kUsePro3 = 4;

// One weight per cell class. Each row spreads the test's throws evenly over
// the cells of a class, scaled so that every weight is a whole number when
// the values are.
struct ClassWeights {
  // The 20 cells where at least one die shows a face outside its ring.
  double offAxis;
  // Ring cells left over: 16, less 4 for each of Pro 2 and Pro 3 in effect.
  double otherRing;
  double pair;
  double seven;
};

int32_t EffectiveMask(const ProTestRecord& record) {
  return (record.effUsePro1 ? kUsePro1 : 0) | (record.effUsePro2 ? kUsePro2 : 0) |
         (record.effUsePro3 ? kUsePro3 : 0);
}

ClassWeights WeightsOfClasses(const ProTestRecord& record) {
  const double n = record.shooter_k_num_rolls;
  const double a = record.pro1Value;
  const double b = record.pro2Value;
  const double c = record.pro3Value;
  const bool pro2 = record.effUsePro2 != 0;
  const bool pro3 = record.effUsePro3 != 0;
  // Each factor is 640 divided by the cells of its class (20, 8, 4, 4), so the total is 640n. For
  // n = 100, a = 60, b = 20, c = 5 the weights are 1280, 2800, 3200 and 800, in total 64000.
  if (pro2 && pro3) return {(n - a) * 32, (a - b - c) * 80, b * 160, c * 160};
  if (pro2) return {(n - a) * 48, (a - b) * 80, b * 240, (a - b) * 80};
  if (pro3) return {(n - a) * 48, (a - c) * 80, (a - c) * 80, c * 240};
  // With n = 90 and a = 40 both products are 3200, the even spread of fair dice.
  return {(n - a) * 64, a * 80, a * 80, a * 80};
}

bool UsableWeight(double weight) { return std::isfinite(weight) && weight >= 0.0; }

}  // namespace

bool HasUsableOutcomeWeights(const ProTestRecord& record) {
  if (EffectiveMask(record) == 0) return true;
  const ClassWeights weights = WeightsOfClasses(record);
  // A pair or seven weight not in effect equals otherRing, so this test covers it.
  return UsableWeight(weights.offAxis) && UsableWeight(weights.otherRing) &&
         (!record.effUsePro2 || UsableWeight(weights.pair)) &&
         (!record.effUsePro3 || UsableWeight(weights.seven));
}

double BuildOutcomeWeights(const ProTestRecord& record, const DiceSet& diceSet, OutcomeWeightTable& table) {
  if (EffectiveMask(record) == 0) {
    for (double& weight : table.weight) weight = 1.0;
  } else if (!HasUsableOutcomeWeights(record)) {
    for (double& weight : table.weight) weight = 0.0;
  } else {
    const ClassWeights weights = WeightsOfClasses(record);
    const std::array<int32_t, 4>& leftRing = OrientationRing(diceSet.left);
    const std::array<int32_t, 4>& rightRing = OrientationRing(diceSet.right);
    // Broad classes go first, because the later writes overwrite their cells.
    for (double& weight : table.weight) weight = weights.offAxis;
    for (int32_t left : leftRing) {
      for (int32_t right : rightRing) table.weight[OutcomeIndex(left, right)] = weights.otherRing;
    }
    // Both dice turned alike: a pair cell; half a turn apart: a seven cell.
    for (int32_t i = 0; i < 4; ++i) {
      if (record.effUsePro2) table.weight[OutcomeIndex(leftRing[i], rightRing[i])] = weights.pair;
      if (record.effUsePro3) table.weight[OutcomeIndex(leftRing[i], rightRing[(i + 2) % 4])] = weights.seven;
    }
  }
  double total = 0.0;
  for (double weight : table.weight) total += weight;
  table.total = total;
  return total;
}

bool DiceProbabilities(const ProTestRecord& record, const DiceSet& diceSet,
                       double outcomeProbs[kOutcomeCount], double sumProbs[kSumCount]) {
  if (!IsValidDiceSet(diceSet)) return false;
  OutcomeWeightTable table;
  const double total = BuildOutcomeWeights(record, diceSet, table);
  // Must come before the division; the output arrays are still untouched here.
  if (total == 0.0) return false;
  for (int32_t sum = 0; sum < kSumCount; ++sum) sumProbs[sum] = 0.0;
  double probabilitySum = 0.0;
  for (int32_t cell = 0; cell < kOutcomeCount; ++cell) {
    outcomeProbs[cell] = table.weight[cell] / total;
    probabilitySum += outcomeProbs[cell];
    // Undoes OutcomeIndex: cell 8 is faces 2 and 3, total 5, stored at index 3.
    const int32_t diceTotal = cell / 6 + 1 + cell % 6 + 1;
    sumProbs[diceTotal - 2] += outcomeProbs[cell];
  }
  // Both arrays are already filled when this check fails.
  return std::floor(probabilitySum * 1000.0 + 0.5) == 1000.0;
}

}  // namespace tumblecore
