// Finding bets and their flags.
#include "bets/bet_book.h"
#include "sim/craps_sim.h"

namespace tumblecore {

extern "C" {

// Gives callers access to bets in the handle's current book, by position or by id, and to two of
// their flags. The record pointers lead into the book's own storage, and a removal moves the last
// bet into the freed slot. A pointer or index is therefore good only until the book changes, while
// the id keeps naming the same bet.
TUMBLECORE_API BetRecord* RVGetBetByIdx(CrapsSim* handle, int32_t index) {
  if (handle == nullptr) return nullptr;
  BetBook& book = CurrentBook(*FromHandle(handle));
  // A negative index would read before the book.
  if (index < 0 || static_cast<size_t>(index) >= book.Count()) return nullptr;
  return &book.At(static_cast<size_t>(index));
}

TUMBLECORE_API BetRecord* RVGetBetByID(CrapsSim* handle, uint32_t betId, int32_t* outIndex) {
  if (handle == nullptr) return nullptr;
  return CurrentBook(*FromHandle(handle)).FindById(betId, outIndex);
}

TUMBLECORE_API int32_t RVSetBetWorking(CrapsSim* handle, uint32_t betId, int32_t working) {
  if (handle == nullptr) return 0;
  BetRecord* bet = CurrentBook(*FromHandle(handle)).FindById(betId);
  if (bet == nullptr) return 0;
  bet->working = working != 0 ? 1 : 0;
  return 1;
}

// Zero covers both a bet that is off and an id that finds nothing.
TUMBLECORE_API int32_t RVGetBetWorking(CrapsSim* handle, uint32_t betId) {
  if (handle == nullptr) return 0;
  const BetRecord* bet = CurrentBook(*FromHandle(handle)).FindById(betId);
  return bet != nullptr && bet->working != 0 ? 1 : 0;
}

TUMBLECORE_API void RVSetLeaveBetUp(CrapsSim* handle, uint32_t betId, int32_t leaveUp) {
  if (handle == nullptr) return;
  BetRecord* bet = CurrentBook(*FromHandle(handle)).FindById(betId);
  if (bet != nullptr) bet->leaveUp = leaveUp;
}

TUMBLECORE_API int32_t RVGetLeaveBetUp(CrapsSim* handle, uint32_t betId) {
  if (handle == nullptr) return 1;
  const BetRecord* bet = CurrentBook(*FromHandle(handle)).FindById(betId);
  // An unknown id reads as 1, the same as a null handle.
  return bet != nullptr ? bet->leaveUp : 1;
}

} // extern "C"

}  // namespace tumblecore
