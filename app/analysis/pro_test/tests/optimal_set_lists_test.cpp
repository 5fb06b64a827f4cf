/*
 * Checks how a ranked list of dice sets is reduced to the distinct sets tied for the best value,
 * and how those are numbered, starred and printed. The cases write a few entries in descending
 * value and, except for the summary, pad them to RV_DICE_SET_COUNT. PrintUniqueOptimalSets marks
 * the entries it drops inside the caller's array, so each of its calls gets a newly built list,
 * while a prior point's list is only compared against. The checks cover the text, the returned
 * number and those marks.
 */
#include "pro_test/optimal_set_lists.h"

#include "pro_test/dice_set_expectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace rolvane {
namespace {

std::vector<RankedDiceSet> Padded(std::vector<RankedDiceSet> entries) {
  // The rest of a ranked list, well below the entries given.
  while (entries.size() < RV_DICE_SET_COUNT) entries.push_back(RankedDiceSet{0, 1, -0.5});
  return entries;
}

// An ordered pair that no named dice set matches, other than `besides`.
DiceSet UnnamedSet(int skip = 0) {
  for (DieOrientation left = 0; left < 24; ++left) {
    for (DieOrientation right = 0; right < 24; ++right) {
      const DiceSet set{left, right};
      // The short circuit lowers skip only at an unnamed pair, so skip counts unnamed pairs and
      // not all pairs: 0 gives the first one, 40 the forty-first.
      if (RVGetDiceSetName(&set) == nullptr && skip-- == 0) return set;
    }
  }
  return {};
}

std::string Names(const DiceSet& set) { return std::string(FrontName(set.left)) + "/" + FrontName(set.right); }

// Counts occurrences of part, not line ends. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
int Lines(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PrintUniqueOptimalSets, TiedSetsOnceEachNamedFirst) {
  const DiceSet plain = UnnamedSet();
  // Both dice are turned by the same step, so the pair differs from {4, 4} in its numbers but is
  // the same set on the table.
  const DieOrientation turned = RVRotateDieSetFront(4, 1);
  std::vector<RankedDiceSet> list = Padded({{plain.left, plain.right, 0.1},
                                            {4, 4, 0.1},
                                            {turned, turned, 0.1},  // the hardway set turned: the same set
                                            {5, 6, 0.05}});
  std::string text;
  EXPECT_EQ(PrintUniqueOptimalSets(text, list.data(), RV_DICE_SET_COUNT, nullptr, -1), 2);
  EXPECT_EQ(text, "Unique optimal dice sets:\r\n"
                  "  1) unique dice set: " + Names({4, 4}) + " (hardway), exp.= 10.0000%\r\n"
                  "  2) unique dice set: " + Names(plain) + ", exp.= 10.0000%\r\n");
  // Three entries tie at 0.1 and two of them are one set, so exactly one is marked. The check
  // leaves open which of the two it is.
  EXPECT_EQ(std::count_if(list.begin(), list.begin() + 3, IsRemoved), 1);
  EXPECT_FALSE(IsRemoved(list[3]));  // outside the tie run: untouched
}

TEST(PrintUniqueOptimalSets, ATieRunOfOneAndValuesEqualToFiveDecimals) {
  std::vector<RankedDiceSet> one = Padded({{4, 4, 0.3}, {5, 5, 0.2}});
  std::string text;
  EXPECT_EQ(PrintUniqueOptimalSets(text, one.data(), RV_DICE_SET_COUNT, nullptr, -1), 1);
  EXPECT_EQ(Lines(text, "unique dice set:"), 1);

  const DiceSet a = UnnamedSet(0);
  const DiceSet b = UnnamedSet(40);
  // Two unnamed pairs could still be one set turned, which would be listed once and spoil the
  // counts of 2 below.
  ASSERT_EQ(RVSameDiceSet(&a, &b), 0);
  std::vector<RankedDiceSet> close = Padded({{a.left, a.right, 0.1234561}, {b.left, b.right, 0.1234565}});
  text.clear();
  EXPECT_EQ(PrintUniqueOptimalSets(text, close.data(), RV_DICE_SET_COUNT, nullptr, -1), 2);

  // A value is taken to five decimals of a percent rounded up: at a whole
  // step, a hair below it, a hair above the half, and a step below.
  const struct {
    double first, second;
    // The outcomes fit rounding the fraction up in steps of 0.00001: 0.2499999 becomes 0.25,
    // 0.2500051 and 0.2500049 both become 0.25001, but 0.2499899 becomes 0.24999 and drops out of
    // the tie.
    int32_t listed;
  } steps[] = {{0.25, 0.2499999, 2}, {0.2500051, 0.2500049, 2}, {0.25, 0.2499899, 1}};
  for (const auto& step : steps) {
    std::vector<RankedDiceSet> pair = Padded({{a.left, a.right, step.first}, {b.left, b.right, step.second}});
    text.clear();
    EXPECT_EQ(PrintUniqueOptimalSets(text, pair.data(), RV_DICE_SET_COUNT, nullptr, -1), step.listed)
        << step.first << " " << step.second;
  }
}

TEST(PrintUniqueOptimalSets, OnlySetsOptimalForThePriorPointAreKept) {
  const DiceSet plain = UnnamedSet();
  std::vector<RankedDiceSet> prior = Padded({{4, 4, 0.2}, {7, 8, 0.1}});
  std::vector<RankedDiceSet> list = Padded({{plain.left, plain.right, 0.3}, {4, 4, 0.3}});
  std::string text;
  EXPECT_EQ(PrintUniqueOptimalSets(text, list.data(), RV_DICE_SET_COUNT, prior.data(), 1), 1);
  EXPECT_EQ(text, "Unique optimal dice sets:\r\n"
                  "(starred sets match with the prior point)\r\n"
                  "  *** 1) unique dice set: " + Names({4, 4}) + " (hardway), exp.= 30.0000%\r\n"
                  "  2) unique dice set: " + Names(plain) + ", exp.= 30.0000%\r\n");
  // The set not optimal for the prior point is removed from the list.
  EXPECT_FALSE(IsRemoved(list[0]));
  // These are positions after the call. The hardway went in at index 1 and is now at 0, ahead of
  // the plain set, in the order of the printed lines.
  EXPECT_TRUE(IsRemoved(list[1]));

  // Nothing in common: no set is kept.
  std::vector<RankedDiceSet> other = Padded({{plain.left, plain.right, 0.3}});
  text.clear();
  EXPECT_EQ(PrintUniqueOptimalSets(text, other.data(), RV_DICE_SET_COUNT, prior.data(), 1), 0);
  EXPECT_TRUE(IsRemoved(other[0]));
}

// What the optimiser chooses from: the first kept line of a second point.
TEST(ListUniqueOptimalSets, ASecondPointListsEveryTiedSetButKeepsOnlyThoseOfThePriorPoint) {
  const DiceSet plain = UnnamedSet();
  std::vector<RankedDiceSet> prior = Padded({{4, 4, 0.2}, {7, 8, 0.1}});
  std::vector<RankedDiceSet> list = Padded({{plain.left, plain.right, 0.3}, {4, 4, 0.3}});
  const std::vector<ListedSet> listing = ListUniqueOptimalSets(list.data(), RV_DICE_SET_COUNT, prior.data(), 1);
  // Stops the test here on a wrong size, since the lines below index both elements.
  ASSERT_EQ(listing.size(), 2u);
  EXPECT_EQ(listing[0].entry.left, 4);
  EXPECT_TRUE(listing[0].starred);
  EXPECT_TRUE(listing[0].kept);
  EXPECT_EQ(listing[1].entry.left, plain.left);
  EXPECT_FALSE(listing[1].starred);
  EXPECT_FALSE(listing[1].kept);
  EXPECT_EQ(KeptCount(listing), 1);

  // Without a prior point every distinct set is kept, none starred.
  std::vector<RankedDiceSet> alone = Padded({{plain.left, plain.right, 0.3}, {4, 4, 0.3}});
  const std::vector<ListedSet> all = ListUniqueOptimalSets(alone.data(), RV_DICE_SET_COUNT, nullptr, -1);
  EXPECT_EQ(KeptCount(all), 2);
  EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const ListedSet& line) { return line.starred; }));
}

