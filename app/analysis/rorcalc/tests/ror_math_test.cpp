// Reference figures are closed forms of a Brownian motion with drift E and
// variance S^2 per round, worked out apart from this code: exp(-2EB/S^2);
// the first-passage distribution for the trip; and for the double barrier
// the method of images (the passage density summed over reflections and
// integrated numerically), a different road from the series used here.
#include "rorcalc/ror_math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rolvane;

namespace {

ReachInputs Reach(double e, double s, double goal, double bankroll, int64_t rounds, bool unlimited = false) {
  ReachInputs in;
  in.drift = e;
  in.sd = s;
  in.goal = goal;
  in.bankroll = bankroll;
  in.rounds = rounds;
  in.unlimited = unlimited;
  return in;
}

}  // namespace

TEST(NormalCdf, MatchesTheExactDistributionAndItsTails) {
  EXPECT_NEAR(NormalCdf(0), 0.5, 1e-9);
  // The density factor is a product: a misread "x" would scale by x.
  for (double x : {-6.5, -3.0, -1.5, -0.3, 0.4, 1.0, 2.5, 6.9}) {
    EXPECT_NEAR(NormalCdf(x), 0.5 * std::erfc(-x / std::sqrt(2.0)), 1e-7) << x;
  }
  // Beyond 7 the tail formula; the upper tail mirrors the lower one.
  EXPECT_NEAR(NormalCdf(-8) / (0.5 * std::erfc(8 / std::sqrt(2.0))), 1.0, 0.02);
  EXPECT_GT(NormalCdf(-8), 0);
  EXPECT_DOUBLE_EQ(NormalCdf(8), 1 - NormalCdf(-8));
}

TEST(SingleBarrier, RuinOverUnlimitedRounds) {
  EXPECT_NEAR(100 * SingleBarrierRor(0.05, 1, 20), 13.5335, 5e-5);
  // At a standard deviation of 2 the variance (4) differs from it: exp(-0.5).
  EXPECT_NEAR(100 * SingleBarrierRor(0.05, 2, 20), 60.6531, 5e-5);
  // Earnings of 0 or less, or no bank: ruin is certain, never above 100 %.
  for (double e : {0.0, -0.01, -2.0}) EXPECT_EQ(SingleBarrierRor(e, 1, 20), 1.0) << e;
  EXPECT_EQ(SingleBarrierRor(0.05, 1, 0), 1.0);
  EXPECT_EQ(SingleBarrierRor(0.05, 1, -5), 1.0);
}

TEST(SingleBarrier, BankForARuinProbabilityIsTheInverse) {
  EXPECT_NEAR(BankForRor(0.1, 2, 0.05), 59.9146, 1e-4);
  for (double r : {0.00001, 0.05, 0.5, 0.99999}) {
    EXPECT_NEAR(SingleBarrierRor(0.03, 1.7, BankForRor(0.03, 1.7, r)), r, 1e-12 + r * 1e-9) << r;
  }
  EXPECT_TRUE(std::isnan(BankForRor(0, 1, 0.05)));
  EXPECT_TRUE(std::isnan(BankForRor(-0.1, 1, 0.05)));
}

TEST(TripRor, RuinWithinRounds) {
  EXPECT_NEAR(100 * TripRor(0.05, 1, 20, 100), 1.52510, 2e-5);
  // S = 2: Phi(-1.25) + exp(-0.5) Phi(-0.75).
  EXPECT_NEAR(100 * TripRor(0.05, 2, 20, 100), 24.31062, 2e-5);
  // Without earnings the reflection principle: twice the lower tail.
  EXPECT_NEAR(TripRor(0, 1, 10, 100), 2 * 0.5 * std::erfc(1 / std::sqrt(2.0)), 1e-7);
  // Losing play with a bank far beyond the trip: exp(-2EB/S^2) alone would
  // overflow, the true figure is tiny.
  const double deep = TripRor(-0.5, 1, 2000, 100);
  EXPECT_TRUE(std::isfinite(deep));
  EXPECT_GE(deep, 0);
  EXPECT_LT(deep, 1e-100);
  EXPECT_EQ(TripRor(0.05, 1, 0, 100), 1.0);
}

