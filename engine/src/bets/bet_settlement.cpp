#include "bets/bet_settlement.h"

#include "bets/payouts.h"
#include "bets/vig.h"
#include "sim/craps_sim.h"
#include "stats/running_stats.h"

#include <cstdlib>
#include <limits>

namespace tumblecore {

namespace {

void DebugPush(CrapsSim& sim, const BetRecord& bet, int32_t betType) {
  sim.report.DebugLine("%s bet pushed (bet id %u): no change to bankroll (zero win)", RVGetBetTypeStr(betType),
                       bet.betId);
}

// |from| for the vig base; a loss carries the odds negated.
int32_t Magnitude(int32_t from) {
  return from == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(from);
}

// The bet type first: it is the same from throw to throw, the sign of the
// win is not.
int32_t FinishedAfter(const BetRecord& bet, int32_t betType, double win) {
  return (IsStandingBet(betType) && bet.leaveUp != 0 && win > 0) ? 0 : 1;
}

// Every case: pushes, payouts at odds, vig and debug output. `betType` and
// `amount` are those of the stake being settled (the bet's own, or its odds).
[[gnu::noinline]] int32_t SettleStakeInFull(CrapsSim& sim, const BetRecord& bet, int32_t betType, int32_t amount,
                                            int32_t from, int32_t to, Shooter& shooter, bool vig) {
  SimSetup& setup = sim.setup;
  // Bets placed for the shooter alone leave the statistics untouched.
  const uint8_t record = sim.betsToPlayer;
  const bool debug = sim.report.DebugOn();

  double win = 0.0;
  bool pushed = false;
  bool vigApplies = vig;
  if (from == 0 || amount == 0) {
    pushed = true;
    vigApplies = false;
  } else {
    if (from < 0) {
      win = -static_cast<double>(amount);
    } else if (from == to) {
      win = static_cast<double>(amount);
    } else {
      win = static_cast<double>(PayoutFor(sim, amount, from, to, true));
    }
    if (win < 0) {
      if (debug) {
        sim.report.DebugLine("%s bet lost (bet id %u): deducting $%.2lf from bankroll", RVGetBetTypeStr(betType),
                             bet.betId, -win);
      }
    } else if (win > 0) {
      if (debug) {
        sim.report.DebugLine("%s bet won at %d to %d odds (bet id %u): adding $%.2lf to bankroll",
                             RVGetBetTypeStr(betType), from, to, bet.betId, win);
      }
    } else {
      pushed = true; // a payout truncated to nothing; the vig still applies
    }
  }
  if (pushed) {
    if (debug) DebugPush(sim, bet, betType);
    if (record) setup.pushedTotal += amount;
  }

  // Wagered dollars: the stake plus any vig, whole dollars.
  int64_t wagered = amount;
  if (vigApplies && (from > 0 || setup.tableRules.vig_on_buy != 0)) {
    // The vig is on the larger of the stake and what the stake would win.
    const int32_t ratio = Magnitude(from);
    const int64_t vigBase = ratio >= to ? amount : PayoutFor(sim, amount, ratio, to, false);
    const double vigPaid = VigFor(sim, vigBase);
    if (debug) sim.report.DebugLine("Bet had a vig. $%.2lf deducted from bankroll", vigPaid);
    win -= vigPaid;
    wagered = static_cast<int64_t>(static_cast<double>(amount) + vigPaid);
  }

  if (wagered > 0) {
    AddPolledStat(setup.wagerStats, static_cast<double>(wagered), record);
    AddStat(shooter.wagerStats, static_cast<double>(wagered), record);
  }
  AddPolledStat(setup.betStats, win, record);
  AddStat(shooter.betStats, win, record);

  const int32_t finished = FinishedAfter(bet, betType, win);
  // A finished bet's stake comes back unless it was lost; the winnings (net
  // of vig) always do, and a vig on a loss is paid out of pocket.
  RecordStakeMoved(sim, win + (finished ? amount : 0));
  return finished;
}

// Inline: a call in front of it would cost a good part of what it does.
[[gnu::always_inline]] inline int32_t SettleStake(CrapsSim& sim, const BetRecord& bet, int32_t betType, int32_t amount,
                                                int32_t from, int32_t to, Shooter& shooter, bool vig) {
  // Most decisions are a stake lost or won at even money, with no vig and
  // nothing to write: the stake itself is the win or the loss.
  if (vig || from == 0 || amount == 0 || (from > 0 && from != to) || sim.report.DebugOn()) {
    return SettleStakeInFull(sim, bet, betType, amount, from, to, shooter, vig);
  }
  const double stake = static_cast<double>(amount);
  const double win = from < 0 ? -stake : stake;
  if (sim.betsToPlayer != 0) {
    SimSetup& setup = sim.setup;
    if (amount > 0) {
      AddPolledStat(setup.wagerStats, stake);
      AddStat(shooter.wagerStats, stake);
    }
    AddPolledStat(setup.betStats, win);
    AddStat(shooter.betStats, win);
  }
  const int32_t finished = FinishedAfter(bet, betType, win);
  RecordStakeMoved(sim, win + (finished ? amount : 0));
  return finished;
}

} // namespace

int32_t SettleBet(CrapsSim& sim, BetRecord& bet, int32_t from, int32_t to, Shooter& shooter, bool vig) {
  return SettleStake(sim, bet, bet.betType, bet.amount, from, to, shooter, vig);
}

void SettleOdds(CrapsSim& sim, BetRecord& bet, int32_t from, int32_t to, bool vig, int32_t oddsBetType,
                Shooter& shooter) {
  SettleStake(sim, bet, oddsBetType, bet.oddsAmount, from, to, shooter, vig);
}

namespace {

// Both wagers' records take the flat value first and the odds value second.
// Inline: called out of line its arguments cost more than its work.
// kPolled for a record the UI thread polls.
template <bool kPolled = false>
[[gnu::always_inline]] inline void AddBothOrEither(RunningStats& stats, bool hasFlat, double flat, bool hasOdds,
                                                   double odds) {
  if (hasFlat && hasOdds) {
    running_stats::AddPair<kPolled>(stats, flat, odds);
  } else if (hasFlat) {
    running_stats::Add<kPolled>(stats, flat, 1);
  } else if (hasOdds) {
    running_stats::Add<kPolled>(stats, odds, 1);
  }
}

} // namespace

int32_t SettleBetAndOdds(CrapsSim& sim, BetRecord& bet, OddsPair flatOdds, OddsPair oddsOdds, int32_t oddsBetType,
                         Shooter& shooter) {
  const int32_t amount = bet.amount;
  const int32_t oddsAmount = bet.oddsAmount;
  // A win at odds on the flat bet, a push, a stake of nothing or debug
  // output: one settlement after the other.
  if (flatOdds.from == 0 || amount == 0 || (flatOdds.from > 0 && flatOdds.from != flatOdds.to) ||
      oddsOdds.from == 0 || oddsAmount == 0 || sim.report.DebugOn()) {
    const int32_t finished = SettleStake(sim, bet, bet.betType, amount, flatOdds.from, flatOdds.to, shooter, false);
    SettleStake(sim, bet, oddsBetType, oddsAmount, oddsOdds.from, oddsOdds.to, shooter, false);
    return finished;
  }
  const uint8_t record = sim.betsToPlayer;
  SimSetup& setup = sim.setup;
  const double flatStake = static_cast<double>(amount);
  const double flatWin = flatOdds.from < 0 ? -flatStake : flatStake;
  const double oddsStake = static_cast<double>(oddsAmount);
  double oddsWin = 0.0;
  if (oddsOdds.from < 0) {
    oddsWin = -oddsStake;
  } else if (oddsOdds.from == oddsOdds.to) {
    oddsWin = oddsStake;
  } else {
    oddsWin = static_cast<double>(PayoutFor(sim, oddsAmount, oddsOdds.from, oddsOdds.to, true));
    // A payout truncated to nothing pushes.
    if (oddsWin == 0 && record) setup.pushedTotal += oddsAmount;
  }
  if (record != 0) {
    AddBothOrEither<true>(setup.wagerStats, amount > 0, flatStake, oddsAmount > 0, oddsStake);
    AddBothOrEither(shooter.wagerStats, amount > 0, flatStake, oddsAmount > 0, oddsStake);
    AddPolledStatPair(setup.betStats, flatWin, oddsWin);
    AddStatPair(shooter.betStats, flatWin, oddsWin);
  }
  const int32_t finished = FinishedAfter(bet, bet.betType, flatWin);
  const double flatMoved = flatWin + (finished ? amount : 0);
  const double oddsMoved = oddsWin + (FinishedAfter(bet, oddsBetType, oddsWin) ? oddsAmount : 0);
  if (record != 0) AddBothOrEither(setup.stakeStats, flatMoved != 0.0, flatMoved, oddsMoved != 0.0, oddsMoved);
  return finished;
}

}  // namespace tumblecore
