#include "rorcalc/ror_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace rolvane {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.1415926535;

// A summed term at or below this no longer moves PReach.
constexpr double kSeriesTermFloor = 1e-12;
constexpr double kMaxSeriesTerms = 99999;
// The terms a converging series needs, times the square root of its
// exponent's scale (rounds S^2 / G^2): sqrt(2 ln(1e12)) / pi.
constexpr double kSeriesTermsPerRoot = 2.4;
// Terms larger than this cancel against each other beyond what a double
// keeps: the sum would be noise.
constexpr double kLargestAccurateTerm = 1e8;

constexpr int kMaxImagePairs = 1000;

constexpr int kMaxSearchSteps = 400;
constexpr int kMaxDoublings = 62;

double NormalDensity(double x) { return 0.398942280401433 * std::exp(-x * x / 2); }

// sinh(x) / sinh(y) without overflowing for large arguments, times exp(c):
// the closed form C x A of reaching the goal over unlimited rounds.
double ScaledSinhRatio(double c, double x, double y) {
  const double sign = (x < 0) == (y < 0) ? 1.0 : -1.0;
  const double ax = std::abs(x);
  const double ay = std::abs(y);
  return sign * std::exp(c + ax - ay) * (std::expm1(-2 * ax) / std::expm1(-2 * ay));
}

// The trip ruin term exp(-2 E B / S^2) x NormalCdf(z), kept finite when the
// exponential alone would overflow (negative earnings, large banks).
double ScaledNormalCdf(double exponent, double z) {
  if (exponent < 700) return std::exp(exponent) * NormalCdf(z);
  if (z < -7) return std::exp(exponent + std::log(0.398942280401433) - z * z / 2 - 0.5 * std::log1p(z * z));
  return std::exp(exponent + std::log(NormalCdf(z)));
}

// log NormalCdf(x), exact (erfc) and accurate far into the lower tail, where
// the distribution itself underflows.
double LogNormalCdf(double x) {
  if (x > -30) return std::log(0.5 * std::erfc(-x / std::sqrt(2.0)));
  const double x2 = x * x;
  return -x2 / 2 - std::log(-x) - 0.5 * std::log(2 * std::numbers::pi) + std::log1p(-1 / x2 + 3 / (x2 * x2));
}

// PReach within rounds summed over the mirror images of the start in the two
// barriers: each image adds the first-passage probability of a drifting walk
// to its level. The images converge fastest exactly where the eigenfunction
// series cannot be summed accurately (few rounds for the distance to the
// goal), and every term is formed from logarithms, so nothing overflows.
double ReachByImages(double mu, double s2, double goal, double bank, double rounds) {
  const double d = goal - bank;
  const double spread = std::sqrt(s2 * rounds);
  const double drift = mu * rounds;
  const auto image = [&](double z) {
    const double sign = z > 0 ? 1.0 : -1.0;
    const double near = std::exp(mu * (d - z) / s2 + LogNormalCdf((sign * drift - std::abs(z)) / spread));
    const double far = std::exp(mu * (d + z) / s2 + LogNormalCdf((-std::abs(z) - sign * drift) / spread));
    return sign * (near + far);
  };
  double sum = 0;
  for (int j = 0; j < kMaxImagePairs; ++j) {
    const double pair = image(d + 2 * j * goal) + image(d - 2 * (j + 1) * goal);
    sum += pair;
    if (j > 0 && std::abs(pair) < kSeriesTermFloor * 1e-4) break;
  }
  return sum;
}

// A summed figure is a probability up to the rounding of its terms; one
// further outside is a fault of the sum, and is said as a figure that
// cannot be computed rather than shown as 0 or 100 %.
double ProbabilityOf(double sum) {
  constexpr double kRounding = 1e-7;
  if (!std::isfinite(sum) || sum < -kRounding || sum > 1 + kRounding) return kNotANumber;
  return std::clamp(sum, 0.0, 1.0);
}

template <typename T>
T HalfOf(T width) {
  return width / 2;
}