TEST(TripBankroll, EndsInsideTheBandAndFedBackGivesTheWantedRuin) {
  struct Case {
    double e, s, r, rounds;
  };
  const Case cases[] = {
      {0.05, 1, 0.05, 100},  {0.01, 2, 0.2, 1000}, {0.0, 1.5, 0.1, 300},
      {-0.02, 1.2, 0.3, 500}, {0.2, 1, 0.001, 50},  {1e-6, 1, 0.05, 100},
  };
  for (const Case& c : cases) {
    const SearchResult found = SolveTripBankroll(c.e, c.s, c.r, c.rounds);
    ASSERT_EQ(found.end, SearchEnd::kFound) << c.e << " " << c.r;
    const double p = TripRor(c.e, c.s, found.value, c.rounds);
    EXPECT_GE(p, 0.99 * c.r) << c.e << " " << c.r;
    EXPECT_LE(p, 1.01 * c.r) << c.e << " " << c.r;
  }
  EXPECT_EQ(SolveTripBankroll(0.05, 1, 0, 100).end, SearchEnd::kUnreachable);
  EXPECT_EQ(SolveTripBankroll(0.05, 0, 0.05, 100).end, SearchEnd::kUnreachable);
}

TEST(ProbReachGoal, MatchesTheReferenceFigures) {
  // Terms of both signs: the first zero term (k = 3) must not end the sum.
  EXPECT_NEAR(100 * ProbReachGoal(Reach(0.05, 1, 30, 10, 200)), 35.4654, 5e-5);
  EXPECT_NEAR(100 * ProbReachGoal(Reach(0.05, 1, 30, 10, 200, true)), 66.5241, 5e-5);
  EXPECT_NEAR(100 * ProbReachGoal(Reach(0.01, 2, 100, 50, 100)), 1.4059, 5e-5);
  // Unlimited does not depend on the rounds.
  EXPECT_EQ(ProbReachGoal(Reach(0.05, 1, 30, 10, 0, true)), ProbReachGoal(Reach(0.05, 1, 30, 10, 7, true)));
}

TEST(ProbReachGoal, EdgesOfTheFormula) {
  EXPECT_DOUBLE_EQ(ProbReachGoal(Reach(0.05, 1, 30, 30, 100)), 1.0);
  EXPECT_EQ(ProbReachGoal(Reach(0.05, 1, 30, 10, 0)), 0.0);
  // No drift: the limit B / G, and a finite series.
  EXPECT_DOUBLE_EQ(ProbReachGoal(Reach(0, 1, 40, 10, 0, true)), 0.25);
  const double driftless = ProbReachGoal(Reach(0, 1, 40, 10, 5000));
  EXPECT_TRUE(std::isfinite(driftless));
  EXPECT_NEAR(driftless, 0.25, 1e-4);
  EXPECT_NEAR(ProbReachGoal(Reach(1e-9, 1, 40, 10, 0, true)), 0.25, 1e-8);
  // Goals far beyond where sinh overflows keep their finite answers.
  EXPECT_NEAR(ProbReachGoal(Reach(0.5, 1, 5000, 10, 0, true)), 1 - std::exp(-10.0), 1e-12);
  EXPECT_NEAR(ProbReachGoal(Reach(-0.5, 1, 5000, 4990, 0, true)), std::exp(-10.0), 1e-12);
  EXPECT_GE(ProbReachGoal(Reach(-0.5, 1, 5000, 10, 0, true)), 0.0);
  // Limited rounds with a goal far beyond them: the series' factor
  // exp(E (G - B) / S^2) overflows or swamps its terms, the answer is
  // finite all the same.
  EXPECT_NEAR(ProbReachGoal(Reach(1, 1, 70, 10, 60)), 0.525646, 1e-6);
  EXPECT_NEAR(ProbReachGoal(Reach(0.5, 1, 45, 5, 60)), 0.117269, 1e-6);
  const double far = ProbReachGoal(Reach(0.05, 1, 20000, 10, 200));
  EXPECT_TRUE(far >= 0 && far < 1e-12) << far;
  const ReachFigures mirrored = ComputeReachFigures(Reach(0.05, 1, 20000, 10, 200));
  EXPECT_TRUE(std::isfinite(mirrored.pror) && std::isfinite(mirrored.pneither));
  // No standard deviation or no goal: no figure.
  EXPECT_TRUE(std::isnan(ProbReachGoal(Reach(0.05, 0, 30, 10, 100))));
  EXPECT_TRUE(std::isnan(ProbReachGoal(Reach(0.05, 1, 0, 10, 100))));
}

