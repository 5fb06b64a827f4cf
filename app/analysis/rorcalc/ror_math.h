// Bankroll risk as a Brownian motion with drift E and variance S^2 per round:
// ruin over unlimited rounds and within a number of rounds (one barrier at
// zero), and reaching a goal before ruin (two barriers), with the searches
// that turn these around. No widget here: the calculator dialog shows what
// these answer.
#pragma once

#include <cstdint>

namespace rolvane {

// Standard normal distribution function (Abramowitz and Stegun 26.2.17,
// with a tail formula beyond 7 standard deviations).
double NormalCdf(double x);

// Probability (a fraction) that bank is ever lost with earnings e and
// standard deviation s per round. Earnings of 0 or less, or no bank, make
// ruin certain.
double SingleBarrierRor(double e, double s, double bank);

// The bank whose ruin probability is r (0 < r < 1); not a number when no
// bank gives it (earnings of 0 or less).
double BankForRor(double e, double s, double r);

// Probability that bank is lost within rounds rounds.
double TripRor(double e, double s, double bank, double rounds);

// How a search ended.
enum class SearchEnd {
  kFound,           // value meets the tolerance
  kUnreachable,     // no value gives the wanted figure
  kNotWithinTolerance,  // the search ran out of steps or resolution
  kNotComputable,   // the formula gave no finite figure on the way
};

struct SearchResult {
  SearchEnd end = SearchEnd::kNotComputable;
  double value = 0;     // the last candidate
  double achieved = 0;  // the formula's figure at value
};

// The ruin probability band of the trip bankroll search: within 1 % of r.
inline constexpr double kTripBankrollBand = 0.01;

// The bank whose trip ruin probability over rounds rounds is within 1 % of r.
SearchResult SolveTripBankroll(double e, double s, double r, double rounds);

// The figures of one reach computation: drift and standard deviation per
// round, goal (which includes the bankroll) and bankroll, in units.
struct ReachInputs {
  double drift = 0;
  double sd = 0;
  double goal = 0;
  double bankroll = 0;
  int64_t rounds = 0;
  bool unlimited = false;
};

// Probability of reaching the goal before ruin, within the rounds or
// without a limit; always within 0 to 1. A bankroll at or above the goal
// has reached it (1), one at or below zero is ruined (0). Not a number when
// the figures allow no answer (no standard deviation, no goal).
double ProbReachGoal(const ReachInputs& in);

// PReach with its companions: ruin first (the mirror image: drift -E,
// bankroll G - B) and neither within the rounds.
struct ReachFigures {
  double preach = 0;
  double pror = 0;
  double pneither = 0;
};
ReachFigures ComputeReachFigures(const ReachInputs& in);

// The searches for a wanted PReach (a fraction), within kReachTolerance.
inline constexpr double kReachTolerance = 0.0001;
SearchResult SolveGoalForReach(ReachInputs in, double preach);
SearchResult SolveBankrollForReach(ReachInputs in, double preach);
// Rounds are whole: found also when the wanted PReach lies between the
// value's rounds less one and the value (the fewest rounds that give it).
SearchResult SolveRoundsForReach(ReachInputs in, double preach);

}  // namespace rolvane
