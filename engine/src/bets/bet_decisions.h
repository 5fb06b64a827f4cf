// The craps rules that decide one bet on one throw.
#pragma once

#include "bets/bet_book.h"

#include <cstdint>

#include <tumblecore/tumblecore.h>

struct CrapsSim;

namespace tumblecore {

struct RollFacts {
  int32_t die1;
  int32_t die2;
  int32_t sum;
  bool comeOut; // the throw was a come-out roll
};

// Wins, loses, pushes or leaves `bet` alone by its type's rules, settling
// what was decided; a contract bet thrown onto a number moves there and
// takes its automatic odds. True when the bet is finished and must come
// down.
bool DecideBet(CrapsSim& sim, BetBook& book, BetRecord& bet, Shooter& shooter, const RollFacts& roll);

// True when the throw leaves `bet` alone for certain: a contract bet that
// stands on its number is decided only by a seven or by that number. Most
// throws meet a line bet in this state, and it spares them the full rules.
inline bool ThrowLeavesContractBetAlone(const BetRecord& bet, const RollFacts& roll) {
  return roll.sum != 7 && roll.sum != bet.number && bet.isNew == 0 && IsContractBet(bet.betType);
}

}  // namespace tumblecore
