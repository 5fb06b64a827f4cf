#include "dice/normal_table.h"
#include "dice/pro_test_binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tumblecore {

namespace {

// Reference tails for n trials at rate p, from log-gamma in long double
// (no underflow, about 18 significant digits): upper[k] = P(X >= k),
// lower[k] = P(X <= k).
struct ReferenceTails {
  std::vector<long double> upper;
  std::vector<long double> lower;
};

ReferenceTails MakeReferenceTails(int n, long double p) {
  std::vector<long double> pmf(static_cast<size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    pmf[k] = std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                      k * std::log(p) + (n - k) * std::log1p(-p));
  }
  ReferenceTails tails{std::vector<long double>(n + 2, 0.0L), std::vector<long double>(n + 1, 0.0L)};
  for (int k = n; k >= 0; --k) tails.upper[k] = tails.upper[k + 1] + pmf[k];
  long double sum = 0.0L;
  for (int k = 0; k <= n; ++k) tails.lower[k] = sum += pmf[k];
  return tails;
}

// Smallest count whose upper tail is below 1%, n + 1 when none.
int ReferenceMinPasses(const ReferenceTails& tails, int n) {
  for (int k = 0; k <= n; ++k) {
    if (tails.upper[k] < 0.01L) return k;
  }
  return n + 1;
}

// Largest count whose lower tail is at most 1%, -1 when none.
int ReferenceMaxFailures(const ReferenceTails& tails, int n) {
  int found = -1;
  for (int k = 0; k <= n; ++k) {
    if (tails.lower[k] <= 0.01L) found = k;
  }
  return found;
}

void ExpectProbability(double actual, long double reference) {
  // Relative agreement; values too small for a double only need to be tiny.
  EXPECT_NEAR(actual, static_cast<double>(reference), 1e-9 * static_cast<double>(reference) + 1e-300);
}

TEST(ProTestBinomial, ThresholdsAreExactBinomialQuantilesUpTo1000) {
  for (int n = 0; n <= 1000; ++n) {
    SCOPED_TRACE(n);
    const ReferenceTails pro1 = MakeReferenceTails(n, 4.0L / 9.0L);
    const ReferenceTails quarter = MakeReferenceTails(n, 0.25L);
    ASSERT_EQ(FindMinPro1Passes(n), ReferenceMinPasses(pro1, n));
    ASSERT_EQ(FindMinPro2Passes(n), ReferenceMinPasses(quarter, n));
    ASSERT_EQ(FindMaxPro3Failures(n), ReferenceMaxFailures(quarter, n));
  }
}

TEST(ProTestBinomial, ScoresAreExactBinomialTailsUpTo1000) {
  const int everyCount[] = {1, 7, 50, 100, 333, 1000};
  for (int n : everyCount) {
    SCOPED_TRACE(n);
    const ReferenceTails pro1 = MakeReferenceTails(n, 4.0L / 9.0L);
    const ReferenceTails quarter = MakeReferenceTails(n, 0.25L);
    for (int k = 0; k <= n; ++k) {
      ExpectProbability(Pro1Tail(k, n), pro1.upper[k]);
      ExpectProbability(Pro2Tail(k, n), quarter.upper[k]);
      ExpectProbability(Pro3Tail(k, n), quarter.lower[k]);
    }
  }
  // Around the thresholds for every n.
  for (int n = 1; n <= 1000; n += 1) {
    SCOPED_TRACE(n);
    const ReferenceTails pro1 = MakeReferenceTails(n, 4.0L / 9.0L);
    const ReferenceTails quarter = MakeReferenceTails(n, 0.25L);
    const int pro1Threshold = ReferenceMinPasses(pro1, n);
    const int pro2Threshold = ReferenceMinPasses(quarter, n);
    const int pro3Threshold = ReferenceMaxFailures(quarter, n);
    for (int k : {pro1Threshold - 1, pro1Threshold}) {
      if (k >= 0 && k <= n) ExpectProbability(Pro1Tail(k, n), pro1.upper[k]);
    }
    for (int k : {pro2Threshold - 1, pro2Threshold}) {
      if (k >= 0 && k <= n) ExpectProbability(Pro2Tail(k, n), quarter.upper[k]);
    }
    for (int k : {pro3Threshold, pro3Threshold + 1}) {
      if (k >= 0 && k <= n) ExpectProbability(Pro3Tail(k, n), quarter.lower[k]);
    }
  }
}

