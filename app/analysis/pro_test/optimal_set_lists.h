// Listings of a ranked dice-set list (all 576 ordered sets, best first, as
// RVGetOptimalDiceSet fills it): the sets that tie for the best expectation,
// each distinct set once, named sets first.
//
// An entry is removed from a list by setting its left orientation to
// kRemovedOrientation; every reader skips removed entries, and a removed
// entry never stands for a dice set anywhere else.
#pragma once

#include <tumblecore/tumblecore.h>

#include <string>

namespace rolvane {

inline constexpr int32_t kRemovedOrientation = 24;  // one past the last orientation

inline bool IsRemoved(const RankedDiceSet& entry) { return entry.left == kRemovedOrientation; }

// Appends the distinct optimal sets of list (count entries) to text and
// answers how many it kept. The sets tying for the best value are
// de-duplicated (the same dice set turned or with the dice swapped) and
// sorted, named sets first. With a prior list (the first point of the same
// phase, priorCount of its entries are its optimal sets) only the sets also
// optimal there are kept, starred; the others are printed and removed.
int32_t PrintUniqueOptimalSets(std::string& text, RankedDiceSet* list, int32_t count,
                               const RankedDiceSet* prior, int32_t priorCount);

// Appends at most ten lines for the first `lines` entries of list that are
// not removed (a note replaces an eleventh) and answers the position of the
// first one, -1 when there is none.
int32_t SummarizeOptimalSets(std::string& text, const RankedDiceSet* list, int32_t count, int32_t lines);

}  // namespace rolvane