TEST(ProbReachGoal, CompanionsAddUpAndRuinIsTheMirrorImage) {
  const ReachFigures figures = ComputeReachFigures(Reach(0.05, 1, 30, 10, 200));
  EXPECT_NEAR(figures.preach + figures.pror + figures.pneither, 1.0, 1e-12);
  // Unlimited rounds: one of the two barriers is reached.
  const ReachFigures unlimited = ComputeReachFigures(Reach(0.05, 1, 30, 10, 0, true));
  EXPECT_NEAR(unlimited.pneither, 0.0, 1e-12);
  EXPECT_NEAR(unlimited.pror, 1 - 0.665241, 1e-6);
}

// Barriers beyond what the rounds can reach: only the near one can be
// touched, and the chance to touch a level a above within n rounds is the
// reflection formula of a drifting walk (the far barrier adds less than a
// double resolves). Ruin is the same passage downwards.
double OneBarrierPassage(double drift, double s, double a, double rounds) {
  const auto cdf = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
  const double spread = s * std::sqrt(rounds);
  return cdf((drift * rounds - a) / spread) + std::exp(2 * drift * a / (s * s)) * cdf((-a - drift * rounds) / spread);
}

TEST(ProbReachGoal, FarBarriersWithFewRoundsAgreeWithTheOneBarrierPassage) {
  struct Case {
    double e, s, goal, bankroll;
    int64_t rounds;
  };
  const Case cases[] = {
      {0, 1, 30000, 15000, 1},          // neither barrier within reach
      {0, 1, 200000, 199999, 1},        // the goal one standard deviation away
      {0.05, 1, 100000, 99990, 50},     // the goal near, ruin far
      {-0.02, 2, 1000000, 5, 30},       // ruin near, the goal far
      {0.3, 0.5, 60000, 59999.5, 2},
  };
  for (const Case& c : cases) {
    const ReachFigures figures = ComputeReachFigures(Reach(c.e, c.s, c.goal, c.bankroll, c.rounds));
    const double rounds = static_cast<double>(c.rounds);
    const double reach = OneBarrierPassage(c.e, c.s, c.goal - c.bankroll, rounds);
    const double ruin = OneBarrierPassage(-c.e, c.s, c.bankroll, rounds);
    const std::string label = std::to_string(c.goal) + " " + std::to_string(c.bankroll);
    EXPECT_NEAR(figures.preach, reach, 1e-9) << label;
    EXPECT_NEAR(figures.pror, ruin, 1e-9) << label;
    EXPECT_NEAR(figures.pneither, 1 - reach - ruin, 1e-9) << label;
  }
}

TEST(ProbReachGoal, ABankrollAtEitherBarrierHasAlreadyEnded) {
  struct Case {
    double e, s, goal, bankroll;
    int64_t rounds;
    bool unlimited;
    double preach, pror;  // pneither is 0: one barrier is reached
  };
  const Case cases[] = {
      {0.05, 1, 30, 40, 200, false, 1, 0},  {-1, 1, 30, 40, 0, true, 1, 0},
      {0.05, 1, 30, 30, 0, false, 1, 0},    {-1, 1, 30, 31, 5, false, 1, 0},
      {0.5, 0.3, 30, 0, 1, false, 0, 1},    {0.05, 1, 30, 0, 200, false, 0, 1},
      {0.5, 1, 30, 0, 0, true, 0, 1},       {0.05, 1, 30, -4, 10, false, 0, 1},
  };
  for (const Case& c : cases) {
    const ReachFigures figures = ComputeReachFigures(Reach(c.e, c.s, c.goal, c.bankroll, c.rounds, c.unlimited));
    const std::string label = std::to_string(c.e) + " B=" + std::to_string(c.bankroll);
    EXPECT_EQ(figures.preach, c.preach) << label;
    EXPECT_EQ(figures.pror, c.pror) << label;
    EXPECT_EQ(figures.pneither, 0.0) << label;
  }
}