TEST(ProTestBinomial, ChooseStaysFiniteAndExact) {
  EXPECT_TRUE(std::isfinite(Choose(1000, 500)));
  EXPECT_NEAR(Choose(1000, 500), std::exp(std::lgamma(1001.0L) - 2 * std::lgamma(501.0L)), 1e-10 * Choose(1000, 500));
  EXPECT_EQ(Choose(10, 3), 120.0);
  EXPECT_EQ(Choose(52, 5), 2598960.0);
  EXPECT_EQ(Choose(7, 0), 1.0);
  EXPECT_EQ(Choose(7, 7), 1.0);
  EXPECT_DOUBLE_EQ(BinomialPmf(10, 3, 0.5), 120.0 / 1024.0);
  EXPECT_EQ(BinomialPmf(10, 11, 0.5), 0.0);
  EXPECT_EQ(BinomialPmf(10, -1, 0.5), 0.0);
  // Powers far below the range of a double, product inside it.
  const double far = BinomialPmf(1000, 700, 0.25);
  EXPECT_GT(far, 0.0);
  EXPECT_NEAR(std::log(far),
              static_cast<double>(std::lgamma(1001.0L) - std::lgamma(701.0L) - std::lgamma(301.0L) +
                                  700 * std::log(0.25L) + 300 * std::log(0.75L)),
              1e-9);
  EXPECT_EQ(BinomialCdf(1001, 3, 0.5), -1.0);
  EXPECT_EQ(BinomialCdf(10, -1, 0.5), 0.0);
}

// Above 1000 trials: the normal approximation with continuity correction
// read from the normal table, and thresholds searched among the three counts
// around the estimate.
double NormalUpper(int k, int n, double p) {
  return 1.0 - NormalTableCdf((k - 0.5 - n * p) / std::sqrt(n * p * (1 - p)));
}
double NormalLower(int k, int n, double p) {
  return 1.0 - NormalTableCdf(-(k + 0.5 - n * p) / std::sqrt(n * p * (1 - p)));
}

TEST(ProTestBinomial, LongTestsUseTheNormalApproximation) {
  const int counts[] = {1001, 1234, 2000, 4999, 10007, 250000};
  for (int n : counts) {
    SCOPED_TRACE(n);
    for (int k : {n / 3, (4 * n) / 9, n / 2, n / 4, n / 5}) {
      EXPECT_NEAR(Pro1Tail(k, n), NormalUpper(k, n, 4.0 / 9.0), 1e-12);
      EXPECT_NEAR(Pro2Tail(k, n), NormalUpper(k, n, 0.25), 1e-12);
      EXPECT_NEAR(Pro3Tail(k, n), NormalLower(k, n, 0.25), 1e-12);
    }

    const int e1 = static_cast<int>(std::ceil(n * (4.0 / 9.0 + 2.326324 * std::sqrt(0.24691358024691357 / n))));
    const int min1 = FindMinPro1Passes(n);
    EXPECT_GE(min1, e1 - 1);
    EXPECT_LE(min1, e1 + 1);
    EXPECT_LT(Pro1Tail(min1, n), 0.01);
    EXPECT_GE(Pro1Tail(min1 - 1, n), 0.01);

    const int e2 = static_cast<int>(std::ceil(n * (0.25 + 2.326324 * std::sqrt(0.1875 / n))));
    const int min2 = FindMinPro2Passes(n);
    EXPECT_GE(min2, e2 - 1);
    EXPECT_LE(min2, e2 + 1);
    EXPECT_LT(Pro2Tail(min2, n), 0.01);
    EXPECT_GE(Pro2Tail(min2 - 1, n), 0.01);

    // The three-count search answers e when it passes, else e - 1.
    const int e3 = static_cast<int>(std::ceil(n / 4.0 - 2.326324 * std::sqrt(0.1875 / n) * n));
    EXPECT_EQ(FindMaxPro3Failures(n), Pro3Tail(e3, n) <= 0.01 ? e3 : e3 - 1);
  }
}

// The three-count search for the most Pro 3 failures stops on the lowest
// count without testing it when the middle one fails; that count is the
// published threshold of a long test and stands as it is.
TEST(ProTestBinomial, LongTestMaxFailuresIsThePublishedThreeCountAnswer) {
  EXPECT_EQ(FindMaxPro3Failures(1001), 218);
  int untestedLowEnds = 0;
  for (int n = 1001; n <= 3000; ++n) {
    const int e = static_cast<int>(std::ceil(n / 4.0 - 2.326324 * std::sqrt(0.1875 / n) * n));
    if (Pro3Tail(e, n) > 0.01) {
      ASSERT_EQ(FindMaxPro3Failures(n), e - 1) << n;
      if (Pro3Tail(e - 1, n) > 0.01) ++untestedLowEnds;
    }
  }
  EXPECT_GT(untestedLowEnds, 0) << "the search answers counts it never tested";
}

