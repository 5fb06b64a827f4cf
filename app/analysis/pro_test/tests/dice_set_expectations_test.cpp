#include "pro_test/dice_set_expectations.h"

#include "binomial_reference.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// 40 of 90 rolls on axis is exactly a random shooter's rate: every cell of
// every dice set is 1/36, so every set throws fair dice.
ProTestRecord FairRecord() { return testing::Record(90, 40); }

PhaseDiceSets Sets(std::array<DieOrientation, 8> orientations) { return PhaseDiceSets::FromOrientations(orientations); }

class FairDiceEdges : public ::testing::TestWithParam<int> {};

TEST_P(FairDiceEdges, MatchTheTextbookFigures) {
  const int m = GetParam();
  // Flat bet with m times odds: the odds are a fair bet made on the 2/3 of
  // decisions that set a point, so the flat bet's 7/495 is spread over
  // 1 + 2m/3 units wagered.
  const double passLine = -(7.0 / 495.0) / (1.0 + 2.0 * m / 3.0);
  // The don't pass loses 3/220 per flat bet; a push on 12 (1/36) is not a
  // decision. Small odds lay m units, large odds lay enough to win m units
  // (the lay is 2, 1.5 or 1.2 times the win for 4/10, 5/9, 6/8: on the 2/3
  // of decisions with a point that averages 1.5 units per unit won).
  const double dontSmall = -(3.0 / 220.0) / (1.0 + 2.0 * m / 3.0 - 1.0 / 36.0);
  const double dontLarge = -(3.0 / 220.0) / (1.0 + m - 1.0 / 36.0);
  for (const auto& orientations : {std::array<DieOrientation, 8>{4, 4, 4, 4, 4, 4, 4, 4},
                                   std::array<DieOrientation, 8>{14, 10, 0, 23, 7, 12, 21, 3}}) {
    ProTestRecord record = FairRecord();
    const PhaseDiceSets sets = Sets(orientations);
    const auto pass = PassLineEdge(record, m, sets);
    ASSERT_TRUE(pass.has_value());
    EXPECT_NEAR(*pass, passLine, 1e-12);
    const auto dont = DontPassEdge(record, m, sets);
    ASSERT_TRUE(dont.has_value());
    EXPECT_NEAR(dont->smallOdds, dontSmall, 1e-12);
    EXPECT_NEAR(dont->largeOdds, dontLarge, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(OddsMultiples, FairDiceEdges, ::testing::Values(0, 1, 2, 5, 100));

TEST(FairDiceEdges, PrintedFigures) {
  ProTestRecord record = FairRecord();
  const PhaseDiceSets hardway = Sets({4, 4, 4, 4, 4, 4, 4, 4});
  EXPECT_NEAR(*PassLineEdge(record, 0, hardway) * 100, -1.414141, 5e-7);
  EXPECT_NEAR(*PassLineEdge(record, 1, hardway) * 100, -0.848485, 5e-7);
  EXPECT_NEAR(*PassLineEdge(record, 2, hardway) * 100, -0.606061, 5e-7);
  // Without odds both don't-pass figures agree.
  const auto dont = DontPassEdge(record, 0, hardway);
  EXPECT_DOUBLE_EQ(dont->smallOdds, dont->largeOdds);
}

TEST(DiceSetExpectations, RefusedProbabilitiesGiveNoFigure) {
  // No rolls and no passes: the dice model has no weight to share out.
  ProTestRecord empty = testing::Record(0, 0);
  const PhaseDiceSets sets = Sets({4, 4, 4, 4, 4, 4, 4, 4});
  EXPECT_FALSE(PassLineEdge(empty, 1, sets).has_value());
  EXPECT_FALSE(DontPassEdge(empty, 1, sets).has_value());
  // A set that is no dice set, in any phase.
  ProTestRecord fair = FairRecord();
  EXPECT_FALSE(PassLineEdge(fair, 0, Sets({4, 4, 4, 4, 4, 4, 30, 4})).has_value());
  EXPECT_FALSE(PassLineEdge(fair, 0, Sets({24, 4, 4, 4, 4, 4, 4, 4})).has_value());
}

TEST(DiceSetExpectations, PayoffVectorsPerPhase) {
  struct Case {
    DecisionBet bet;
    int point;
    int32_t m;
    PayoffVector expected;
  };
  //                        2   3  4  5  6   7  8  9 10 11  12
  const Case cases[] = {
      {DecisionBet::kPassLine, 0, 3, {-1, -1, 0, 0, 0, 1, 0, 0, 0, 1, -1}},
      {DecisionBet::kDontPass, 0, 3, {1, 1, 0, 0, 0, -1, 0, 0, 0, -1, 0}},
      {DecisionBet::kPassLine, 4, 2, {0, 0, 5, 0, 0, -3, 0, 0, 0, 0, 0}},
      {DecisionBet::kPassLine, 9, 2, {0, 0, 0, 0, 0, -6, 0, 8, 0, 0, 0}},
      {DecisionBet::kPassLine, 6, 2, {0, 0, 0, 0, 17, -15, 0, 0, 0, 0, 0}},
      {DecisionBet::kDontPass, 10, 2, {0, 0, 0, 0, 0, 3, 0, 0, -5, 0, 0}},
      {DecisionBet::kDontPass, 8, 0, {0, 0, 0, 0, 0, 5, -5, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecisionPayoffs(c.bet, c.point, c.m), c.expected) << "point " << c.point;
  }
}

TEST(DiceSetExpectations, ProbabilityTextListsEveryOutcomeOfEachPhase) {
  ProTestRecord record = FairRecord();
  const std::string text = FormatDiceSetProbabilities(record, Sets({4, 4, 14, 10, 0, 0, 1, 2}));
  const std::string hardway = std::string(FrontName(4)) + "/" + FrontName(4);
  EXPECT_EQ(text.rfind("Come out roll:\r\n  dice set:\r\n" + hardway + "\r\n  probability per roll:\r\n  - 11: 2.7778%\r\n", 0),
            0u)
      << text.substr(0, 200);
  EXPECT_NE(text.find("6/8 point roll:\r\n"), std::string::npos);
  EXPECT_NE(text.find("  - 7: 16.6667%\r\n"), std::string::npos);
}

}  // namespace
}  // namespace rolvane
