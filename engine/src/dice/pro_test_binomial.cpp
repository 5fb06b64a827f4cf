#include "dice/pro_test_binomial.h"

#include "dice/normal_table.h"

#include <algorithm>
#include <cmath>

namespace tumblecore {

namespace {

constexpr double kPro1Rate = 4.0 / 9.0;
constexpr double kPro2Rate = 0.25;  // doubles, and sevens, among Pro 1 passes
constexpr double kPro1VarianceFactor = 0.24691358024691357;  // 4/9 x 5/9
constexpr double kPro2VarianceFactor = 0.1875;               // 1/4 x 3/4
constexpr double kOnePercentZ = 2.326324;  // estimates thresholds for long tests
constexpr int64_t kMostThrowsToTry = 5000;

// Normal approximation of the upper tail, with continuity correction.
double NormalUpperTail(int32_t k, int32_t n, double p) {
  const double mean = n * (1.0 - p);
  return 1.0 - NormalTableCdf(-((n - k) + 0.5 - mean) / std::sqrt(n * p * (1.0 - p)));
}

// Estimated threshold for a long test: the search tries e - 1 to e + 1.
int32_t EstimatedThreshold(double estimate) { return static_cast<int32_t>(std::ceil(estimate)); }

// The counts a threshold search bisects: all of 0..n for an exact test; for
// a long test, e - 1 to e + 1 around the normal estimate e.
struct CountWindow {
  int32_t lo;
  int32_t hi;
};

template <typename Estimate>
CountWindow SearchWindow(int32_t n, Estimate estimate) {
  if (n <= kLargestExactTrials) return {0, n};
  const int32_t e = EstimatedThreshold(estimate());
  return {e - 1, e + 1};
}

// Bisection for a score that passes from some count up: the lowest passing count.
template <typename Passes>
int32_t BisectLowestPassing(CountWindow window, Passes passes) {
  int32_t lo = window.lo;
  int32_t hi = window.hi;
  for (;;) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (lo >= hi) return mid;
    if (passes(mid)) {
      if (mid == hi) return mid;
      hi = mid;
    } else {
      if (mid == lo) return mid + 1;
      lo = mid;
    }
  }
}

// Bisection for a score that passes up to some count: the highest passing count.
template <typename Passes>
int32_t BisectHighestPassing(CountWindow window, Passes passes) {
  int32_t lo = window.lo;
  int32_t hi = window.hi;
  for (;;) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (lo >= hi) return mid;
    if (passes(mid)) {
      if (mid == lo) return mid;
      lo = mid;
    } else {
      if (mid == hi) return mid - 1;
      hi = mid;
    }
  }
}

// The searches over the count are bisections that can end on a bound they
// never tested (no count passes at all, or the estimate of a long test sits
// one off). Walk from there toward the passing side so that the answer
// always passes; none left: the "no count passes" answer.
template <typename Passes>
int32_t FirstPassingUpward(int32_t count, int32_t last, int32_t none, Passes passes) {
  for (count = std::max(count, 0); count <= last; ++count) {
    if (passes(count)) return count;
  }
  return none;
}

template <typename Passes>
int32_t FirstPassingDownward(int32_t count, int32_t last, int32_t none, Passes passes) {
  for (count = std::min(count, last); count >= 0; --count) {
    if (passes(count)) return count;
  }
  return none;
}

// How many trials at the same rate first reach a passing score: doubling
// from the start until one passes, then bisection. Trials are Pro 1 throws
// for Pro 1, Pro 1 passes for Pro 2 and 3.
template <typename Passes>
int64_t SearchTrialsToPass(int32_t start, Passes passes) {
  if (start <= 0) return -1;  // doubling from 0 would never end
  int64_t m = start;
  int64_t lo = start;
  int64_t hi = -1;  // none yet
  for (;;) {
    if (passes(m)) {
      hi = m;
    } else {
      lo = m;
    }
    if (hi < 0) {
      m *= 2;
      if (m > kMostThrowsToTry) return -1;
      continue;
    }
    m = lo + (hi - lo) / 2;
    if (m <= lo || m >= hi) return hi;
  }
}

}  // namespace

double Choose(int32_t n, int32_t k) {
  if (2 * static_cast<int64_t>(k) > n) k = n - k;
  if (k < 1) return 1.0;
  double result = 1.0;
  for (int32_t i = 1; i <= k; ++i) {
    const int32_t m = n - i + 1;
    if (m % i == 0) {
      result *= m / i;
    } else {
      result /= i;
      result *= m;
    }
  }
  return result;
}

double BinomialPmf(int32_t n, int32_t k, double p) {
  if (k < 0 || k > n) return 0.0;
  // The powers alone can fall below the range of a double while the product
  // with the coefficient does not; long double keeps them.
  const long double product = static_cast<long double>(Choose(n, k)) *
                              std::pow(static_cast<long double>(p), k) *
                              std::pow(1.0L - static_cast<long double>(p), n - k);
  return static_cast<double>(product);
}

double BinomialCdf(int32_t n, int32_t k, double p) {
  if (n > kLargestExactTrials) return -1.0;
  const int32_t last = std::min(k, n);
  if (last < 0) return 0.0;
  if (p <= 0.0) return 1.0;
  if (p >= 1.0) return last == n ? 1.0 : 0.0;
  // The same terms as BinomialPmf, each from the one before, so that a sum
  // costs n steps rather than n^2 (the threshold searches take many sums).
  const long double q = 1.0L - p;
  const long double ratio = p / q;
  long double term = std::pow(q, n);
  long double sum = term;
  for (int32_t j = 0; j < last; ++j) {
    term *= static_cast<long double>(n - j) / (j + 1) * ratio;
    sum += term;
  }
  return static_cast<double>(sum);
}