TEST(ProTestBinomial, DegenerateSearchesReportNoPass) {
  // Too few trials for any count to reach a 1% score.
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(FindMinPro1Passes(n), n + 1) << n;
  EXPECT_EQ(FindMinPro1Passes(6), 6);  // (4/9)^6 < 1%
  for (int n = 0; n <= 3; ++n) EXPECT_EQ(FindMinPro2Passes(n), n + 1) << n;
  for (int n = 0; n <= 16; ++n) EXPECT_EQ(FindMaxPro3Failures(n), -1) << n;  // (3/4)^16 > 1%
  EXPECT_EQ(FindMaxPro3Failures(17), 0);
  EXPECT_EQ(FindMinPro1Passes(-3), 1);
}

struct RollsCase {
  int passes;
  int throws;
  int expected;  // -1: not reachable
};

TEST(ProTestBinomial, ThrowsToPassPro1) {
  const RollsCase cases[] = {
      {0, 0, -1},     // no throws: nothing to scale (used to loop for ever)
      {5, 0, -1},
      {44, 100, -1},  // at or below the random rate
      {46, 100, -1},  // its 1% score lies beyond 5000 throws
      {100, 100, 100},
  };
  for (const RollsCase& c : cases) {
    EXPECT_EQ(FindRollsToPassPro1(c.passes, c.throws), c.expected) << c.passes << "/" << c.throws;
  }
  // A better-than-random rate that does not pass yet: the answer passes.
  const int needed = FindRollsToPassPro1(27, 50);
  ASSERT_GT(needed, 50);
  EXPECT_TRUE(Pro1Qualifies(static_cast<int>(std::ceil(needed * 27.0 / 50)), needed));
  EXPECT_FALSE(Pro1Qualifies(27, 50));
}

TEST(ProTestBinomial, ThrowsToPassPro2AndPro3) {
  // No Pro 1 passes: no rate (used to divide by zero and loop for ever).
  EXPECT_EQ(FindRollsToPassPro2(0, 0, 100), -1);
  EXPECT_EQ(FindRollsToPassPro3(0, 0, 100), -1);
  EXPECT_EQ(FindRollsToPassPro2(5, 40, 100), -1);  // below a quarter
  EXPECT_EQ(FindRollsToPassPro3(11, 40, 100), -1); // above a quarter

  // 20 doubles of 40 Pro 1 passes in 100 throws.
  const int pro2 = FindRollsToPassPro2(20, 40, 100);
  ASSERT_GT(pro2, 0);
  const int pro1Needed = static_cast<int>(std::floor(pro2 * 40.0 / 100));
  EXPECT_GE(pro1Needed, 40);

  const int pro3 = FindRollsToPassPro3(2, 40, 100);
  ASSERT_GT(pro3, 0);
  EXPECT_EQ(FindRollsToPassPro3(0, 40, 100), 100);  // (3/4)^40 < 1% already
}

TEST(NormalTable, RowsAndLookUp) {
  EXPECT_NEAR(NormalQuantile(0.9), 1.2815515655446004, 1e-12);
  EXPECT_NEAR(NormalQuantile(0.95), 1.6448536269514722, 1e-12);
  EXPECT_NEAR(NormalQuantile(0.99), 2.3263478740408408, 1e-12);
  EXPECT_EQ(NormalTableCdf(0.0), 0.5);                       // exact hit on the 0.5 row
  EXPECT_EQ(NormalTableCdf(NormalQuantile(0.99)), 0.99);     // exact hit
  EXPECT_DOUBLE_EQ(NormalTableCdf(1.0), (0.84 + 0.85) / 2);        // between two rows
  EXPECT_DOUBLE_EQ(NormalTableCdf(1.5), (0.9331 + 0.9332) / 2);
  EXPECT_EQ(NormalTableCdf(-2.4), 0.005);
  EXPECT_EQ(NormalTableCdf(4.3), 0.999995);
  // The confidence quantiles agree with the stored values of the table.
  EXPECT_NEAR(ConfidenceQuantile(70), 0.524401003, 1e-5);
  EXPECT_NEAR(ConfidenceQuantile(90), 1.281550794, 1e-5);
  EXPECT_NEAR(ConfidenceQuantile(95), 1.644853, 1e-5);
  EXPECT_NEAR(ConfidenceQuantile(99), 2.326341928, 1e-5);
  EXPECT_EQ(ConfidenceQuantile(0), 0.0);
  // Levels the table lacks are held to its ends.
  EXPECT_EQ(ConfidenceQuantile(50), ConfidenceQuantile(70));
  EXPECT_EQ(ConfidenceQuantile(100), ConfidenceQuantile(99));
  EXPECT_EQ(ConfidenceQuantile(-5), ConfidenceQuantile(70));
}

}  // namespace

}  // namespace tumblecore
