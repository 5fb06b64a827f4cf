// A simulation with a book of hand-made bets, for the resolution tests:
// bets go straight into the player's book, as if placed and left there.
#pragma once

#include "bets/bet_book.h"
#include "bets/bet_resolution.h"
#include "sim/craps_sim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tumblecore {

// Builds a simulation whose bets skip the usual placing, so a test fully controls what a throw
// meets. A BetSpec names just the fields that matter and defaults to a new $30 pass bet; Add turns
// it into a record in the player's book and Throw runs ResolveRoll over that book. Results are
// then read from the simulation and from the shooter, which persist between throws.
struct BetSpec {
  int32_t type = BET_PASS;
  int32_t amount = 30;
  int32_t number = -1;
  int32_t working = 0;
  int32_t leaveUp = 0;
  int32_t isNew = 1;
  int32_t oddsAmount = 0;
  int32_t oddsRequest = RV_ODDS_NONE;
  int32_t hopDie1 = 0;
  int32_t hopDie2 = 0;
};

class ResolutionTable {
public:
  ResolutionTable() : sim_(std::make_unique<CrapsSim>()) {
    std::strcpy(shooter.shooter_name, "Ann");
    // A fresh table is on the come-out; tests about a point must call OnPoint before they throw.
    ComeOut();
  }

  CrapsSim& sim() { return *sim_; }
  SimSetup& setup() { return sim_->setup; }
  TableRules& rules() { return sim_->setup.tableRules; }
  BetBook& book() { return sim_->playerBook; }

  void ComeOut() { setup().gameState = GameState{1, 0}; }
  void OnPoint(int32_t point) { setup().gameState = GameState{0, point}; }

  // Puts a bet into the player's book and returns its id.
  uint32_t Add(const BetSpec& spec, BetContext* context = nullptr) {
    BetRecord bet{};
    bet.betId = book().TakeNextId();
    bet.betType = spec.type;
    bet.number = spec.number;
    bet.amount = spec.amount;
    bet.oddsAmount = spec.oddsAmount;
    bet.isNew = spec.isNew;
    bet.working = spec.working;
    bet.leaveUp = spec.leaveUp;
    bet.inPlay = 1;
    bet.hopDie1 = spec.hopDie1;
    bet.hopDie2 = spec.hopDie2;
    bet.oddsRequest = spec.oddsRequest;
    bet.context = context;
    // The caller gets an id instead of a pointer, since later additions and removals can move
    // records. Find returns null once the bet is gone.
    book().bets.push_back(bet);
    return bet.betId;
  }

  int32_t Throw(int32_t die1, int32_t die2) { return ResolveRoll(sim(), book(), shooter, die1, die2); }

  const BetRecord* Find(uint32_t betId) { return book().FindById(betId); }

  // These three read the totals of the run; the shooter keeps separate ones.
  double NetWin() const { return sim_->setup.betStats.sum; }
  double Wagered() const { return sim_->setup.wagerStats.sum; }
  int64_t Events() const { return sim_->setup.betStats.count; }

  bool Warned(const char* text) const {
    for (const std::string& warning : sim_->warnings) {
      // The whole text must match, not a part of it.
      if (warning == text) return true;
    }
    return false;
  }

  Shooter shooter{};

private:
  std::unique_ptr<CrapsSim> sim_;
};

}  // namespace tumblecore
