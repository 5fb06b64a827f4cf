/*
 * Checks the payoffs of a place bet, the computed dice sets and the text made from them. The
 * helper runs the evaluation before it sets the bet, as the optimiser works on the evaluated
 * record. The tests then compute the results, except where only the wording is of interest, and
 * search the text for its fixed parts, since the edge itself is not pinned to a number.
 */
#include "pro_test_wizard_flow.h"
#include "pro_test_wizard_results.h"

#include <gtest/gtest.h>

using namespace rolvane;

namespace {

ProTestWizardData Evaluated(int32_t bet, int32_t odds, int32_t pointChoice) {
  ProTestWizardData data;
  data.rolls = 300;
  data.pro1Passes = 170;
  data.pro2Passes = 42;
  data.pro3Failures = 42;
  EvaluateProTestWizard(data);
  data.bet = bet;
  data.odds = odds;
  data.pointChoice = pointChoice;
  return data;
}

TEST(ProTestWizardResults, PlaceBetPayoffsPerPoint) {
  const std::array<int32_t, 11> onSix = PlaceBetPayoffs(6);
  // The index is the dice sum less 2: the 6 at index 4 wins 7, and the 7 at index 5 loses the 6
  // staked.
  EXPECT_EQ(onSix, (std::array<int32_t, 11>{0, 0, 0, 0, 7, -6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PlaceBetPayoffs(10)[8], 9);
  EXPECT_EQ(PlaceBetPayoffs(10)[5], -5);
  EXPECT_EQ(PlaceBetPayoffs(5)[3], 7);
}

TEST(ProTestWizardResults, APassBetShowsItsOddsEdgeAndFourPhases) {
  ProTestWizardData data = Evaluated(kWizardBetPass, 2, 2);
  ComputeProTestWizardResults(data);
  ASSERT_TRUE(data.results.expectationDetermined);
  const std::string text = FormatWizardResults(data);
  // rfind from position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(text.rfind("Bet type: pass (2 odds)\r\nPotential player edge: ", 0), 0u) << text;
  EXPECT_NE(text.find("Optimal dice sets:\r\n    - Come out roll: "), std::string::npos);
  EXPECT_NE(text.find("    - 6/8 points: "), std::string::npos);
  for (DieOrientation orientation : data.results.orientations) {
    EXPECT_GE(orientation, 0);
    EXPECT_LT(orientation, 24);
  }
}

TEST(ProTestWizardResults, APlaceBetHasOneSetTheBestNotRemoved) {
  // Choice 2 is the third point, the 6.
  ProTestWizardData data = Evaluated(kWizardBetPlace, 1, 2);
  ComputeProTestWizardResults(data);
  ASSERT_TRUE(data.results.expectationDetermined);
  EXPECT_LT(data.results.orientations[0], 24);
  EXPECT_LT(data.results.orientations[1], 24);
  const std::string text = FormatWizardResults(data);
  EXPECT_EQ(text.rfind("Bet type: place (6 point)\r\n", 0), 0u);
  EXPECT_NE(text.find("Optimal dice set:\r\n    - "), std::string::npos);
  EXPECT_EQ(text.find("Come out roll"), std::string::npos);
}

TEST(ProTestWizardResults, AnEdgeThatCouldNotBeDeterminedIsSaidSo) {
  ProTestWizardData data = Evaluated(kWizardBetDontPass, 1, 2);
  // Set by hand with nothing computed, so the test does not depend on finding a bet that the
  // optimiser cannot settle.
  data.results.expectationDetermined = false;
  const std::string text = FormatWizardResults(data);
  EXPECT_NE(text.find("Potential player edge: could not be determined\r\n"), std::string::npos);
  EXPECT_NE(text.find("on don't pass bet edges"), std::string::npos);
}

}  // namespace
