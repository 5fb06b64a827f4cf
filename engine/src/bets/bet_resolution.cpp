#include "bets/bet_resolution.h"

#include "bets/bet_book.h"
#include "bets/bet_decisions.h"
#include "report/report_text.h"
#include "sim/craps_sim.h"
#include "stats/dice_histogram.h"

#include <rolvane/bet_module.h>

#include <cinttypes>

namespace {

bool IsPointNumber(int32_t sum) {
  return sum == 4 || sum == 5 || sum == 6 || sum == 8 || sum == 9 || sum == 10;
}

void RecordRoll(CrapsSim& sim, Shooter& shooter, int32_t die1, int32_t die2, bool comeOut) {
  const int32_t outcomeIndex = (die1 - 1) * 6 + (die2 - 1);
  const int32_t sumIndex = die1 + die2 - 2;
  RecordLoggedThrowAt(sim.handDice, die1, die2, outcomeIndex, sumIndex);
  RecordThrowAt(shooter.allDice, outcomeIndex, sumIndex);
  RecordThrowAt(sim.setup.runDice, outcomeIndex, sumIndex);
  // Picked by a conditional move rather than a branch: come-out and point
  // throws alternate at random.
  RecordThrowAt(comeOut ? shooter.comeOutDice : shooter.pointDice, outcomeIndex, sumIndex);
}
// Tells the placing module, when it wants to know, that its bet is done.
void NotifyModule(BetContext* context) {
  if (context == nullptr || context->system == nullptr) return;
  const BetModule* module = context->system->module;
  if (module != nullptr && module->BetResolved != nullptr) module->BetResolved(context);
}

// Takes a finished bet down: moves the book's last bet into its slot.
void TakeDownFinished(CrapsSim& sim, BetBook& book, size_t index) {
  const BetRecord& bet = book.bets[index];
  const uint32_t betId = bet.betId;
  BetContext* context = bet.context;
  if (sim.report.DebugOn()) {
    sim.report.DebugLine("Deleting %s bet, id: %d", RVGetBetTypeStr(bet.betType), static_cast<int32_t>(betId));
  }
  NotifyModule(context);
  // A module must leave the book alone here; if one did not, the bet is
  // found again by its id rather than by a slot that may now hold another.
  if (index < book.bets.size() && book.bets[index].betId == betId) {
    book.RemoveAt(index);
  } else if (int32_t movedTo = -1; book.FindById(betId, &movedTo) != nullptr) {
    book.RemoveAt(static_cast<size_t>(movedTo));
  }
}

// The point is set, made or sevened out. Returns 0 on a seven-out.
int32_t MoveGameState(CrapsSim& sim, const RollFacts& roll) {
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

} // namespace

int32_t ResolveRoll(CrapsSim& sim, BetBook& book, Shooter& shooter, int32_t die1, int32_t die2) {
  const bool comeOut = sim.setup.gameState.comeOut != 0;
  RecordRoll(sim, shooter, die1, die2, comeOut);
  const RollFacts roll{die1, die2, die1 + die2, comeOut};
  // Checked here as well: the hot path skips even the call when debug is off.
  if (sim.report.DebugOn()) {
    sim.report.DebugLine("Simulation roll # %" PRId64 ": shooter '%s' rolled (%d, %d)", sim.setup.runDice.total,
                         ReportText(sim.report, shooter.shooter_name).c_str(), die1, die2);
  }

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
