#include "bets/bet_book.h"

#include "bets/whole_division.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <algorithm>
#include <limits>

namespace tumblecore {

namespace {
// Room for a busy table's bets, so placing them does not allocate mid-run.
constexpr size_t kReservedBets = 64;
} // namespace

void BetBook::Bind(CrapsSim* owner, SimSetup* ownerSetup) {
  sim = owner;
  setup = ownerSetup;
  bets.reserve(kReservedBets);
}

BetRecord* BetBook::FindById(uint32_t betId, int32_t* outIndex) {
  for (size_t index = 0; index < bets.size(); ++index) {
    if (bets[index].betId == betId) {
      if (outIndex != nullptr) *outIndex = static_cast<int32_t>(index);
      return &bets[index];
    }
  }
  return nullptr;
}

void BetBook::Clear() {
  bets.clear();
  nextBetId = 0;
}

namespace {

int64_t RoundUpToMultiple(int64_t value, int64_t step) { return SmallQuotient(value + step - 1, step) * step; }

// Pass and come odds: the odds multiple of the flat bet, rounded by the
// table's rule so that the payout comes out as the table wants it.
int64_t RoundedOdds(int64_t base, OddsPair odds, int32_t roundOdds) {
  const int64_t n = odds.from;
  const int64_t d = odds.to;
  if (roundOdds == 0) return base;
  if (roundOdds < 0) return base - SmallRemainder(base, d);
  const int64_t step = roundOdds;
  const int64_t rounded = RoundUpToMultiple(base, d);
  const int64_t payout = SmallQuotient(rounded * n, d);
  if (SmallRemainder(payout, step) == 0) return rounded;
  // The smallest wager whose payout is the next multiple of step above
  // payout; at most n values of k are tried.
  for (int64_t k = WholeQuotient(payout, step) + 1;; ++k) {
    if (WholeRemainder(step * d * k, n) == 0) return WholeQuotient(step * d * k, n);
  }
}

} // namespace

int32_t BetBook::MaxOddsFor(const BetRecord& bet) {
  const TableRules& rules = setup->tableRules;
  // Every contract bet that moves to its number asks; a table mostly sees
  // the same few amounts on the same six numbers, with the same rules.
  const bool doSide = bet.betType == BET_PASS || bet.betType == BET_COME;
  // Only numbers below the slot count are ever kept (the six points), each
  // in its own slot; any other number is worked out every time.
  const uint32_t slot = static_cast<uint32_t>(bet.number);
  if (slot < kOddsMemoSlots) {
    const OddsMemo& memo = oddsMemo[slot];
    if (memo.valid && memo.number == bet.number && memo.amount == bet.amount && memo.doSide == doSide &&
        memo.oddsAllowed == rules.odds_allowed && memo.roundOdds == rules.round_odds && IsContractBet(bet.betType)) {
      return memo.maximum;
    }
  }
  // Out of line, so that a memo hit stays short.
  const auto computeAndKeep = [this, &bet, doSide]() __attribute__((noinline)) {
    const TableRules& table = setup->tableRules;
    const int32_t maximum = ComputeMaxOdds(bet);
    // Only a sound answer is kept: an invalid number lists its error each time.
    OddsPair odds{};
    if (IsContractBet(bet.betType) && TrueOdds(bet.number, odds)) {
      oddsMemo[static_cast<uint32_t>(bet.number) % kOddsMemoSlots] =
          OddsMemo{true, doSide, bet.number, bet.amount, table.odds_allowed, table.round_odds, maximum};
    }
    return maximum;
  };
  return computeAndKeep();
}

int32_t BetBook::ComputeMaxOdds(const BetRecord& bet) {
  const TableRules& rules = setup->tableRules;
  if (rules.odds_allowed == 0) return 0;
  if (!IsContractBet(bet.betType)) return 0;
  OddsPair odds{};
  if (!TrueOdds(bet.number, odds)) AddError(*sim, "Internal error: bad max odds bet, on invalid point");

  // A large multiple of a large bet passes 32 bits, and the rounding below
  // multiplies it by up to 6 again, which could pass 64 bits and turn the
  // maximum negative. From 2^40 up every rule's answer lies far above the
  // 32-bit cap, so the base is bounded there without changing any result.
  constexpr int64_t kBaseBound = int64_t{1} << 40;
  const int64_t base = std::min(static_cast<int64_t>(rules.odds_allowed) * bet.amount, kBaseBound);
  if (base <= 0) return 0;
  int64_t maximum = 0;
  if (bet.betType == BET_PASS || bet.betType == BET_COME) {
    maximum = RoundedOdds(base, odds, rules.round_odds);
  } else {
    // The lay that wins at least the multiple of the flat bet.
    maximum = SmallQuotient(odds.from * RoundUpToMultiple(base, odds.to), odds.to);
  }
  return static_cast<int32_t>(std::min<int64_t>(maximum, std::numeric_limits<int32_t>::max()));
}

}  // namespace tumblecore
