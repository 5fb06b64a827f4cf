#include "bets/payouts.h"

#include "bets/whole_division.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"
#include "stats/gcd.h"

#include <bit>
#include <cinttypes>

namespace tumblecore {

namespace {

CrapsSim::PayoutMemo& MemoSlot(CrapsSim& sim, int64_t wager, int32_t from, int32_t to) {
  static_assert(std::has_single_bit(CrapsSim::kPayoutMemoSlots), "the slot is taken from the hash's top bits");
  constexpr int kSlotBits = std::countr_zero(CrapsSim::kPayoutMemoSlots);
  // Unsigned, so large wagers and odds wrap in the hash instead of overflowing.
  // Multiplied by a large odd constant and read from the top bits, so that
  // one wager at the few odds of the points (2 to 1, 3 to 2, 6 to 5) lands in
  // different slots.
  const uint64_t key = (static_cast<uint64_t>(wager) << 32) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 16) ^ static_cast<uint32_t>(to);
  return sim.payoutMemo[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
}

// Out of line, so that a memo hit stays short.
[[gnu::noinline]] int64_t ComputePayout(CrapsSim& sim, int64_t wager, int32_t from, int32_t to, bool warn) {
  // Reduced, so that 14 to 12 pays the same as 7 to 6.
  const int64_t divisor = Gcd(from, to);
  const int64_t reducedFrom = SmallQuotient(from, divisor);
  const int64_t reducedTo = SmallQuotient(to, divisor);

  const int64_t units = SmallQuotient(wager, reducedTo);
  const int64_t remainder = wager - units * reducedTo;
  int64_t payout = units * reducedFrom;
  if (remainder == 0 && payout != 0) MemoSlot(sim, wager, from, to) = CrapsSim::PayoutMemo{wager, from, to, payout};
  if (remainder != 0) {
    payout += WholeQuotient(reducedFrom, reducedTo) * remainder;
    if (warn) {
      AddWarningUnique(sim, "A $%" PRId64 " wager is being paid out and truncated at %d to %d odds", wager,
                       static_cast<int32_t>(reducedFrom), static_cast<int32_t>(reducedTo));
      sim.report.DebugLine("Wager payout is uneven");
      sim.report.DebugIndented("- wager: $%" PRId64, wager);
      sim.report.DebugIndented("- odds: %d to %d", static_cast<int32_t>(reducedFrom), static_cast<int32_t>(reducedTo));
      sim.report.DebugIndented("- win: $%" PRId64, payout);
    }
  }
  if (warn && payout == 0) {
    AddWarningUnique(sim, "A lay bet was made that was not high enough to cover the odds. No win added to bankroll");
  }
  return payout;
}

}  // namespace

int64_t PayoutFor(CrapsSim& sim, int64_t wager, int32_t from, int32_t to, bool warn) {
  if (to <= 0) return 0;
  // A table pays the same few wagers at the same few odds again and again.
  // Only even payouts are kept: an uneven one warns and writes debug lines.
  const CrapsSim::PayoutMemo& memo = MemoSlot(sim, wager, from, to);
  if (memo.wager == wager && memo.from == from && memo.to == to) return memo.payout;
  return ComputePayout(sim, wager, from, to, warn);
}

}  // namespace tumblecore
