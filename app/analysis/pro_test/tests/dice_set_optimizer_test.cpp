/*
 * Checks the optimizer and the edge reports against a separate calculation: the engine's sum
 * probabilities for all 576 ordered sets are tabulated, and the best value per roll and the bet's
 * expectation are worked out from that table. Other tests put recognisable values into the
 * settings and results first, to show what a refused or undecided ranking leaves alone. The last
 * test replaces the engine's ranking with a made-up one, so that two points of one phase disagree
 * on purpose.
 */
#include "pro_test/dice_set_optimizer.h"

#include "binomial_reference.h"
#include "pro_test/optimal_set_lists.h"

#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace rolvane {
namespace {

using testing::Record;

// Sum probabilities of every one of the 576 ordered sets for a record.
struct AllSets {
  // Takes the record by value because the engine gets a pointer it can write through, while the
  // caller's record is const.
  explicit AllSets(ProTestRecord record) {
    for (DieOrientation left = 0; left < 24; ++left) {
      for (DieOrientation right = 0; right < 24; ++right) {
        const DiceSet set{left, right};
        std::array<double, 36> outcomes{};
        std::array<double, 11> sums{};
        EXPECT_EQ(RVGetDiceProbs(&record, &set, outcomes.data(), sums.data()), 1);
        byPair.push_back(sums);
      }
    }
  }
  const std::array<double, 11>& Of(const DiceSet& set) const {
    // Matches the constructor's order, left outside and right inside: 14/10 is at 14 x 24 + 10 =
    // 346. Both orientations must be 0 to 23.
    return byPair[static_cast<std::size_t>(set.left * 24 + set.right)];
  }
  std::vector<std::array<double, 11>> byPair;
};

double P(const std::array<double, 11>& sums, int sum) { return sums[static_cast<std::size_t>(sum - 2)]; }

// What a deciding throw of the roll wins, per unit of the roll's stake.
double RollValue(DecisionBet bet, int point, const std::array<double, 11>& s) {
  const bool pass = bet == DecisionBet::kPassLine;
  if (point == 0) {
    const double win = P(s, 7) + P(s, 11);
    // A 12 is a push for don't pass and drops out of both sums. On fair dice the pass line gives
    // (8 - 4) / 12 = 1/3 and don't pass (3 - 8) / 11 = -5/11.
    const double lose = P(s, 2) + P(s, 3) + (pass ? P(s, 12) : 0.0);
    return pass ? (win - lose) / (win + lose) : (lose - win) / (win + lose);
  }
  // Once a point is set, only it and the 7 decide. For the 4 on fair dice this is 3 / (3 + 6) =
  // 1/3, so pass is worth -1/3.
  const double made = P(s, point) / (P(s, point) + P(s, 7));
  return pass ? 2 * made - 1 : 1 - 2 * made;
}

// The decision's expectation: what it wins over what it stakes, pushes left
// out. Odds on point p pay r to 1 (pass), or are laid at r to win m (don't).
double DecisionExpectation(DecisionBet bet, int m, const AllSets& all, const PhaseDiceSets& sets) {
  const auto& c = all.Of(sets[RollPhase::kComeOut]);
  const bool pass = bet == DecisionBet::kPassLine;
  double win = pass ? P(c, 7) + P(c, 11) - P(c, 2) - P(c, 3) - P(c, 12) : P(c, 2) + P(c, 3) - P(c, 7) - P(c, 11);
  // On fair dice the don't pass stake starts at 35/36, because a come-out 12 returns the bet.
  double stake = pass ? 1.0 : 1.0 - P(c, 12);
  struct Point {
    int p;
    RollPhase phase;
    double r;
  };
  for (const Point& point : {Point{4, RollPhase::kPoints410, 2.0}, Point{10, RollPhase::kPoints410, 2.0},
                             Point{5, RollPhase::kPoints59, 1.5}, Point{9, RollPhase::kPoints59, 1.5},
                             Point{6, RollPhase::kPoints68, 1.2}, Point{8, RollPhase::kPoints68, 1.2}}) {
    const auto& s = all.Of(sets[point.phase]);
    const double made = P(s, point.p) / (P(s, point.p) + P(s, 7));
    if (pass) {
      // For the 4 with m = 2, a win brings 1 + 2 x 2 = 5 and a loss costs 1 + 2 = 3.
      win += P(c, point.p) * (made * (1 + m * point.r) - (1 - made) * (1 + m));
      stake += P(c, point.p) * m;
    } else {
      // The mirror image: for the 10 with m = 2, a seven wins 3 and the point loses 5, because the
      // odds stake is m times r, here 4.
      win += P(c, point.p) * ((1 - made) * (1 + m) - made * (1 + m * point.r));
      stake += P(c, point.p) * m * point.r;
    }
  }
  return win / stake;
}

struct OptimizerCase {
  DecisionBet bet;
  int m;
};

class SkilledShooterOptimizer : public ::testing::TestWithParam<OptimizerCase> {};

TEST_P(SkilledShooterOptimizer, ChoosesTheBestOfAll576SetsInEveryPhase) {
  const auto [bet, m] = GetParam();
  // 200 rolls, 60% on axis, a third of those doubles, 15% sevens.
  const ProTestRecord skilled = Record(200, 120, 40, 18);
  const AllSets all(skilled);

  RolvaneOptions options;
  options.optDiceSets = {1, 2, 3, 4, 5, 6, 7, 8};
  ProTestRecord record = skilled;
  OptimizeResults results;
  // The odds multiple is an input carried in the results record, so it must be set before the
  // call.
  results.oddsMultiple = m;
  if (bet == DecisionBet::kPassLine) {
    OptimizePassLineForWizard(options, record, &results);
  } else {
    OptimizeDontPassForWizard(options, record, &results);
  }
  ASSERT_TRUE(results.expectationDetermined) << results.report;
  EXPECT_EQ(options.optDiceSets, results.orientations);
  const PhaseDiceSets chosen = PhaseDiceSets::FromOrientations(results.orientations);

  struct Roll {
    int point;
    RollPhase phase;
  };
  // Points are checked one by one although two share a set: being best for the 4 is not enough if
  // another set does better on the 10.
  for (const Roll roll : {Roll{0, RollPhase::kComeOut}, Roll{4, RollPhase::kPoints410},
                          Roll{10, RollPhase::kPoints410}, Roll{5, RollPhase::kPoints59},
                          Roll{9, RollPhase::kPoints59}, Roll{6, RollPhase::kPoints68},
                          Roll{8, RollPhase::kPoints68}}) {
    // Below any possible value, as RollValue stays within -1 to 1.
    double best = -2.0;
    for (const auto& sums : all.byPair) best = std::max(best, RollValue(bet, roll.point, sums));
    // Sets within the listing's rounding (1e-5 of the smallest payoff) tie.
    EXPECT_NEAR(RollValue(bet, roll.point, all.Of(chosen[roll.phase])), best, 2e-5)
        << "point " << roll.point;
  }
  const double expected = DecisionExpectation(bet, m, all, chosen);
  EXPECT_NEAR(results.expectation, expected, 1e-12);
  // The shooter's skill beats the house.
  EXPECT_GT(results.expectation, 0.0);
  EXPECT_NE(results.report.find("Optimal unique dice set summary:\r\n"), std::string::npos);
  EXPECT_NE(results.report.find("- For shooter 'Pro Test Wizard'\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BetsAndOdds, SkilledShooterOptimizer,
                         ::testing::Values(OptimizerCase{DecisionBet::kPassLine, 0},
                                           OptimizerCase{DecisionBet::kPassLine, 2},
                                           OptimizerCase{DecisionBet::kDontPass, 0},
                                           OptimizerCase{DecisionBet::kDontPass, 3}));

TEST(DiceSetOptimizer, FairDiceTieEverywhereAndTheNamedSetIsChosen) {
  RolvaneOptions options;
  ProTestRecord record = Record(90, 40);
  OptimizeResults results;
  results.oddsMultiple = 1;
  OptimizePassLineForWizard(options, record, &results);
  ASSERT_TRUE(results.expectationDetermined);
  // The flat bet's loss of 7/495 spread over 1 + 2/3 units staked is 0.8485%, the figure the
  // report prints.
  EXPECT_NEAR(results.expectation, -(7.0 / 495.0) / (1.0 + 2.0 / 3.0), 1e-12);
  EXPECT_NE(results.report.find("\r\nPass line bet expectation:\r\n  exp.=  -0.8485%"), std::string::npos);
  // Every set ties; named sets come first, in name order.
  const DiceSet comeOut{results.orientations[0], results.orientations[1]};
  ASSERT_NE(RVGetDiceSetName(&comeOut), nullptr);
  EXPECT_STREQ(RVGetDiceSetName(&comeOut), "2V-A");
  EXPECT_NE(results.report.find("Note: more than 10 optimal dice sets\r\n"), std::string::npos);
}

TEST(DiceSetOptimizer, WithoutAResultsRecordTheSettingsStillTakeTheSets) {
  RolvaneOptions options;
  // 9 is a valid orientation, so the range checks alone would pass with nothing stored; the
  // inequality shows that at least one slot changed.
  options.optDiceSets = {9, 9, 9, 9, 9, 9, 9, 9};
  ProTestRecord record = Record(200, 120, 40, 18);
  OptimizeDontPassForWizard(options, record, nullptr);
  EXPECT_NE(options.optDiceSets, (std::array<DieOrientation, 8>{9, 9, 9, 9, 9, 9, 9, 9}));
  for (DieOrientation orientation : options.optDiceSets) {
    EXPECT_GE(orientation, 0);
    // 24 is the removal mark, which must not reach the settings.
    EXPECT_LT(orientation, 24);
  }
}

TEST(DiceSetOptimizer, ARefusedRankingIsNeverReadNorStored) {
  RolvaneOptions options;
  options.optDiceSets = {1, 2, 3, 4, 5, 6, 7, 8};
  ProTestRecord record = Record(100, -1, -1, -1);  // no test used: the engine ranks nothing
  OptimizeResults results;
  // Marker values: finding them unchanged shows that the refused run left both fields alone.
  results.expectation = 0.123;
  results.orientations = {7, 7, 7, 7, 7, 7, 7, 7};
  OptimizePassLineForWizard(options, record, &results);
  EXPECT_FALSE(results.expectationDetermined);
  EXPECT_EQ(results.expectation, 0.123);
  EXPECT_EQ(options.optDiceSets, (std::array<DieOrientation, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(results.orientations, (std::array<DieOrientation, 8>{7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_NE(results.report.find("The dice sets could not be ranked"), std::string::npos);
  EXPECT_EQ(results.report.find("unique dice set"), std::string::npos);
}

TEST(DiceSetOptimizer, ShooterCheck) {
  ProTestRecord none = Record(100, -1, -1, -1);
  EXPECT_EQ(CheckEdgeShooter(none), ShooterCheck::kNoTestUsed);
  // 48% is above a random shooter's 44.4%, yet with the confidence option lowering it the result
  // counts as random; 60% leaves enough margin.
  ProTestRecord weak = Record(100, 48, -1, -1, 95);
  EXPECT_EQ(CheckEdgeShooter(weak), ShooterCheck::kRandomLevels);
  ProTestRecord good = Record(100, 60, -1, -1, 95);
  EXPECT_EQ(CheckEdgeShooter(good), ShooterCheck::kUsable);
  EXPECT_STREQ(ShooterCheckMessage(ShooterCheck::kNoTestUsed),
               "Could not calculate the edge.\r\nMake sure at least one of the Pro 1, Pro 2, or Pro 3 Test\r\n"
               "scores is set for this shooter");
}

TEST(EdgeReports, AnExpectationThatCannotBeDeterminedSaysSo) {
  // Pro 1 is in use here, with 0 passes in 0 rolls, so this differs from a shooter with no test
  // set.
  ProTestRecord empty = Record(0, 0);
  const EdgeShooter shooter{"Nobody", &empty, 1};
  const std::string text =
      EdgeCalculationReport(shooter, PhaseDiceSets::FromOrientations({4, 4, 4, 4, 4, 4, 4, 4}));
  EXPECT_NE(text.find("\r\nPass line bet expectation:\r\n  exp.=  could not be determined\r\n"), std::string::npos);
  EXPECT_EQ(text.find("-200"), std::string::npos);
}

TEST(EdgeReports, HeaderCalculationAndReturnsOfOneSet) {
  ProTestRecord fair = Record(90, 40);
  const EdgeShooter shooter{"Ann", &fair, 0};
  const std::string edge = EdgeCalculationReport(shooter, PhaseDiceSets::FromOrientations({4, 4, 4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(edge.rfind("Note: press 'F1' to view the online help and get\r\n", 0), 0u);
  EXPECT_NE(edge.find("- For shooter 'Ann'\r\n\r\nNumber of rolls in Pro Test: 90.\r\n"), std::string::npos);
  EXPECT_NE(edge.find("Note: pushed bets (zero payoff), if any, are excluded in\r\nthe expectation calculations below.\r\n"
                      "Come out roll:\r\n"),
            std::string::npos);
  EXPECT_NE(edge.find("\r\nPass line bet expectation:\r\n  exp.=  -1.4141%\r\n"), std::string::npos);

  // Any seven paying 4 to 1 on fair dice: 4 x 6/36 - 30/36 = -1/6 per throw.
  PayoffVector anySeven;
  // All 11 sums lose one unit first; index 5, which is the sum 7, is then overwritten.
  anySeven.fill(-1);
  anySeven[5] = 4;
  const DiceSet hardway{4, 4};
  const std::string one = DiceSetReturnReport(shooter, anySeven, hardway);
  EXPECT_NE(one.find(std::string("\r\nEdge for specified returns/dice sums and fixed dice set:\r\n    Dice set: ") +
                     FrontName(4) + "/" + FrontName(4) + " (hardway), exp.= -16.6667%\r\n"),
            std::string::npos);

  const std::string best = OptimalSetsForReturnsReport(shooter, anySeven);
  EXPECT_NE(best.find("Unique optimal dice sets:\r\n  1) unique dice set: "), std::string::npos);
  EXPECT_NE(best.find("(2V-A), exp.= -16.6667%\r\n"), std::string::npos);
}

}  // namespace
}  // namespace rolvane

namespace rolvane {
namespace {

// The roll a payoff vector is for: 0 for the come-out, else its point.
int PointOf(const PayoffVector& payoff) {
  // Index 9 is the sum 11. The loop leaves out 7 because a seven decides point rolls too and would
  // hide the point.
  if (payoff[9] != 0) return 0;  // 11 pays only on the come-out
  for (int sum : {4, 5, 6, 8, 9, 10}) {
    if (payoff[static_cast<std::size_t>(sum - 2)] != 0) return sum;
  }
  return -1;
}

// A ranking where each roll has one best set; the rest trail far behind.
DiceSetRanking OneBestSetPerRoll(std::map<int, DiceSet> best) {
  // The map is captured by value, so the ranking stays usable after this function returns.
  return [best](ProTestRecord&, const PayoffVector& payoff, RankedDiceSet* list) {
    // A payoff that fits no roll gives -1, for which at() throws instead of ranking a wrong set.
    const DiceSet top = best.at(PointOf(payoff));
    int at = 1;
    list[0] = RankedDiceSet{top.left, top.right, 0.2};
    for (DieOrientation left = 0; left < 24; ++left) {
      for (DieOrientation right = 0; right < 24; ++right) {
        if (left == top.left && right == top.right) continue;
        // The right side is evaluated before at++ takes effect: slot 1 gets -0.501 and slot 575
        // gets -1.075, so the list stays best first and all 576 slots are filled.
        list[at++] = RankedDiceSet{left, right, -0.5 - at * 0.001};
      }
    }
    return true;
  };
}

// The hardway is best for the 4 but not for the 10, so no set is left for the 4/10 phase and its
// valid stored pair must stay. The other phases agree on one set each, which is stored.
TEST(DiceSetOptimizer, AnUnclearPhaseKeepsItsValidSetsAndNeverStoresTheRemovalMark) {
  // The best set for the 4 is not the best for the 10.
  const DiceSet four{4, 4};    // hardway
  const DiceSet ten{14, 10};  // all sevens
  // If these were the same set turned, the phase would not be unclear and the test would prove
  // nothing.
  ASSERT_EQ(RVSameDiceSet(&four, &ten), 0);
  const auto ranking = OneBestSetPerRoll({{0, {4, 4}}, {4, four}, {10, ten}, {5, {5, 6}}, {9, {5, 6}},
                                          {6, {7, 8}}, {8, {7, 8}}});
  struct Case {
    std::array<DieOrientation, 8> stored;
    std::array<DieOrientation, 8> expected;
  };
  // Slots 2 and 3 hold the 4/10 pair: 3 and 4 stay, while 30 and -1 become 0.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, {4, 4, 3, 4, 5, 6, 7, 8}},
      // Stored orientations that are no orientations are not kept either.
      {{1, 2, 30, -1, 5, 6, 7, 8}, {4, 4, 0, 0, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    ProTestRecord record = Record(200, 120, 40, 18);
    const EdgeShooter shooter{"Ann", &record, 1};
    std::array<DieOrientation, 8> stored = c.stored;
    OptimizeResults results;
    results.expectation = 0.5;
    OptimizeDecision(DecisionBet::kPassLine, shooter, stored, results, ranking);
    EXPECT_EQ(stored, c.expected);
    EXPECT_EQ(results.orientations, c.expected);
    EXPECT_FALSE(results.expectationDetermined);
    EXPECT_EQ(results.expectation, 0.5);
    // The 5/9 listing right after the word shows that an undecided phase does not stop the later
    // ones.
    EXPECT_NE(results.report.find("4/10 points:\r\n  unclear\r\n5/9 points:\r\n  1) "), std::string::npos);
    EXPECT_NE(results.report.find("\r\nAn optimal dice set was not determined\r\nfor all point rolls."),
              std::string::npos);
    // The two spaces belong to the bet's expectation line; a listed set has one space before its
    // figure and does not match.
    EXPECT_EQ(results.report.find("exp.=  "), std::string::npos);
  }
}

}  // namespace
}  // namespace rolvane
