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
#include <vector>

namespace rolvane {

inline constexpr int32_t kRemovedOrientation = 24;  // one past the last orientation

inline bool IsRemoved(const RankedDiceSet& entry) { return entry.left == kRemovedOrientation; }

// One line of a listing of a roll's unique optimal sets.
struct ListedSet {
  RankedDiceSet entry;   // as it was listed
  bool starred = false;  // also optimal for the prior point
  bool kept = true;      // false: not optimal for the prior point, removed from the list
};

// The distinct optimal sets of list (count entries), as listed. The sets
// tying for the best value are de-duplicated (the same dice set turned or
// with the dice swapped) and sorted in list, named sets first. With a prior
// list (the first point of the same phase, priorCount of its entries are
// its optimal sets) only the sets also optimal there are kept, starred; the
// others are listed and removed from list.
std::vector<ListedSet> ListUniqueOptimalSets(RankedDiceSet* list, int32_t count, const RankedDiceSet* prior,
                                             int32_t priorCount);
// How many sets of a listing are kept.
int32_t KeptCount(const std::vector<ListedSet>& listing);
// Appends a listing to text; withPrior says that sets were matched with a prior point.
void AppendUniqueOptimalSets(std::string& text, const std::vector<ListedSet>& listing, bool withPrior);

// Lists the distinct optimal sets of list into text and answers how many
// were kept (see ListUniqueOptimalSets).
int32_t PrintUniqueOptimalSets(std::string& text, RankedDiceSet* list, int32_t count, const RankedDiceSet* prior,
                               int32_t priorCount);

// Appends at most ten lines for the first `lines` entries of list that are
// not removed (a note replaces an eleventh) and answers the position of the
// first one, -1 when there is none.
int32_t SummarizeOptimalSets(std::string& text, const RankedDiceSet* list, int32_t count, int32_t lines);

}  // namespace rolvane