double BinomialUpperTail(int32_t k, int32_t n, double p) {
  if (n <= kLargestExactTrials) return BinomialCdf(n, n - k, 1.0 - p);
  return NormalUpperTail(k, n, p);
}

double Pro1Tail(int32_t passes, int32_t throws) { return BinomialUpperTail(passes, throws, kPro1Rate); }

double Pro2Tail(int32_t doubles, int32_t pro1Passes) {
  return BinomialUpperTail(doubles, pro1Passes, kPro2Rate);
}

double Pro3Tail(int32_t sevens, int32_t pro1Passes) {
  const int32_t n = pro1Passes;
  if (n <= kLargestExactTrials) return BinomialCdf(n, sevens, kPro2Rate);
  return 1.0 - NormalTableCdf(-(sevens + 0.5 - n / 4.0) / (std::sqrt(kPro2VarianceFactor / n) * n));
}

bool Pro1Qualifies(int32_t passes, int32_t throws) { return Pro1Tail(passes, throws) <= kPassingScore; }
bool Pro2Qualifies(int32_t doubles, int32_t pro1Passes) {
  return Pro2Tail(doubles, pro1Passes) <= kPassingScore;
}
bool Pro3Qualifies(int32_t sevens, int32_t pro1Passes) {
  return Pro3Tail(sevens, pro1Passes) <= kPassingScore;
}

int32_t FindMinPro1Passes(int32_t throws) {
  const int32_t n = std::max(throws, 0);
  const CountWindow window = SearchWindow(
      n, [n] { return n * (kPro1Rate + kOnePercentZ * std::sqrt(kPro1VarianceFactor / n)); });
  const auto passes = [n](int32_t count) { return Pro1Tail(count, n) < kPassingScore; };
  return FirstPassingUpward(BisectLowestPassing(window, passes), n, n + 1, passes);
}

int32_t FindMinPro2Passes(int32_t pro1Passes) {
  const int32_t n = std::max(pro1Passes, 0);
  const CountWindow window = SearchWindow(
      n, [n] { return n * (kPro2Rate + kOnePercentZ * std::sqrt(kPro2VarianceFactor / n)); });
  const auto passes = [n](int32_t count) { return Pro2Tail(count, n) < kPassingScore; };
  return FirstPassingUpward(BisectLowestPassing(window, passes), n, n + 1, passes);
}

int32_t FindMaxPro3Failures(int32_t pro1Passes) {
  const int32_t n = std::max(pro1Passes, 0);
  const CountWindow window =
      SearchWindow(n, [n] { return n / 4.0 - kOnePercentZ * std::sqrt(kPro2VarianceFactor / n) * n; });
  const auto passes = [n](int32_t count) { return Pro3Tail(count, n) <= kPassingScore; };
  const int32_t found = BisectHighestPassing(window, passes);
  // A long test's answer is the search among the three counts around the
  // estimate as it stands, the count the published thresholds give; the
  // walk is for the exact tests, whose search can end on an untested bound.
  if (n > kLargestExactTrials) return found;
  return FirstPassingDownward(found, n, -1, passes);
}

int32_t FindRollsToPassPro1(int32_t passes, int32_t throws) {
  if (throws <= 0) return -1;  // no rate to keep
  if (passes < static_cast<int32_t>(throws * kPro1Rate)) return -1;
  const int64_t found = SearchTrialsToPass(throws, [&](int64_t m) {
    const double passesAtRate = std::ceil(static_cast<double>(m) * passes / throws);
    return Pro1Qualifies(static_cast<int32_t>(passesAtRate), static_cast<int32_t>(m));
  });
  return static_cast<int32_t>(found);
}

namespace {

// Pro 1 passes found for Pro 2 and 3 are turned into throws at the shooter's
// Pro 1 rate.
int32_t ThrowsForPro1Passes(int64_t pro1PassesNeeded, int32_t pro1Passes, int32_t throws) {
  if (pro1PassesNeeded < 0) return -1;
  return static_cast<int32_t>(std::ceil(static_cast<double>(pro1PassesNeeded) * throws / pro1Passes));
}

}  // namespace

int32_t FindRollsToPassPro2(int32_t doubles, int32_t pro1Passes, int32_t throws) {
  if (pro1Passes <= 0) return -1;  // no rate to keep
  if (doubles < static_cast<int32_t>(pro1Passes * kPro2Rate)) return -1;
  const int64_t found = SearchTrialsToPass(pro1Passes, [&](int64_t m) {
    const double doublesAtRate = std::ceil(static_cast<double>(m) * doubles / pro1Passes);
    return Pro2Qualifies(static_cast<int32_t>(doublesAtRate), static_cast<int32_t>(m));
  });
  return ThrowsForPro1Passes(found, pro1Passes, throws);
}

int32_t FindRollsToPassPro3(int32_t sevens, int32_t pro1Passes, int32_t throws) {
  if (pro1Passes <= 0) return -1;  // no rate to keep
  if (sevens > static_cast<int32_t>(pro1Passes * kPro2Rate)) return -1;
  const int64_t found = SearchTrialsToPass(pro1Passes, [&](int64_t m) {
    const double sevensAtRate = std::floor(static_cast<double>(m) * sevens / pro1Passes);
    return Pro3Qualifies(static_cast<int32_t>(sevensAtRate), static_cast<int32_t>(m));
  });
  return ThrowsForPro1Passes(found, pro1Passes, throws);
}

}  // namespace tumblecore
