#include "dice/pro_test.h"

#include "dice/normal_table.h"
#include "dice/outcome_weights.h"
#include "dice/pro_test_binomial.h"

#include <algorithm>
#include <cmath>

namespace tumblecore {

namespace {

constexpr double kPro1Rate = 4.0 / 9.0;
constexpr double kPro2Rate = 0.25;
constexpr int32_t kMinimumThrows = 50;

// Count lowered (or, for failures, raised) by z standard errors of its rate
// over the given number of trials. Counts above the trials would make the
// variance negative; they get none.
double AdjustedCount(int32_t count, int32_t trials, double z, double direction) {
  const double rate = static_cast<double>(count) / trials;
  const double variance = std::max(0.0, rate * (1.0 - rate));
  return count + direction * z * std::sqrt(variance / trials) * trials;
}

// A pass count lowered for confidence, held against what a random shooter
// reaches: below that the test shows nothing and is not used; short of the
// next whole count it stays fractional; else it is rounded down.
void SetAdjustedPassValue(ProTestRecord& r, double adjusted, double random, double& value,
                          int32_t& effectiveUse) {
  if (adjusted < random) {
    value = random;
    effectiveUse = 0;
  } else if (adjusted < std::ceil(random)) {
    value = adjusted;
    r.wholeValues = 0;
  } else {
    value = std::floor(adjusted);
  }
}

void SetPro1Value(ProTestRecord& r, double z) {
  const int32_t n = r.shooter_k_num_rolls;
  if (!r.shooter_use_k1) {
    r.wholeValues = 0;
    r.pro1Value = n * kPro1Rate;
    return;
  }
  // Without throws there is no rate to adjust; the count stands.
  if (r.shooter_k_conf == 0 || n <= 0) return;
  SetAdjustedPassValue(r, AdjustedCount(r.shooter_k1_pass, n, z, -1.0), n * kPro1Rate, r.pro1Value,
                       r.effUsePro1);
}

// Without Pro 1 passes the doubles and sevens rates are unknown: the test
// counts as not beating a random shooter.
void SetUnknownRateValue(ProTestRecord& r, double& value, int32_t& effectiveUse) {
  value = r.pro1Value * kPro2Rate;
  effectiveUse = 0;
}

void SetPro2Value(ProTestRecord& r, double z) {
  const int32_t k1 = r.shooter_k1_pass;
  if (k1 <= 0) return SetUnknownRateValue(r, r.pro2Value, r.effUsePro2);
  if (r.shooter_k_conf != 0) {
    SetAdjustedPassValue(r, AdjustedCount(r.shooter_k2_pass, k1, z, -1.0), r.pro1Value * kPro2Rate,
                         r.pro2Value, r.effUsePro2);
  }
  if (!r.shooter_use_k1) r.pro2Value = r.pro1Value * r.pro2Value / k1;
}

void SetPro3Value(ProTestRecord& r, double z) {
  const int32_t k1 = r.shooter_k1_pass;
  if (k1 <= 0) return SetUnknownRateValue(r, r.pro3Value, r.effUsePro3);
  if (r.shooter_k_conf != 0) {
    const double adjusted = AdjustedCount(r.shooter_k3_fail, k1, z, +1.0);
    const double random = r.pro1Value * kPro2Rate;
    if (adjusted > random) {
      r.pro3Value = random;
      r.effUsePro3 = 0;
    } else if (adjusted > std::floor(random)) {
      r.pro3Value = adjusted;
      r.wholeValues = 0;
    } else {
      r.pro3Value = std::ceil(adjusted);
    }
  }
  if (!r.shooter_use_k1) r.pro3Value = r.pro3Value * r.pro1Value / k1;
}

}  // namespace

bool SetProTest(ProTestRecord& r) {
  const int32_t n = r.shooter_k_num_rolls;
  const int32_t k1 = r.shooter_k1_pass;
  const int32_t k2 = r.shooter_k2_pass;
  const int32_t k3 = r.shooter_k3_fail;
  const double z = ConfidenceQuantile(r.shooter_k_conf);

  r.pro1Value = k1;
  r.pro2Value = k2;
  r.pro3Value = k3;
  r.effUsePro1 = r.shooter_use_k1;
  r.effUsePro2 = r.shooter_use_k2;
  r.effUsePro3 = r.shooter_use_k3;
  r.wholeValues = 1;

  SetPro1Value(r, z);
  if (r.shooter_use_k2) SetPro2Value(r, z);
  if (r.shooter_use_k3) SetPro3Value(r, z);

  // Scores and thresholds come from the raw counts of each test asked for.
  bool passed = true;
  r.pro1Score = r.pro2Score = r.pro3Score = -1.0;
  r.minPro1Passes = r.minPro2Passes = r.maxPro3Failures = -1;
  r.rollsToPassPro1 = r.rollsToPassPro2 = r.rollsToPassPro3 = -1;
  if (r.shooter_use_k1) {
    r.pro1Score = Pro1Tail(k1, n);
    r.minPro1Passes = FindMinPro1Passes(n);
    r.rollsToPassPro1 = FindRollsToPassPro1(k1, n);
    if (k1 < r.minPro1Passes) passed = false;
  }
  if (r.shooter_use_k2) {
    r.pro2Score = Pro2Tail(k2, k1);
    r.minPro2Passes = FindMinPro2Passes(k1);
    r.rollsToPassPro2 = FindRollsToPassPro2(k2, k1, n);
    if (k2 < r.minPro2Passes) passed = false;
  }
  if (r.shooter_use_k3) {
    r.pro3Score = Pro3Tail(k3, k1);
    r.maxPro3Failures = FindMaxPro3Failures(k1);
    r.rollsToPassPro3 = FindRollsToPassPro3(k3, k1, n);
    if (k3 > r.maxPro3Failures) passed = false;
  }

  r.randomPro1 = n * kPro1Rate;
  r.randomPro2 = k1 * kPro2Rate;
  r.randomPro3 = k1 * kPro2Rate;

  return passed && n >= kMinimumThrows && HasUsableOutcomeWeights(r);
}

extern "C" TUMBLECORE_API int32_t RVSetProTest(ProTestRecord* record) {
  if (!record) return 0;
  return SetProTest(*record) ? 1 : 0;
}

}  // namespace tumblecore
