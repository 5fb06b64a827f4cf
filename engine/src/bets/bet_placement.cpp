// Placing a bet: the table's placement rules, with amounts clamped to the
// table limits.
#include "bets/bet_book.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"
#include "stats/running_stats.h"

namespace tumblecore {

namespace {

bool IsPlaceNumber(int32_t number) {
  return number == 4 || number == 5 || number == 6 || number == 8 || number == 9 || number == 10;
}

int32_t ClampToTableLimits(CrapsSim& sim, int32_t amount) {
  const TableRules& rules = sim.setup.tableRules;
  if (amount < rules.table_min) {
    AddWarningUnique(sim, "A requested wager was less than the minimum. Adjusted to the table min");
    return rules.table_min;
  }
  if (rules.table_max > 0 && amount > rules.table_max) {
    AddWarningUnique(sim, "A requested wager was greater than the maximum. Adjusted to the table max");
    return rules.table_max;
  }
  return amount;
}

// Applies the type's rules: false (with the error listed) refuses the bet;
// otherwise number holds what the bet stores.
bool CheckTypeRules(CrapsSim& sim, int32_t betType, int32_t& number) {
  const bool comeOut = sim.setup.gameState.comeOut != 0;
  const int32_t requested = number;
  number = -1;
  switch (betType) {
    case BET_PASS:
    case BET_DONT_PASS:
      if (comeOut) return true;
      AddError(sim, "'%s' bets can only be placed on the shooter's come out (first) roll", RVGetBetTypeStr(betType));
      return false;
    case BET_ODDS:
    case BET_LAY_ODDS:
      AddError(sim, "'%s' bets can only be placed on an existing bet", RVGetBetTypeStr(betType));
      return false;
    case BET_COME:
    case BET_DONT_COME:
      if (!comeOut) return true;
      AddError(sim, "'%s' bets can only be placed after the shooter's come out roll", RVGetBetTypeStr(betType));
      return false;
    case BET_PLACE:
      if (!IsPlaceNumber(requested)) {
        AddError(sim, "%s bets can only be placed on 4, 5, 6, 8, 9 and 10", "place");
        return false;
      }
      number = requested;
      return true;
    case BET_BUY:
    case BET_LAY:
      // Paid at the true odds of the number: 7 has none, and no roll makes
      // a number outside 2 to 12.
      if (OddsPair odds{}; !TrueOdds(requested, odds)) {
        AddError(sim, "%s bets can only be placed on 2, 3, 4, 5, 6, 8, 9, 10, 11 and 12", RVGetBetTypeStr(betType));
        return false;
      }
      number = requested;
      return true;
    case BET_BIG_6_8:
      if (requested != 6 && requested != 8) {
        AddError(sim, "Big 6 or 8 bets can only be made on a 6 or 8");
        return false;
      }
      number = requested;
      return true;
    case BET_HARDWAY:
      if (requested != 4 && requested != 6 && requested != 8 && requested != 10) {
        AddError(sim, "Hardway bets can only be made on a 4, 6, 8, 10");
        return false;
      }
      number = requested;
      return true;
    default: // field and the one-roll bets carry no number
      return true;
  }
}

// The arguments of RVAddBet.
struct BetRequest {
  int32_t betType;
  int32_t amount;
  int32_t number;
  int32_t oddsRequest;
  int32_t working;
  uint32_t* outBetId;
  int32_t leaveUp;
  int32_t hopDie1;
  int32_t hopDie2;
};

// The new bet goes into the book, and its stake off the player's money; its
// id to the caller that asked for it. Answers RVAddBet's 1.
[[gnu::always_inline]] inline int32_t PutInBook(CrapsSim& sim, BetBook& book, uint32_t betId, const BetRequest& request) {
  book.bets.push_back(BetRecord{.betId = betId,
                                .betType = request.betType,
                                .number = request.number,
                                .amount = request.amount,
                                .oddsAmount = 0,
                                .isNew = 1,
                                .working = request.working & 0xFF,
                                .leaveUp = request.leaveUp & 0xFF,
                                .inPlay = 1,
                                .hopDie1 = request.hopDie1,
                                .hopDie2 = request.hopDie2,
                                .placedAtThrow = sim.setup.runDice.total,
                                .oddsRequest = request.oddsRequest,
                                .context = sim.setup.currentContext});
  AddStat(sim.setup.stakeStats, -static_cast<double>(request.amount), sim.betsToPlayer);
  if (request.outBetId != nullptr) *request.outBetId = betId;
  return 1;
}

// Places the bet by every rule, listing what it refuses or adjusts: the
// bets that RVAddBet cannot take at once. Out of line, so that the common
// placement saves few registers; the request comes packed, so the arguments
// that arrive on the stack stay in their slots until the common path stores
// them.
[[gnu::noinline, gnu::cold]] int32_t PlaceBetByRules(CrapsSim& sim, const BetRequest& request) {
  auto [betType, amount, number, oddsRequest, working, outBetId, leaveUp, hopDie1, hopDie2] = request;
  if (!sim.insideBetCall) {
    AddError(sim, "Bets can only be placed in the bet script function (not the walkup function)");
    return 0;
  }
  if (betType < 0 || betType >= BET_TYPE_COUNT) {
    AddError(sim, "Bet type %d is not a known bet type", betType);
    return 0;
  }
  amount = ClampToTableLimits(sim, amount);
  if (!CheckTypeRules(sim, betType, number)) return 0;
  if (oddsRequest < RV_ODDS_MAX) {
    // Resolution would put the request on the bet as negative odds.
    AddWarningUnique(sim, "An automatic odds request below -2 was ignored. No automatic odds will be added");
    oddsRequest = RV_ODDS_NONE;
  }

  BetBook& book = CurrentBook(sim);
  const uint32_t betId = book.TakeNextId();
  if (sim.betsToPlayer && sim.report.DebugOn()) {
    sim.report.DebugLine("Adding %s bet type for $%d.00 (bet id %u)", RVGetBetTypeStr(betType), amount, betId);
    if (betType == BET_HOP) {
      sim.report.DebugIndented("- hop bet dice outcome: %d, %d", hopDie1, hopDie2);
    } else if (number != -1) {
      sim.report.DebugIndented("- bet has point value of %d", number);
    }
  }

  return PutInBook(sim, book, betId, {betType, amount, number, oddsRequest, working, outBetId, leaveUp, hopDie1, hopDie2});
}

// The bet types that store no number and pass the type rules without a
// word, by table state: bit 2 * type + 1 on the come-out roll, bit 2 * type
// after it. The types that carry a number or are refused have neither bit.
constexpr uint64_t PlainTypeBits(int32_t betType, bool onComeOut, bool afterComeOut) {
  return (uint64_t{onComeOut} << (2 * betType + 1)) | (uint64_t{afterComeOut} << (2 * betType));
}
constexpr uint64_t kPlainTypes =
    PlainTypeBits(BET_PASS, true, false) | PlainTypeBits(BET_DONT_PASS, true, false) |
    PlainTypeBits(BET_COME, false, true) | PlainTypeBits(BET_DONT_COME, false, true) |
    PlainTypeBits(BET_FIELD, true, true) | PlainTypeBits(BET_ANY_SEVEN, true, true) |
    PlainTypeBits(BET_ANY_CRAPS, true, true) | PlainTypeBits(BET_CRAPS_2, true, true) |
    PlainTypeBits(BET_CRAPS_3, true, true) | PlainTypeBits(BET_CRAPS_12, true, true) |
    PlainTypeBits(BET_YO_11, true, true) | PlainTypeBits(BET_HOP, true, true);

} // namespace

// A bet inside the table limits, of a type that needs no number and suits
// the roll, with no debug output, is placed here directly; PlaceBetByRules
// takes every other one and gives it the same outcome it always had.
extern "C" TUMBLECORE_API int32_t RVAddBet(CrapsSim* handle, int32_t betType, int32_t amount,
                                           int32_t number, int32_t oddsRequest, int32_t working,
                                           uint32_t* outBetId, int32_t leaveUp, int32_t hopDie1,
                                           int32_t hopDie2) {
  if (handle == nullptr) return 0;
  CrapsSim& sim = *FromHandle(handle);
  const TableRules& rules = sim.setup.tableRules;
  // The limits treat -1 as the table minimum, so the careful path gets the
  // same answers from the stake as from the amount.
  const int32_t stake = amount == -1 ? rules.table_min : amount;
  const uint32_t typeBit = 2 * static_cast<uint32_t>(betType) + (sim.setup.gameState.comeOut != 0 ? 1 : 0);
  BetBook& book = CurrentBook(sim);
  // A full book grows on the careful path, which keeps this one free of
  // calls.
  if (!sim.insideBetCall || static_cast<uint32_t>(betType) >= BET_TYPE_COUNT || ((kPlainTypes >> typeBit) & 1) == 0 ||
      stake < rules.table_min || (rules.table_max > 0 && stake > rules.table_max) || oddsRequest < RV_ODDS_MAX ||
      (sim.betsToPlayer && sim.report.DebugOn()) || book.bets.size() == book.bets.capacity()) [[unlikely]] {
    return PlaceBetByRules(sim, {betType, stake, number, oddsRequest, working, outBetId, leaveUp, hopDie1, hopDie2});
  }

  const uint32_t betId = book.TakeNextId();
  return PutInBook(sim, book, betId, {betType, stake, -1, oddsRequest, working, outBetId, leaveUp, hopDie1, hopDie2});
}

}  // namespace tumblecore
