/*
 * Judges one live bet against one throw. DecideBet picks the rule by bet type; the rule compares
 * the throw with the bet's number or dice, picks a payout pair and hands it to the settlement,
 * whose nonzero answer becomes true. False also covers a throw that leaves the bet undecided.
 * Payouts come from the table rules, from the true odds or are even money. Pass, come and their
 * don't sides go through two stages: while isNew is set a throw can settle them or give them a
 * number, and later throws are judged against that number and any odds.
 */
#include "bets/bet_decisions.h"

#include "bets/bet_book.h"
#include "bets/bet_settlement.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

namespace tumblecore {

namespace {

// Besides the flat contract bets and the plain field wins, this is the fallback where a bet's
// number has no payout pair, so settlement still gets a nonzero divisor after the error is listed.
constexpr OddsPair kEvenMoney{1, 1};

// One decision; `vig` only for buy and lay bets.
bool Win(CrapsSim& sim, BetRecord& bet, OddsPair odds, Shooter& shooter, bool vig = false) {
  return SettleBet(sim, bet, odds.from, odds.to, shooter, vig) != 0;
}

// The sign of the first value tells the outcome to settlement: losses here pass a negative one, a
// push passes 0, wins pass the payout pair. At -1 to 1 the whole stake goes.
bool Lose(CrapsSim& sim, BetRecord& bet, Shooter& shooter) {
  return SettleBet(sim, bet, -1, 1, shooter, false) != 0;
}

// For bets that a single throw always decides: whatever does not win loses, and the payout pair is
// ignored on a loss.
bool WinOrLose(CrapsSim& sim, BetRecord& bet, bool won, OddsPair odds, Shooter& shooter) {
  return won ? Win(sim, bet, odds, shooter) : Lose(sim, bet, shooter);
}

// A place bet that is not working sits out come-out rolls only; once a point is set it is live
// whatever its working flag says.
bool DecidePlace(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  if (!bet.working && roll.comeOut) return false;
  if (roll.sum == bet.number) {
    const TableRules& rules = sim.setup.tableRules;
    OddsPair odds = kEvenMoney;
    switch (bet.number) {
      case 6: case 8: odds = {rules.place_68_odds_from, rules.place_68_odds_to}; break;
      case 5: case 9: odds = {rules.place_59_odds_from, rules.place_59_odds_to}; break;
      case 4: case 10: odds = {rules.place_410_odds_from, rules.place_410_odds_to}; break;
      // Reached only when the bet's number is thrown, so a bad number stays unnoticed until then;
      // the bet is still settled, at even money.
      default: AddError(sim, "Internal error: place bet on impossible point"); break;
    }
    return Win(sim, bet, odds, shooter);
  }
  if (roll.sum == 7) return Lose(sim, bet, shooter);
  return false;
}

// The working flag is not consulted, so the bet can win or lose on a come-out roll too.
bool DecideBig68(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  const TableRules& rules = sim.setup.tableRules;
  if (roll.sum == bet.number) return Win(sim, bet, {rules.big_68_odds_from, rules.big_68_odds_to}, shooter);
  if (roll.sum == 7) return Lose(sim, bet, shooter);
  return false;
}

bool DecideBuy(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  if (!bet.working && roll.comeOut) return false;
  OddsPair odds{};
  // Checked on every throw where the bet is live, not just on a hit. TrueOdds refuses only 7 and
  // numbers outside 2 to 12, and leaves 1 to 1 behind when it does.
  if (!TrueOdds(bet.number, odds)) AddError(sim, "Internal error: buy bet on impossible point");
  if (roll.sum == bet.number) return Win(sim, bet, odds, shooter, true);
  // A loss carries the odds so that the vig, when charged, is on the stake.
  if (roll.sum == 7) return SettleBet(sim, bet, -odds.from, odds.to, shooter, true) != 0;
  return false;
}

// A lay is the reverse of a buy: it wins on a seven and loses on its number. It has no working
// test, so come-out rolls count.
bool DecideLay(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  OddsPair odds{};
  if (!TrueOdds(bet.number, odds)) AddError(sim, "Internal error: buy bet on impossible point");
  // A loss carries the reversed odds so that the vig, when charged, is on
  // the win the lay would have made.
  if (roll.sum == bet.number) return SettleBet(sim, bet, -odds.to, odds.from, shooter, true) != 0;
  if (roll.sum == 7) {
    if (!TrueOdds(bet.number, odds)) AddError(sim, "Internal error: lay bet on impossible point");
    // The true odds are turned round because the lay is on the likelier side: on a 4 they are 2 to
    // 1, so the lay is paid 1 to 2 and 40 wins 20 before any vig.
    return Win(sim, bet, {odds.to, odds.from}, shooter, true);
  }
  return false;
}

bool DecideField(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  const TableRules& rules = sim.setup.tableRules;
  switch (roll.sum) {
    case 2: return Win(sim, bet, {rules.field_2_odds_from, rules.field_2_odds_to}, shooter);
    case 12: return Win(sim, bet, {rules.field_12_odds_from, rules.field_12_odds_to}, shooter);
    case 3: case 4: case 9: case 10: case 11: return Win(sim, bet, kEvenMoney, shooter);
    // Totals 5, 6, 7 and 8 end here, so no throw leaves a field bet undecided.
    default: return Lose(sim, bet, shooter);
  }
}

bool DecideHardway(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  const TableRules& rules = sim.setup.tableRules;
  OddsPair odds = kEvenMoney;
  switch (bet.number) {
    case 4: case 10: odds = {rules.hard_410_odds_from, rules.hard_410_odds_to}; break;
    case 6: case 8: odds = {rules.hard_68_odds_from, rules.hard_68_odds_to}; break;
    default: AddError(sim, "Internal error: hardway bet on impossible point"); break;
  }
  // Placed after the number check, so an impossible number lists its error even on a throw where
  // the bet is off.
  if (!bet.working && roll.comeOut) return false;
  const int32_t hardFace = bet.number / 2;
  // Must come before the loss test, since the hard way has the same total as the easy ones: with
  // the bet on 8, 4-4 wins here, while 5-3 and 6-2 fall through and lose.
  if (roll.die1 == hardFace && roll.die2 == hardFace) return Win(sim, bet, odds, shooter);
  if (roll.sum == 7 || roll.sum == bet.number) return Lose(sim, bet, shooter);
  return false;
}

bool DecideHop(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  // The dice have no order: a hop on 2-5 also wins on 5-2. On a hit the thrown dice equal the
  // hopped ones, so they can tell below whether the pair payout applies.
  const bool hit = (roll.die1 == bet.hopDie1 && roll.die2 == bet.hopDie2) ||
                   (roll.die1 == bet.hopDie2 && roll.die2 == bet.hopDie1);
  if (!hit) return Lose(sim, bet, shooter);
  const TableRules& rules = sim.setup.tableRules;
  const OddsPair odds = roll.die1 == roll.die2 ? OddsPair{rules.hop_pair_odds_from, rules.hop_pair_odds_to}
                                               : OddsPair{rules.hop_odds_from, rules.hop_odds_to};
  return Win(sim, bet, odds, shooter);
}

// A contract bet's first roll established its number: it moves there and
// takes the odds it asked for.
void MoveToNumber(BetBook& book, BetRecord& bet, int32_t number) {
  bet.isNew = 0;
  // Has to be set before MaxOddsFor is asked, because that looks up the true odds by the bet's
  // number.
  bet.number = number;
  if (bet.oddsRequest == RV_ODDS_MAX) {
    // With double odds and 10 on don't pass, a point of 6 gives a base of 20 and a lay of 20 * 6 /
    // 5 = 24, which later wins 20 at 5 to 6.
    bet.oddsAmount = book.MaxOddsFor(bet);
  } else if (bet.oddsRequest >= 0) {
    bet.oddsAmount = bet.oddsRequest;
  }
  // Any other negative request is no odds: a negative stake would pay on a loss.
  if (bet.oddsAmount != 0) {
    CrapsSim& sim = *book.sim;
    if (sim.report.DebugOn()) sim.report.DebugLine("Adding automatic odds wager: $%d.00", bet.oddsAmount);
    // Negative because the odds go from the player onto the table; ReturnOddsOff books the
    // opposite sign when they come back undecided.
    RecordStakeMoved(sim, -static_cast<double>(bet.oddsAmount));
  }
}

bool DecideDoComeOut(CrapsSim& sim, BetBook& book, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  switch (roll.sum) {
    case 2: case 3: case 12: return Lose(sim, bet, shooter);
    case 7: case 11: return Win(sim, bet, kEvenMoney, shooter);
    // What is left is 4, 5, 6, 8, 9 or 10. False keeps the bet alive, and with isNew cleared the
    // next throw is judged by DecideDoOnNumber.
    default: MoveToNumber(book, bet, roll.sum); return false;
  }
}

bool DecideDontComeOut(CrapsSim& sim, BetBook& book, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  switch (roll.sum) {
    case 2: case 3: return Win(sim, bet, kEvenMoney, shooter);
    case 7: case 11: return Lose(sim, bet, shooter);
    // The barred 12: 0 to 1 neither pays nor takes the stake, yet it still goes through settlement
    // as a decision.
    case 12: return SettleBet(sim, bet, 0, 1, shooter, false) != 0;
    default: MoveToNumber(book, bet, roll.sum); return false;
  }
}

OddsPair ContractOdds(CrapsSim& sim, int32_t number) {
  OddsPair odds{};
  if (!TrueOdds(number, odds)) AddError(sim, "Internal error: bad max odds bet in roll resolution (invalid point)");
  return odds;
}

// Odds that are off leave the table with the bet, neither won nor lost.
void ReturnOddsOff(CrapsSim& sim, const BetRecord& bet) {
  RecordStakeMoved(sim, static_cast<double>(bet.oddsAmount));
}

bool DecideDoOnNumber(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  // Odds rest on a come-out roll unless the bet is set working. This matters for come bets, which
  // can still stand on a number when a new come-out begins.
  const bool oddsWork = bet.oddsAmount != 0 && (bet.working || !roll.comeOut);
  if (roll.sum == 7) {
    if (oddsWork) return SettleBetAndOdds(sim, bet, {-1, 1}, {-1, 1}, BET_ODDS, shooter) != 0;
    // With 10 flat and 20 in resting odds, a come-out seven takes the 10 and returns the 20. The
    // odds amount is read after settling, so the record must still be in place then.
    const bool finished = Lose(sim, bet, shooter);
    if (bet.oddsAmount != 0) ReturnOddsOff(sim, bet);
    return finished;
  }
  if (roll.sum == bet.number) {
    const OddsPair odds = ContractOdds(sim, bet.number);
    // The two parts are paid at different ratios: 10 flat with 20 odds on a 6 wins 10 at even
    // money plus 24 at 6 to 5.
    if (oddsWork) return SettleBetAndOdds(sim, bet, kEvenMoney, odds, BET_ODDS, shooter) != 0;
    const bool finished = Win(sim, bet, kEvenMoney, shooter);
    if (bet.oddsAmount != 0) ReturnOddsOff(sim, bet);
    return finished;
  }
  return false;
}

bool DecideDontOnNumber(CrapsSim& sim, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  // Lay odds always work.
  if (roll.sum == 7) {
    const OddsPair odds = ContractOdds(sim, bet.number);
    // Without odds the plain settlement is enough; the combined one is called only when there is
    // an odds amount to settle.
    if (bet.oddsAmount == 0) return Win(sim, bet, kEvenMoney, shooter);
    return SettleBetAndOdds(sim, bet, kEvenMoney, {odds.to, odds.from}, BET_LAY_ODDS, shooter) != 0;
  }
  if (roll.sum == bet.number) {
    if (bet.oddsAmount == 0) return Lose(sim, bet, shooter);
    return SettleBetAndOdds(sim, bet, {-1, 1}, {-1, 1}, BET_LAY_ODDS, shooter) != 0;
  }
  return false;
}

} // namespace

// The book is needed only by new contract bets, which ask it for their largest odds when they move
// to a number.
bool DecideBet(CrapsSim& sim, BetBook& book, BetRecord& bet, Shooter& shooter, const RollFacts& roll) {
  const TableRules& rules = sim.setup.tableRules;
  switch (bet.betType) {
    case BET_PASS:
    case BET_COME:
      return bet.isNew ? DecideDoComeOut(sim, book, bet, shooter, roll) : DecideDoOnNumber(sim, bet, shooter, roll);
    case BET_DONT_PASS:
    case BET_DONT_COME:
      return bet.isNew ? DecideDontComeOut(sim, book, bet, shooter, roll)
                       : DecideDontOnNumber(sim, bet, shooter, roll);
    case BET_PLACE: return DecidePlace(sim, bet, shooter, roll);
    case BET_BUY: return DecideBuy(sim, bet, shooter, roll);
    case BET_LAY: return DecideLay(sim, bet, shooter, roll);
    case BET_FIELD: return DecideField(sim, bet, shooter, roll);
    case BET_BIG_6_8: return DecideBig68(sim, bet, shooter, roll);
    case BET_HARDWAY: return DecideHardway(sim, bet, shooter, roll);
    case BET_ANY_SEVEN:
      return WinOrLose(sim, bet, roll.sum == 7, {rules.any_7_odds_from, rules.any_7_odds_to}, shooter);
    case BET_ANY_CRAPS:
      return WinOrLose(sim, bet, roll.sum == 2 || roll.sum == 3 || roll.sum == 12,
                       {rules.any_craps_odds_from, rules.any_craps_odds_to}, shooter);
    case BET_CRAPS_2:
      return WinOrLose(sim, bet, roll.sum == 2, {rules.craps_2_odds_from, rules.craps_2_odds_to}, shooter);
    case BET_CRAPS_3:
      return WinOrLose(sim, bet, roll.sum == 3, {rules.craps_3_odds_from, rules.craps_3_odds_to}, shooter);
    case BET_CRAPS_12:
      return WinOrLose(sim, bet, roll.sum == 12, {rules.craps_12_odds_from, rules.craps_12_odds_to}, shooter);
    case BET_YO_11:
      return WinOrLose(sim, bet, roll.sum == 11, {rules.yo_11_odds_from, rules.yo_11_odds_to}, shooter);
    case BET_HOP: return DecideHop(sim, bet, shooter, roll);
    default: return false; // odds are never records of their own; placement refuses other types
  }
}

}  // namespace tumblecore