// Doubles the candidate until the wanted figure is passed, then halves the
// interval between the bounds found; increasing says whether the figure
// grows with the candidate.
template <typename T, typename Figure>
SearchResult DoubleThenHalve(T start, bool increasing, double wanted, Figure figure) {
  SearchResult result;
  // PReach is a probability: nothing gives a figure outside 0 to 1.
  if (!(wanted >= 0 && wanted <= 1)) {
    result.end = SearchEnd::kUnreachable;
    return result;
  }
  T candidate = start;
  T lo = 0;
  T hi = 0;
  bool hiKnown = false;
  int doublings = 0;
  for (int step = 0; step < kMaxSearchSteps; ++step) {
    const double value = figure(candidate);
    result.value = static_cast<double>(candidate);
    result.achieved = value;
    if (!std::isfinite(value)) {
      result.end = SearchEnd::kNotComputable;
      return result;
    }
    if (std::abs(value - wanted) < kReachTolerance) {
      result.end = SearchEnd::kFound;
      return result;
    }
    const bool needMore = increasing ? value < wanted : value > wanted;
    if (needMore) {
      lo = candidate;
      if (!hiKnown) {
        if (candidate <= 0 || ++doublings > kMaxDoublings || candidate > std::numeric_limits<T>::max() / 2) {
          result.end = SearchEnd::kUnreachable;
          return result;
        }
        candidate = 2 * candidate;
        continue;
      }
      candidate = hi - HalfOf<T>(hi - lo);
    } else {
      hi = candidate;
      hiKnown = true;
      candidate = lo + HalfOf<T>(candidate - lo);
    }
    if (candidate == lo || candidate == hi) {
      // No room left between the bounds. Whole numbers of rounds end here
      // with the wanted figure between lo and hi: hi is the fewest rounds
      // that give it.
      if constexpr (std::is_integral_v<T>) {
        result.value = static_cast<double>(hi);
        result.achieved = figure(hi);
        result.end = std::isfinite(result.achieved) ? SearchEnd::kFound : SearchEnd::kNotComputable;
      } else {
        result.end = SearchEnd::kNotWithinTolerance;
      }
      return result;
    }
  }
  result.end = SearchEnd::kNotWithinTolerance;
  return result;
}

}  // namespace

