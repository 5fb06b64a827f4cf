/*
 * Turns a ranked list of dice sets into text: the entries that tie with the first are
 * de-duplicated and sorted in place, copied into listing lines and then printed. A dropped set
 * keeps its slot in the array and is only marked there, so a filtered list can later be summarized
 * or matched against as a prior list. Counting and printing work on the copied lines, which still
 * hold the sets that filtering removed.
 */
#include "pro_test/optimal_set_lists.h"

#include "pro_test/dice_set_expectations.h"

#include <settings/settings_text.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace rolvane {

namespace {

DiceSet SetOf(const RankedDiceSet& entry) { return DiceSet{entry.left, entry.right}; }

// Name of an entry's dice set; removed entries have none.
const char* NameOf(const RankedDiceSet& entry) {
  if (IsRemoved(entry)) return nullptr;
  const DiceSet set = SetOf(entry);
  return RVGetDiceSetName(&set);
}

// Named sets first, by name without regard to case; unnamed sets are equal.
bool NamedBefore(const RankedDiceSet& a, const RankedDiceSet& b) {
  const char* nameA = NameOf(a);
  const char* nameB = NameOf(b);
  // Two unnamed entries answer false both ways, as the sort needs of equals; removed entries have
  // no name and so sink behind the named ones too.
  if (!nameA || !nameB) return nameA && !nameB;
  const std::string_view a1(nameA);
  const std::string_view b1(nameB);
  return std::lexicographical_compare(a1.begin(), a1.end(), b1.begin(), b1.end(), [](char x, char y) {
    // The cast matters because std::tolower is undefined for a negative char.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

bool SameSet(const RankedDiceSet& a, const RankedDiceSet& b) {
  const DiceSet setA = SetOf(a);
  const DiceSet setB = SetOf(b);
  return RVSameDiceSet(&setA, &setB) != 0;
}

// Length of the leading run whose values agree to five decimals of a percent.
int32_t TieRunLength(const RankedDiceSet* list, int32_t count) {
  // Keys are steps of 0.00001 rounded up: 0.123451 and 0.123459 both give 12346 and tie. The next
  // line reads list[0], so count must be at least 1.
  const auto key = [](double value) { return std::ceil(value * 100000.0); };
  const double first = key(list[0].value);
  int32_t n = 1;
  while (n < count && key(list[n].value) == first) ++n;
  return n;
}

bool MatchesPrior(const RankedDiceSet& entry, const RankedDiceSet* prior, int32_t priorCount, int32_t priorSize) {
  int32_t compared = 0;
  // priorSize bounds the slots scanned and priorCount the live entries: with priorCount 2 and slot
  // 0 removed, slots 1 and 2 are compared.
  for (int32_t i = 0; i < priorSize && compared < priorCount; ++i) {
    if (IsRemoved(prior[i])) continue;
    ++compared;
    if (SameSet(entry, prior[i])) return true;
  }
  return false;
}

}  // namespace

std::vector<ListedSet> ListUniqueOptimalSets(RankedDiceSet* list, int32_t count, const RankedDiceSet* prior,
                                             int32_t priorCount) {
  if (count < 1) return {};
  const int32_t n = TieRunLength(list, count);
  // Each set marks its later duplicates, so the best ranked copy survives. If all 576 entries tie,
  // this makes at most 165,600 comparisons.
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (IsRemoved(list[i])) continue;
    for (int32_t j = i + 1; j < n; ++j) {
      if (!IsRemoved(list[j]) && SameSet(list[i], list[j])) list[j].left = kRemovedOrientation;
    }
  }
  // Only the tying run is reordered; stability keeps its unnamed sets in ranked order.
  std::stable_sort(list, list + n, NamedBefore);

  std::vector<ListedSet> listing;
  for (int32_t i = 0; i < n; ++i) {
    RankedDiceSet& entry = list[i];
    if (IsRemoved(entry)) continue;
    // Copied before the entry can be marked below, so the line keeps the real left orientation.
    ListedSet line{entry};
    if (prior) {
      line.starred = MatchesPrior(entry, prior, priorCount, count);
      line.kept = line.starred;
      if (!line.kept) entry.left = kRemovedOrientation;
    }
    listing.push_back(line);
  }
  return listing;
}

int32_t KeptCount(const std::vector<ListedSet>& listing) {
  return static_cast<int32_t>(std::count_if(listing.begin(), listing.end(), [](const ListedSet& line) { return line.kept; }));
}

void AppendUniqueOptimalSets(std::string& text, const std::vector<ListedSet>& listing, bool withPrior) {
  text += "Unique optimal dice sets:\r\n";
  if (withPrior) text += "(starred sets match with the prior point)\r\n";
  int32_t number = 1;
  for (const ListedSet& line : listing) {
    const RankedDiceSet& shown = line.entry;
    // A set removed for the prior point goes without its name.
    const std::string name = line.kept ? DiceSetNameSuffix(SetOf(shown)) : std::string();
    text += FormatText("  %s%d) unique dice set: %s/%s%s, exp.= %.4lf%%\r\n", line.starred ? "*** " : "", number,
                       FrontName(shown.left), FrontName(shown.right), name.c_str(), shown.value * 100.0);
    ++number;
  }
}

int32_t PrintUniqueOptimalSets(std::string& text, RankedDiceSet* list, int32_t count, const RankedDiceSet* prior,
                               int32_t priorCount) {
  if (count < 1) return 0;
  const std::vector<ListedSet> listing = ListUniqueOptimalSets(list, count, prior, priorCount);
  AppendUniqueOptimalSets(text, listing, prior != nullptr);
  return KeptCount(listing);
}

int32_t SummarizeOptimalSets(std::string& text, const RankedDiceSet* list, int32_t count, int32_t lines) {
  constexpr int32_t kMostLines = 10;
  int32_t first = -1;
  int32_t printed = 0;
  for (int32_t i = 0; i < count && printed < lines; ++i) {
    const RankedDiceSet& entry = list[i];
    if (IsRemoved(entry)) continue;
    // Reached only when an eleventh live entry exists and lines exceeds 10; with lines at 10 the
    // loop ends first and no note appears.
    if (printed == kMostLines) {
      text += "Note: more than 10 optimal dice sets\r\n";
      break;
    }
    ++printed;
    // A position in list, not a line number: with only slot 0 removed, the answer is 1.
    if (first < 0) first = i;
    text += FormatText("  %d) %s/%s%s\r\n", printed, FrontName(entry.left), FrontName(entry.right),
                       DiceSetNameSuffix(SetOf(entry)).c_str());
  }
  return first;
}

}  // namespace rolvane