TEST(SummarizeOptimalSets, TenLinesAtMostFromTheFirstSetLeft) {
  std::vector<RankedDiceSet> list;
  list.push_back({kRemovedOrientation, 0, 0.5});
  // Twelve distinct pairs follow the removed entry, more than the ten lines that may be printed.
  for (int i = 0; i < 12; ++i) list.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i + 1), 0.5});
  std::string ten;
  // The result is the index of the first entry not removed: index 0 carries the removed mark, so
  // 1.
  EXPECT_EQ(SummarizeOptimalSets(ten, list.data(), static_cast<int32_t>(list.size()), 10), 1);
  // Each numbered line has one ") " after its number. The bracket after a set's name is followed
  // by a comma, so it adds nothing to the count.
  EXPECT_EQ(Lines(ten, ") "), 10);
  EXPECT_EQ(ten.find("Note:"), std::string::npos);
  // Searching backwards from position 0 can only match at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(ten.rfind("  1) " + Names({0, 1}), 0), 0u);

  std::string nine;
  SummarizeOptimalSets(nine, list.data(), static_cast<int32_t>(list.size()), 9);
  EXPECT_EQ(Lines(nine, ") "), 9);
  EXPECT_EQ(nine.find("Note:"), std::string::npos);

  std::string eleven;
  SummarizeOptimalSets(eleven, list.data(), static_cast<int32_t>(list.size()), 11);
  EXPECT_EQ(Lines(eleven, ") "), 10);
  // The note depends on the last argument exceeding 10, not on how many entries the list holds:
  // the same twelve sets gave no note with 10.
  EXPECT_NE(eleven.find("Note: more than 10 optimal dice sets\r\n"), std::string::npos);

  std::string none;
  EXPECT_EQ(SummarizeOptimalSets(none, list.data(), static_cast<int32_t>(list.size()), 0), -1);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace rolvane
