/*
 * Turns the engine's per-roll probabilities for four dice sets into the expectation of a whole
 * pass-line or don't-pass decision. The edge functions first gather the probabilities of all four
 * sets and give an empty result if one is missing or a point could never be decided. They then add
 * the come-out result to each point's result, weighted by that point's chance on the come-out. The
 * payoff vectors are a separate path: they describe one roll in whole units, and the edge formulas
 * do not use them.
 */
#include "pro_test/dice_set_expectations.h"

#include <settings/settings_text.h>

#include <algorithm>
#include <limits>

namespace rolvane {

namespace {

// Probability of each dice sum of one set; index k - 2 for the sum k.
struct SumProbabilities {
  std::array<double, 36> outcomes{};
  std::array<double, 11> sums{};
  // The sum must be 2 to 12 and is not checked; 7 reads index 5.
  double operator()(int sum) const { return sums[static_cast<std::size_t>(sum - 2)]; }
};

std::optional<SumProbabilities> Probabilities(ProTestRecord& record, const DiceSet& set) {
  SumProbabilities p;
  if (RVGetDiceProbs(&record, &set, p.outcomes.data(), p.sums.data()) == 0) return std::nullopt;
  return p;
}

// The come-out set and the three point sets. Without the probabilities of
// any of them the decision's expectation is unknown.
struct DecisionProbabilities {
  SumProbabilities comeOut;
  SumProbabilities points410;
  SumProbabilities points59;
  SumProbabilities points68;

