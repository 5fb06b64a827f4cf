// Deciding the bets of a book after each throw.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tumblecore/tumblecore.h>

#include "bets/bet_book.h"
#include "bets/bet_decisions.h"
#include "sim/craps_sim.h"
#include "stats/dice_histogram.h"

namespace tumblecore {

// Decides every live bet of `book` on the throw (die1, die2): records the
// throw in the dice statistics, settles and removes the decided bets (calling
// the placing module's BetResolved entry), and moves the game state on.
// Returns 1 while the hand goes on, 0 when the shooter sevened out.
// Called by the run once per throw, on the player's book.
int32_t ResolveRoll(CrapsSim& sim, BetBook& book, Shooter& shooter, int32_t die1, int32_t die2);

// Refuses table rules that resolution cannot pay with: a payout pair whose
// "to" is not above 0 (it divides every payout) or whose "from" is negative.
// Adds one error naming each bad pair and returns false when any is found.
// The run calls it before the first throw.
bool ValidateTableRules(CrapsSim& sim);

namespace roll_resolution {

// The debug line of a throw.
void DebugRolled(CrapsSim& sim, const Shooter& shooter, int32_t die1, int32_t die2);

// Takes a finished bet down: tells its module, and moves the book's last bet
// into its slot.
void TakeDownFinished(CrapsSim& sim, BetBook& book, size_t index);

inline bool IsPointNumber(int32_t sum) {
  return sum == 4 || sum == 5 || sum == 6 || sum == 8 || sum == 9 || sum == 10;
}

inline void RecordRoll(CrapsSim& sim, Shooter& shooter, int32_t die1, int32_t die2, bool comeOut) {
  const auto outcomeIndex = static_cast<uint32_t>((die1 - 1) * 6 + (die2 - 1));
  const auto sumIndex = static_cast<uint32_t>(die1 + die2 - 2);
  RecordLoggedThrowAt(sim.handDice, die1, die2, outcomeIndex, sumIndex);
  RecordThrowAt(shooter.allDice, outcomeIndex, sumIndex);
  RecordThrowAt(sim.setup.runDice, outcomeIndex, sumIndex);
  // Picked by a conditional move rather than a branch: come-out and point
  // throws alternate at random.
  RecordThrowAt(comeOut ? shooter.comeOutDice : shooter.pointDice, outcomeIndex, sumIndex);
}

// The point is set, made or sevened out. Returns 0 on a seven-out.
inline int32_t MoveGameState(CrapsSim& sim, const RollFacts& roll) {
  GameState& state = sim.setup.gameState;
  if (roll.comeOut) {
    if (IsPointNumber(roll.sum)) {
      state.point = roll.sum;
      state.comeOut = 0;
    } else {
      sim.report.Outdent(); // the come-out decided itself
    }
    return 1;
  }
  if (roll.sum == 7) {
    state.comeOut = 1;
    if (sim.report.DebugOn()) sim.report.DebugLine("Shooter sevened out. Passing the dice to next shooter");
    sim.report.Outdent();
    return 0;
  }
  if (roll.sum == state.point) {
    state.comeOut = 1;
    sim.report.Outdent();
  }
  return 1;
}

} // namespace roll_resolution

// ResolveRoll compiled into its caller: the run's loop for the common hand
// uses it, where the call and the saving of registers would cost more than
// the inlined body's spills. `debugOn` is the report's debug switch, which
// does not change during a run: a caller that has it off passes a constant.
[[gnu::always_inline]] inline int32_t ResolveRollInline(CrapsSim& sim, BetBook& book, Shooter& shooter,
                                                        int32_t die1, int32_t die2, bool debugOn) {
  using namespace roll_resolution;
  const bool comeOut = sim.setup.gameState.comeOut != 0;
  RecordRoll(sim, shooter, die1, die2, comeOut);
  const RollFacts roll{die1, die2, die1 + die2, comeOut};
  if (debugOn) DebugRolled(sim, shooter, die1, die2);

  // Removal moves the last bet into the freed slot, so the walk stays at
  // that slot and every bet is looked at once. Deciding a bet may call a
  // module, so the book is looked up again after every decision.
  BetRecord* first = book.bets.data();
  BetRecord* end = first + book.bets.size();
  size_t index = 0;
  for (BetRecord* bet = first; bet != end;) {
    if ((bet->inPlay == 0 && !IsContractBet(bet->betType)) || ThrowLeavesContractBetAlone(*bet, roll)) {
      ++bet;
      ++index;
      continue;
    }
    if (DecideBet(sim, book, *bet, shooter, roll)) {
      TakeDownFinished(sim, book, index);
    } else {
      bet->isNew = 0;
      ++index;
    }
    const size_t count = book.bets.size();
    if (index >= count) break;
    first = book.bets.data();
    end = first + count;
    bet = first + index;
  }
  return MoveGameState(sim, roll);
}

}  // namespace tumblecore
