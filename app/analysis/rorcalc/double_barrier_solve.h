// The double-barrier page's solve: reading its boxes, then PReach or the
// search for the goal, the number of rounds or the bankroll that gives a
// wanted PReach, with the results text the page shows.
#pragma once

#include "rorcalc/ror_inputs.h"
#include "rorcalc/single_barrier_solves.h"

#include <cstdint>

namespace rolvane {

// Positions of the "Solve for" list.
enum DoubleBarrierChoice : int { kSolveGoal = 0, kSolveRounds = 1, kSolveBankroll = 2, kSolvePReach = 3 };

struct DoubleBarrierTexts {
  QString goal;
  QString rounds;
  QString bankroll;
  QString preach;
  bool unlimited = false;
  int solveFor = kSolvePReach;
};

// The page's working figures; a search leaves its answer here.
struct DoubleBarrierFields {
  double goal = 0;
  double bankroll = 0;
  int64_t rounds = 0;
  bool unlimited = false;
  double preach = 0;  // wanted PReach, a fraction
  int solveFor = kSolvePReach;
  double drift = 0;
};

// Reads the page's boxes into fields (after the earnings and standard
// deviation check); the message about the first box that is needed and
// holds no number.
std::optional<RorMessage> ReadDoubleBarrierInputs(const DoubleBarrierTexts& texts, DoubleBarrierFields& fields);

// Either a message (nothing changes on the page) or the results text.
struct DoubleBarrierOutcome {
  std::optional<RorMessage> message;
  bool messageOfCalculator = false;
  QString results;
};

DoubleBarrierOutcome SolveDoubleBarrier(const RiskTexts& risk, const DoubleBarrierTexts& texts,
                                        DoubleBarrierFields& fields);

}  // namespace rolvane