  // The set thrown while point p is on.
  const SumProbabilities& ForPoint(int p) const {
    if (p == 4 || p == 10) return points410;
    if (p == 5 || p == 9) return points59;
    return points68;
  }
};

std::optional<DecisionProbabilities> DecisionProbabilitiesOf(ProTestRecord& record, const PhaseDiceSets& sets) {
  const auto comeOut = Probabilities(record, sets[RollPhase::kComeOut]);
  if (!comeOut) return std::nullopt;
  const auto a = Probabilities(record, sets[RollPhase::kPoints410]);
  const auto b = Probabilities(record, sets[RollPhase::kPoints59]);
  const auto d = Probabilities(record, sets[RollPhase::kPoints68]);
  if (!a || !b || !d) return std::nullopt;
  return DecisionProbabilities{*comeOut, *a, *b, *d};
}

constexpr int kPoints[] = {4, 10, 5, 9, 6, 8};

// r x for the odds payout r of point p: 2 to 1, 3 to 2, 6 to 5.
double TrueOddsTimes(int p, double x) {
  if (p == 4 || p == 10) return 2 * x;
  if (p == 5 || p == 9) return 3 * x * 0.5;
  return 6 * x / 5;
}

// x / r for the odds payout r of point p.
double TrueOddsInto(int p, double x) {
  if (p == 4 || p == 10) return x * 0.5;
  if (p == 5 || p == 9) return 2 * x / 3;
  return 5 * x / 6;
}

double PointProbability(const SumProbabilities& c) { return c(4) + c(5) + c(6) + c(8) + c(9) + c(10); }

// A point that can never be decided leaves the expectation undefined.
bool EveryPointDecides(const DecisionProbabilities& dp) {
  // The edge formulas divide by s(p) + s(7). Each point is tested, even one the come-out never
  // throws, so a single undecidable point empties the result.
  return std::all_of(std::begin(kPoints), std::end(kPoints), [&dp](int p) {
    const SumProbabilities& s = dp.ForPoint(p);
    return s(p) + s(7) > 0.0;
  });
}

int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

PhaseDiceSets PhaseDiceSets::FromOrientations(const std::array<DieOrientation, 8>& orientations) {
  PhaseDiceSets sets;
  for (std::size_t phase = 0; phase < 4; ++phase) {
    // Phase 2, the 5/9 points, takes entries 4 and 5. Orientations must keep the same layout or
    // stored sets change places.
    sets.byPhase[phase] = DiceSet{orientations[2 * phase], orientations[2 * phase + 1]};
  }
  return sets;
}

std::array<DieOrientation, 8> PhaseDiceSets::Orientations() const {
  std::array<DieOrientation, 8> orientations{};
  for (std::size_t phase = 0; phase < 4; ++phase) {
    orientations[2 * phase] = byPhase[phase].left;
    orientations[2 * phase + 1] = byPhase[phase].right;
  }
  return orientations;
}

PayoffVector DecisionPayoffs(DecisionBet bet, int point, int32_t oddsMultiple) {
  PayoffVector payoff{};
  const auto at = [&payoff](int sum) -> int32_t& { return payoff[static_cast<std::size_t>(sum - 2)]; };
  const int sign = bet == DecisionBet::kPassLine ? 1 : -1;
  if (point == 0) {
    // The come-out vector ignores the odds, which need a point, and leaves the six point numbers
    // at 0, the same as a push.
    at(7) = at(11) = sign;
    at(2) = at(3) = -sign;
    at(12) = bet == DecisionBet::kPassLine ? -1 : 0;  // the don't pass pushes on 12
    return payoff;
  }
  // Flat bet of 1, 2 or 5 units so that the odds pay whole units.
  const int64_t m = oddsMultiple;
  int64_t pointPays = 0;
  int64_t sevenPays = 0;
  if (point == 4 || point == 10) {
    // Double odds on the point 4: a flat bet of 1 plus 2 in odds loses 3 on a seven and wins 1 + 4
    // = 5. The don't pass gets the same numbers with the signs turned, so it lays 4 to win 2.
    pointPays = 2 * m + 1;
    sevenPays = m + 1;
  } else if (point == 5 || point == 9) {
    pointPays = 3 * m + 2;
    sevenPays = 2 * m + 2;
  } else {
    pointPays = 6 * m + 5;
    sevenPays = 5 * m + 5;
  }
  // At 400,000,000 times odds the point 6 would pay 2,400,000,005, which does not fit 32 bits; the
  // 64-bit value is clamped to 2,147,483,647.
  at(point) = Saturated(sign * pointPays);
  at(7) = Saturated(-sign * sevenPays);
  return payoff;
}

std::optional<double> PassLineEdge(ProTestRecord& record, int32_t oddsMultiple, const PhaseDiceSets& sets) {
  const auto dp = DecisionProbabilitiesOf(record, sets);
  if (!dp || !EveryPointDecides(*dp)) return std::nullopt;
  const SumProbabilities& c = dp->comeOut;
  const double m = oddsMultiple;
  double n = c(7) + c(11) - c(2) - c(3) - c(12);
  for (int p : kPoints) {
    const SumProbabilities& s = dp->ForPoint(p);
    // The point comes before a seven with the chance s(p) / (s(p) + s(7)). Fair dice throw the 4
    // with 3/36 against 6/36, so the flat part is -3/9 and the odds part 2 * 3 - 6 = 0: true odds
    // add nothing to the expected loss.
    n += c(p) * ((s(p) - s(7)) + m * (TrueOddsTimes(p, s(p)) - s(7))) / (s(p) + s(7));
  }
  // Odds are wagered only once a point is set. Fair dice at single odds give 1 + 24/36, which
  // takes the edge from -1.41% to about -0.85%.
  const double d = 1 + m * PointProbability(c);
  return n / d;
}

std::optional<DontPassExpectations> DontPassEdge(ProTestRecord& record, int32_t oddsMultiple,
                                                 const PhaseDiceSets& sets) {
  const auto dp = DecisionProbabilitiesOf(record, sets);
  if (!dp || !EveryPointDecides(*dp)) return std::nullopt;
  const SumProbabilities& c = dp->comeOut;
  const double m = oddsMultiple;
  const double comeOut = c(2) + c(3) - c(7) - c(11);
  double smallN = comeOut;
  double largeN = comeOut;
  for (int p : kPoints) {
    const SumProbabilities& s = dp->ForPoint(p);
    // Small odds stake m and win m / r; large odds stake m * r and win m. On the 4 with m = 1 that
    // is 1 to win 0.5 against 2 to win 1.
    smallN += c(p) * ((s(7) - s(p)) + m * (TrueOddsInto(p, s(7)) - s(p))) / (s(p) + s(7));
    largeN += c(p) * ((s(7) - s(p)) + m * (s(7) - TrueOddsTimes(p, s(p)))) / (s(p) + s(7));
  }
  // A 12 on the come-out returns the flat bet, so its share is taken out of the total wagered.
  const double smallD = 1 + m * PointProbability(c) - c(12);
  const double largeD = 1 + m * (2 * (c(4) + c(10)) + 3 * (c(5) + c(9)) * 0.5 + 6 * (c(6) + c(8)) / 5) - c(12);
  return DontPassExpectations{smallN / smallD, largeN / largeD};
}

const char* FrontName(DieOrientation orientation) {
  const char* name = RVGetDieSetStr(orientation, 2);
  return name ? name : "?";
}

std::string DiceSetNameSuffix(const DiceSet& diceSet) {
  const char* name = RVGetDiceSetName(&diceSet);
  return name ? FormatText(" (%s)", name) : std::string();
}

std::string FormatDiceSetProbabilities(ProTestRecord& record, const PhaseDiceSets& sets) {
  static const char* const kTitles[] = {"Come out roll:\r\n", "4/10 point roll:\r\n", "5/9 point roll:\r\n",
                                        "6/8 point roll:\r\n"};
  std::string text;
  for (std::size_t phase = 0; phase < 4; ++phase) {
    const DiceSet& set = sets.byPhase[phase];
    text += kTitles[phase];
    text += "  dice set:\r\n";
    text += FormatText("%s/%s", FrontName(set.left), FrontName(set.right));
    const auto p = Probabilities(record, set);
    if (!p) {
      text += "\r\n  the probabilities of this dice set could not be determined\r\n";
      continue;
    }
    text += "\r\n  probability per roll:\r\n";
    for (int left = 1; left <= 6; ++left) {
      for (int right = 1; right <= 6; ++right) {
        // The left die picks the block of six: 3 and 5 are at 2 * 6 + 4 = 16.
        text += FormatText("  - %d%d: %.4lf%%\r\n", left, right,
                           p->outcomes[static_cast<std::size_t>((left - 1) * 6 + right - 1)] * 100.0);
      }
    }
    text += "\r\n  probability per dice sum:\r\n";
    for (int sum = 2; sum <= 12; ++sum) text += FormatText("  - %d: %.4lf%%\r\n", sum, (*p)(sum) * 100.0);
  }
  return text;
}

}  // namespace rolvane
