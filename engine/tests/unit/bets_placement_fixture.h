// A simulation inside a betting call, for the bet placement tests.
#pragma once

#include "sim/craps_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblecore {

class BetPlacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    sim_.insideBetCall = 1;
    sim_.betsToPlayer = 1;
    sim_.setup.gameState.comeOut = 1;
  }

  void PointPhase(int32_t point) {
    sim_.setup.gameState.comeOut = 0;
    sim_.setup.gameState.point = point;
  }

  // Places with the usual flags; returns the id (0 when refused).
  uint32_t Place(int32_t betType, int32_t amount, int32_t number = -1, int32_t oddsRequest = RV_ODDS_NONE) {
    uint32_t id = 0;
    RVAddBet(&sim_, betType, amount, number, oddsRequest, 0, &id, 0, 0, 0);
    return id;
  }

  // A contract bet that has seen its first roll and moved to its number.
  uint32_t EstablishedBet(int32_t betType, int32_t amount, int32_t number) {
    const int32_t comeOut = sim_.setup.gameState.comeOut;
    sim_.setup.gameState.comeOut = (betType == BET_PASS || betType == BET_DONT_PASS) ? 1 : 0;
    const uint32_t id = Place(betType, amount);
    sim_.setup.gameState.comeOut = comeOut;
    BetRecord* bet = sim_.playerBook.FindById(id);
    EXPECT_NE(bet, nullptr);
    if (bet != nullptr) {
      bet->isNew = 0;
      bet->number = number;
    }
    return id;
  }

  std::vector<std::string> Warnings() const { return sim_.warnings; }
  std::vector<std::string> Errors() const { return sim_.errors; }

  CrapsSim sim_;
};

}  // namespace tumblecore