double NormalCdf(double x) {
  if (x < -7) return NormalDensity(x) / std::sqrt(1 + x * x);
  if (x > 7) return 1 - NormalCdf(-x);
  const double t = 1 / (1 + 0.2316419 * std::abs(x));
  const double q =
      NormalDensity(x) * t *
      (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
  return x > 0 ? 1 - q : q;
}

double SingleBarrierRor(double e, double s, double bank) {
  if (e <= 0 || bank <= 0) return 1.0;
  return std::exp(-2 * e * bank / (s * s));
}

double BankForRor(double e, double s, double r) {
  if (e <= 0) return kNotANumber;
  return -s * s * std::log(r) / (2 * e);
}

double TripRor(double e, double s, double bank, double rounds) {
  if (bank <= 0) return 1.0;
  const double mu = rounds * e;
  const double sigma = s * std::sqrt(rounds);
  return NormalCdf((-bank - mu) / sigma) + ScaledNormalCdf(-2 * e * bank / (s * s), (mu - bank) / sigma);
}

SearchResult SolveTripBankroll(double e, double s, double r, double rounds) {
  SearchResult result;
  if (!(r > 0 && r < 1) || !(s > 0) || !(rounds > 0)) {
    result.end = SearchEnd::kUnreachable;
    return result;
  }
  // The single-barrier bank for r is an upper bound on the answer; without
  // positive earnings start from one standard deviation of the trip.
  double bank = BankForRor(e, s, r);
  if (!std::isfinite(bank) || bank <= 0) bank = s * std::sqrt(rounds);
  double lo = 0;
  double hi = -1;
  for (int step = 0; step < kMaxSearchSteps; ++step) {
    const double p = TripRor(e, s, bank, rounds);
    result.value = bank;
    result.achieved = p;
    if (!std::isfinite(p) || !std::isfinite(bank)) {
      result.end = SearchEnd::kNotComputable;
      return result;
    }
    if (p < (1 - kTripBankrollBand) * r) {
      hi = bank;
      bank = (lo + bank) / 2;
    } else if (p <= (1 + kTripBankrollBand) * r) {
      result.end = SearchEnd::kFound;
      return result;
    } else if (hi < 0) {
      lo = bank;
      bank = 2 * bank;
    } else {
      lo = bank;
      bank = (bank + hi) / 2;
    }
    if (lo == hi) break;
  }
  result.end = SearchEnd::kNotWithinTolerance;
  return result;
}

double ProbReachGoal(const ReachInputs& in) {
  const double s2 = in.sd * in.sd;
  const double goal = in.goal;
  const double bank = in.bankroll;
  if (!(s2 > 0) || !(goal > 0) || !std::isfinite(goal) || !std::isfinite(bank)) return kNotANumber;
  // A bankroll at the goal has reached it, one at zero or below is ruined:
  // either way the play is over before the first round.
  if (bank >= goal) return 1.0;
  if (bank <= 0) return 0.0;
  const double mu = in.drift;
  const double c = mu * (goal - bank) / s2;
  // Without drift the closed form's limit is B / G.
  const double y = mu * goal / s2;
  const double unlimited = y == 0 ? bank / goal : ScaledSinhRatio(c, mu * bank / s2, y);
  if (in.unlimited) return ProbabilityOf(unlimited);
  if (in.rounds <= 0) return 0.0;

  const double rounds = static_cast<double>(in.rounds);
  const double scale = s2 / (goal * goal);
  // The series' terms fall as exp(-rounds k^2 pi^2 scale / 2): with few
  // rounds for the distance between the barriers it needs about
  // 2.4 / sqrt(rounds x scale) terms, while the images converge at once.
  if (kSeriesTermsPerRoot / std::sqrt(rounds * scale) > kMaxSeriesTerms) {
    return ProbabilityOf(ReachByImages(mu, s2, goal, bank, rounds));
  }
  double sum = 0;
  double previous = std::numeric_limits<double>::infinity();
  for (double k = 1; k <= kMaxSeriesTerms; ++k) {
    const double d = mu * mu / s2 + k * k * kPi * kPi * scale;
    // The term's size without its sine: it rises, then falls for good, so
    // once it falls below the floor no later term matters.
    const double size = scale * k * kPi * std::exp(c - rounds * d / 2) / (d / 2);
    if (!std::isfinite(size) || size > kLargestAccurateTerm) break;
    sum += size * std::sin(k * kPi * (goal - bank) / goal);
    if (size < kSeriesTermFloor && size <= previous) return ProbabilityOf(unlimited - sum);
    previous = size;
  }
  // Terms too large to sum accurately, or a sum cut before it converged.
  return ProbabilityOf(ReachByImages(mu, s2, goal, bank, rounds));
}

ReachFigures ComputeReachFigures(const ReachInputs& in) {
  ReachFigures figures;
  figures.preach = ProbReachGoal(in);
  ReachInputs mirror = in;
  mirror.drift = -in.drift;
  mirror.bankroll = in.goal - in.bankroll;
  // The two barriers' figures, each rounded on its own, must leave room for
  // each other: the three add up to one.
  figures.pror = std::min(ProbReachGoal(mirror), 1 - figures.preach);
  figures.pneither = 1 - figures.preach - figures.pror;
  return figures;
}

SearchResult SolveGoalForReach(ReachInputs in, double preach) {
  return DoubleThenHalve<double>(in.bankroll, false, preach, [&in](double goal) {
    in.goal = goal;
    return ProbReachGoal(in);
  });
}

SearchResult SolveBankrollForReach(ReachInputs in, double preach) {
  return DoubleThenHalve<double>(in.goal, true, preach, [&in](double bankroll) {
    in.bankroll = bankroll;
    return ProbReachGoal(in);
  });
}

SearchResult SolveRoundsForReach(ReachInputs in, double preach) {
  in.unlimited = false;
  return DoubleThenHalve<int64_t>(1000, true, preach, [&in](int64_t rounds) {
    in.rounds = rounds;
    return ProbReachGoal(in);
  });
}

}  // namespace rolvane
