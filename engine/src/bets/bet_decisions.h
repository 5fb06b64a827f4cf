// The craps rules that decide one bet on one throw.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

struct CrapsSim;
struct BetBook;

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
