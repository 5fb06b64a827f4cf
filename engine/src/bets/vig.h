// The commission (vig) on buy and lay bets.
#pragma once

#include <cstdint>

struct CrapsSim;

namespace tumblecore {

// The vig on `wager` dollars by the table's percent, leeway and increment
// ($1 or $0.50): rounded down while the wager lies within the leeway above
// the largest wager whose vig is whole, else rounded up (with a unique
// warning). Never less than one increment.
double VigFor(CrapsSim& sim, int64_t wager);

}  // namespace tumblecore
