/*
 * Scores a dice set by weighting a payoff per total with the set's probabilities, then divides by
 * the smallest nonzero payoff so that the result is in betting units. The exported functions check
 * their pointers before any of this.
 */
#include "dice/dice_set_return.h"

#include "dice/outcome_weights.h"
#include "dice/pro_test.h"

#include <cstdlib>

namespace tumblecore {

// Payoffs of -5, 0 and 10 give 5. Widened before llabs, since the size of INT32_MIN does not fit
// 32 bits.
double PayoffUnit(const int32_t payoff[kSumCount]) {
  double unit = 0.0;
  for (int32_t total = 0; total < kSumCount; ++total) {
    const double size = std::llabs(static_cast<long long>(payoff[total]));
    if (size != 0.0 && (unit == 0.0 || size < unit)) unit = size;
  }
  return unit == 0.0 ? 1.0 : unit;
}

// Payoffs of 10 at probability 1/6 and -10 at 1/12 sum to 0.833; divided by the deciding 0.25,
// that is 3.33.
double ExpectedDiceSetReturn(const DiceSet& diceSet, const int32_t payoff[kSumCount], const ProTestRecord& record) {
  double outcomeProbs[kOutcomeCount];
  double sumProbs[kSumCount];
  if (!DiceProbabilities(record, diceSet, outcomeProbs, sumProbs)) return kFailedDiceSetReturn;
  double expectation = 0.0;
  double decidingProbability = 0.0;
  for (int32_t total = 0; total < kSumCount; ++total) {
    if (payoff[total] == 0) continue;
    expectation += payoff[total] * sumProbs[total];
    decidingProbability += sumProbs[total];
  }
  // With nothing to decide the throw, dividing would be 0 / 0.
  return decidingProbability == 0.0 ? expectation : expectation / decidingProbability;
}

extern "C" {

TUMBLECORE_API int32_t RVGetDiceProbs(ProTestRecord* record, const DiceSet* diceSet,
                                      double outcomeProbs[36], double sumProbs[11]) {
  if (!record || !diceSet || !outcomeProbs || !sumProbs) return 0;
  SetProTest(*record);
  return DiceProbabilities(*record, *diceSet, outcomeProbs, sumProbs) ? 1 : 0;
}

TUMBLECORE_API double* RVGetDiceSetReturn(ProTestRecord* record, const int32_t payoff[11],
                                          const DiceSet* diceSet, double* outReturn) {
  if (!outReturn) return nullptr;
  if (!record || !payoff || !diceSet) {
    *outReturn = kFailedDiceSetReturn;
    return outReturn;
  }
  *outReturn = ExpectedDiceSetReturn(*diceSet, payoff, *record) / PayoffUnit(payoff);
  return outReturn;
}

}  // extern "C"

}  // namespace tumblecore
