#include "bets/bet_resolution.h"

#include "report/report_text.h"

#include <rolvane/bet_module.h>

#include <cinttypes>

namespace tumblecore {

namespace {

// Tells the placing module, when it wants to know, that its bet is done.
void NotifyModule(BetContext* context) {
  if (context == nullptr || context->system == nullptr) return;
  const BetModule* module = context->system->module;
  if (module != nullptr && module->BetResolved != nullptr) module->BetResolved(context);
}

} // namespace

namespace roll_resolution {

void DebugRolled(CrapsSim& sim, const Shooter& shooter, int32_t die1, int32_t die2) {
  sim.report.DebugLine("Simulation roll # %" PRId64 ": shooter '%s' rolled (%d, %d)", sim.setup.runDice.total,
                       ReportText(sim.report, shooter.shooter_name).c_str(), die1, die2);
}

namespace {

[[gnu::noinline, gnu::cold]] void DebugTakeDown(CrapsSim& sim, const BetRecord& bet) {
  sim.report.DebugLine("Deleting %s bet, id: %d", RVGetBetTypeStr(bet.betType), static_cast<int32_t>(bet.betId));
}

// A module changed the book while told of its bet: the bet is found again
// by its id rather than by a slot that may now hold another.
[[gnu::noinline, gnu::cold]] void TakeDownMovedBet(BetBook& book, uint32_t betId) {
  if (int32_t movedTo = -1; book.FindById(betId, &movedTo) != nullptr) book.RemoveAt(static_cast<size_t>(movedTo));
}

} // namespace

void TakeDownFinished(CrapsSim& sim, BetBook& book, size_t index) {
  const BetRecord& bet = book.bets[index];
  const uint32_t betId = bet.betId;
  BetContext* context = bet.context;
  if (sim.report.DebugOn()) DebugTakeDown(sim, bet);
  NotifyModule(context);
  // A module must leave the book alone here.
  if (index < book.bets.size() && book.bets[index].betId == betId) {
    book.RemoveAt(index);
  } else {
    TakeDownMovedBet(book, betId);
  }
}

} // namespace roll_resolution

int32_t ResolveRoll(CrapsSim& sim, BetBook& book, Shooter& shooter, int32_t die1, int32_t die2) {
  return ResolveRollInline(sim, book, shooter, die1, die2, sim.report.DebugOn());
}

}  // namespace tumblecore