TEST(ProbReachGoal, FiguresAreProbabilitiesThatAddUpEverywhere) {
  for (double e : {-1.0, -0.05, 0.0, 0.05, 0.5}) {
    for (double s : {0.3, 1.0, 5.0}) {
      for (double goal : {30.0, 30000.0, 1e6}) {
        for (double share : {0.0, 0.001, 0.5, 0.999, 1.0, 1.5}) {
          for (int64_t rounds : {int64_t{1}, int64_t{200}, int64_t{1000000}, int64_t{-1}}) {
            const ReachFigures f = ComputeReachFigures(Reach(e, s, goal, share * goal, rounds, rounds < 0));
            const std::string label = std::to_string(e) + " " + std::to_string(s) + " " + std::to_string(goal) +
                                      " " + std::to_string(share) + " " + std::to_string(rounds);
            for (double p : {f.preach, f.pror, f.pneither}) {
              EXPECT_TRUE(p >= 0 && p <= 1) << label << ": " << f.preach << " " << f.pror << " " << f.pneither;
            }
            EXPECT_NEAR(f.preach + f.pror + f.pneither, 1.0, 1e-12) << label;
          }
        }
      }
    }
  }
}

TEST(ReachSearches, AnswersFedBackGiveTheWantedPReach) {
  struct Case {
    ReachInputs in;
    double wanted;
  };
  const Case cases[] = {
      {Reach(0.05, 1, 30, 10, 200), 0.30},
      {Reach(0.05, 1, 30, 10, 0, true), 0.80},
      {Reach(0.01, 2, 100, 50, 1000), 0.10},
      {Reach(-0.02, 1.5, 60, 20, 0, true), 0.05},
  };
  for (const Case& c : cases) {
    const SearchResult goal = SolveGoalForReach(c.in, c.wanted);
    ASSERT_EQ(goal.end, SearchEnd::kFound) << c.wanted;
    ReachInputs at = c.in;
    at.goal = goal.value;
    EXPECT_NEAR(ProbReachGoal(at), c.wanted, kReachTolerance);

    const SearchResult bankroll = SolveBankrollForReach(c.in, c.wanted);
    ASSERT_EQ(bankroll.end, SearchEnd::kFound) << c.wanted;
    at = c.in;
    at.bankroll = bankroll.value;
    EXPECT_NEAR(ProbReachGoal(at), c.wanted, kReachTolerance);
  }
}

TEST(ReachSearches, RoundsAreTheFewestThatGiveTheWantedPReach) {
  for (double wanted : {0.05, 0.3545, 0.6}) {
    const ReachInputs in = Reach(0.05, 1, 30, 10, 0, true);
    const SearchResult found = SolveRoundsForReach(in, wanted);
    ASSERT_EQ(found.end, SearchEnd::kFound) << wanted;
    ReachInputs at = in;
    at.unlimited = false;
    at.rounds = static_cast<int64_t>(found.value);
    const double reached = ProbReachGoal(at);
    at.rounds -= 1;
    const double before = ProbReachGoal(at);
    EXPECT_TRUE(std::abs(reached - wanted) < kReachTolerance || (before < wanted && wanted <= reached))
        << wanted << ": " << before << " " << reached;
  }
}

TEST(ReachSearches, UnreachableTargetsEndAndSaySo) {
  // Unlimited rounds never give more than 66.5 %.
  EXPECT_EQ(SolveRoundsForReach(Reach(0.05, 1, 30, 10, 0), 0.9).end, SearchEnd::kUnreachable);
  // With winning play and no limit of rounds the goal's chance never falls
  // below 1 - exp(-2EB/S^2) = 63 %.
  EXPECT_EQ(SolveGoalForReach(Reach(0.05, 1, 30, 10, 0, true), 0.5).end, SearchEnd::kUnreachable);
  // Probabilities outside 0 to 1.
  EXPECT_EQ(SolveBankrollForReach(Reach(0.05, 1, 30, 10, 100), 1.5).end, SearchEnd::kUnreachable);
  EXPECT_EQ(SolveGoalForReach(Reach(0.05, 1, 30, 10, 100), -0.1).end, SearchEnd::kUnreachable);
  // A search that cannot compute its figure says so too.
  EXPECT_EQ(SolveBankrollForReach(Reach(0.05, 1, 0, 10, 100), 0.5).end, SearchEnd::kNotComputable);
}
