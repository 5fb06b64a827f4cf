// What a won wager pays at a payout ratio, in whole dollars.
#pragma once

#include <cstdint>

struct CrapsSim;

namespace tumblecore {

// Pays `from` for every `to` wagered; the dollars left over after the whole
// units are paid at the whole part of the ratio, as a table pays them. With
// `warn` set, a truncated payout and a payout of nothing are reported as
// unique warnings. A `to` that is not above 0 pays nothing (the run refuses
// such table rules before the first throw).
int64_t PayoutFor(CrapsSim& sim, int64_t wager, int32_t from, int32_t to, bool warn);

}  // namespace tumblecore
