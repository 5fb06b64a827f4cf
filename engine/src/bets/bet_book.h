// The live bets of one book. CrapsSim holds two: the player's book and the
// book that the shooter's own betting system fills when the player bets
// with another system.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblecore {

// A payout ratio: pays `from` for every `to` wagered.
struct OddsPair {
  int32_t from;
  int32_t to;
};

// The true odds of a number against a seven. A number without true odds
// (anything but 2, 3, 4, 5, 6, 8, 9, 10, 11, 12) gives 1 to 1 and false.
// Looked up rather than switched on: the number is the random point.
inline bool TrueOdds(int32_t number, OddsPair& odds) {
  static constexpr OddsPair kTrueOdds[13] = {{1, 1}, {1, 1}, {6, 1}, {3, 1}, {2, 1}, {3, 2}, {6, 5},
                                             {1, 1}, {6, 5}, {3, 2}, {2, 1}, {3, 1}, {6, 1}};
  if (number < 2 || number > 12 || number == 7) {
    odds = {1, 1};
    return false;
  }
  odds = kTrueOdds[number];
  return true;
}

// Contract bets (pass, don't pass, come, don't come) carry odds and cannot
// be taken down.
inline bool IsContractBet(int32_t betType) {
  return betType == BET_PASS || betType == BET_DONT_PASS || betType == BET_COME || betType == BET_DONT_COME;
}
// Standing bets (place, buy, lay, big 6 or 8, hardway) may stay up after a win.
inline bool IsStandingBet(int32_t betType) {
  return betType == BET_PLACE || betType == BET_BUY || betType == BET_LAY || betType == BET_BIG_6_8 ||
         betType == BET_HARDWAY;
}

struct BetBook {
  // Binds the book to its simulation (errors) and setup (table rules).
  void Bind(CrapsSim* sim, SimSetup* setup);

  size_t Count() const { return bets.size(); }
  BetRecord& At(size_t index) { return bets[index]; }

  // Linear search in storage order; null when no bet has the id.
  BetRecord* FindById(uint32_t betId, int32_t* outIndex = nullptr);

  // Moves the last bet into the slot and shortens the book by one. Inline:
  // the resolution takes a bet down at nearly every decision, and the last
  // bet (often the only one) needs no move.
  void RemoveAt(size_t index) {
    const size_t count = bets.size();
    if (index >= count) return;
    if (index + 1 != count) bets[index] = bets[count - 1];
    bets.pop_back();
  }

  // No bets, and the next bet gets id 1.
  void Clear();

  // Pre-incremented id counter.
  uint32_t TakeNextId() { return ++nextBetId; }

  // The largest odds amount the table allows on a contract bet, by the
  // table's odds multiple and rounding rule; 0 for other bets. Computed in
  // 64 bits and capped at the largest 32-bit amount.
  int32_t MaxOddsFor(const BetRecord& bet);

private:
  int32_t ComputeMaxOdds(const BetRecord& bet);

public:
  std::vector<BetRecord> bets; // storage order, not placement order

  // The latest MaxOddsFor answer per number, with everything it was worked
  // out from: an entry stays true whatever the book holds, so clearing the
  // book (before every throw of a shooter's own book) leaves it.
  struct OddsMemo {
    bool valid = false;
    bool doSide = false;
    int32_t number = 0;
    int32_t amount = 0;
    int32_t oddsAllowed = 0;
    int32_t roundOdds = 0;
    int32_t maximum = 0;
  };
  static constexpr uint32_t kOddsMemoSlots = 13;
  OddsMemo oddsMemo[kOddsMemoSlots];
  uint32_t nextBetId = 0;
  SimSetup* setup = nullptr;
  CrapsSim* sim = nullptr;
};

}  // namespace tumblecore
