// Whole-dollar payouts and the vig on buy and lay bets.
#include "bets/payouts.h"
#include "bets/vig.h"
#include "resolution_table.h"

#include <utility>

namespace tumblecore {

namespace {

const char* const kTruncatedAt76 = "Warning: A $10 wager is being paid out and truncated at 7 to 6 odds";
const char* const kLayNotCovered =
    "Warning: A lay bet was made that was not high enough to cover the odds. No win added to bankroll";

struct PayoutCase {
  int64_t wager;
  int32_t from;
  int32_t to;
  int64_t payout;
  bool truncated;
};

TEST(ResolutionPayout, PaysWholeUnitsAndTheRemainderAtTheWholeRatio) {
  const PayoutCase cases[] = {
      {10, 7, 6, 11, true},    // one unit of 6 pays 7, the other $4 pay 1 to 1
      {12, 7, 6, 14, false},   // two whole units
      {30, 7, 6, 35, false},
      {14, 14, 12, 16, true},  // reduced to 7 to 6 first: as $14 at 7 to 6
      {5, 1, 2, 2, true},      // lay: two units of 2 pay 1, the odd dollar nothing
      {1, 1, 2, 0, true},      // lay too small to win anything
      {25, 3, 2, 37, true},    // odds on 5: 12 units pay 36, the odd dollar 1
      {25, 9, 5, 45, false},
      {26, 9, 5, 46, true},    // 5 units pay 45, the odd dollar pays 1 (9/5 = 1)
      {7, 5, 2, 17, true},     // 3 units pay 15, the odd dollar pays 2 (5/2 = 2)
      {20, 0, 1, 0, false},    // a pair that pays nothing
  };
  for (const PayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "$" << c.wager << " at " << c.from << " to " << c.to);
    ResolutionTable table;
    EXPECT_EQ(PayoutFor(table.sim(), c.wager, c.from, c.to, true), c.payout);
    const bool warnedTruncation = !table.sim().warnings.empty() &&
                                  table.sim().warnings.front().find("truncated") != std::string::npos;
    EXPECT_EQ(warnedTruncation, c.truncated);
  }
}

// Payouts asked again and again on one table (as a run asks them) come out
// the same, and an uneven one still warns after even ones at its odds.
TEST(ResolutionPayout, RepeatedPayoutsKeepTheirAnswersAndWarnings) {
  ResolutionTable table;
  EXPECT_EQ(PayoutFor(table.sim(), 12, 7, 6, true), 14);
  EXPECT_EQ(PayoutFor(table.sim(), 12, 7, 6, true), 14);
  EXPECT_TRUE(table.sim().warnings.empty());
  EXPECT_EQ(PayoutFor(table.sim(), 10, 7, 6, true), 11);
  ASSERT_EQ(table.sim().warnings.size(), 1u);
  EXPECT_EQ(table.sim().warnings[0], kTruncatedAt76);
  for (int round = 0; round < 3; ++round) {
    for (int64_t wager = 1; wager <= 60; ++wager) {
      for (const auto& [from, to] : {std::pair{6, 5}, std::pair{3, 2}, std::pair{2, 1}, std::pair{1, 2}}) {
        const int64_t units = wager / to;
        const int64_t expected = units * from + (wager - units * to) * (from / to);
        ASSERT_EQ(PayoutFor(table.sim(), wager, from, to, false), expected) << wager << " at " << from << ":" << to;
      }
    }
  }
}

TEST(ResolutionPayout, WarnsOnceWithTheExactTexts) {
  ResolutionTable table;
  PayoutFor(table.sim(), 10, 14, 12, true); // reduced in the text
  PayoutFor(table.sim(), 10, 7, 6, true);
  ASSERT_EQ(table.sim().warnings.size(), 1u);
  EXPECT_EQ(table.sim().warnings[0], kTruncatedAt76);

  PayoutFor(table.sim(), 1, 1, 2, true);
  EXPECT_TRUE(table.Warned("Warning: A $1 wager is being paid out and truncated at 1 to 2 odds"));
  EXPECT_TRUE(table.Warned(kLayNotCovered));
  EXPECT_EQ(table.sim().warnings.size(), 3u);
}

TEST(ResolutionPayout, WithoutWarningsListsNothing) {
  ResolutionTable table;
  EXPECT_EQ(PayoutFor(table.sim(), 1, 1, 2, false), 0);
  EXPECT_TRUE(table.sim().warnings.empty());
}

TEST(ResolutionPayout, LargeWagersArePaidIn64Bits) {
  ResolutionTable table;
  EXPECT_EQ(PayoutFor(table.sim(), 2'000'000'000, 30, 1, false), 60'000'000'000);
  EXPECT_EQ(PayoutFor(table.sim(), 2'147'483'647, 2'147'483'647, 1, false),
            int64_t{2'147'483'647} * 2'147'483'647);
}

TEST(ResolutionPayout, ADivisorOfZeroOrBelowPaysNothingInsteadOfDividing) {
  ResolutionTable table;
  EXPECT_EQ(PayoutFor(table.sim(), 30, 7, 0, true), 0);
  EXPECT_EQ(PayoutFor(table.sim(), 30, 0, 0, true), 0);
  EXPECT_EQ(PayoutFor(table.sim(), 30, 7, -6, true), 0);
}

struct VigCase {
  int32_t percent;
  int32_t leeway;
  int32_t inDollars;
  int64_t wager;
  double vig;
  bool higherVigWarned;
};

TEST(ResolutionVig, RoundsWithinTheLeewayDownAndBeyondItUp) {
  const VigCase cases[] = {
      {5, 10, 1, 30, 1.0, false}, // $1.50 within $10 of $20
      {5, 10, 1, 31, 2.0, true},  // past the leeway: rounded up
      {5, 1, 1, 20, 1.0, false},  // exactly $1
      {5, 1, 1, 21, 1.0, false},
      {5, 1, 1, 22, 2.0, true},
      {5, 1, 1, 25, 2.0, true},
      {5, 1, 1, 140, 7.0, false}, // whole: no crumb from floating 0.01
      {5, 1, 0, 30, 1.5, false},  // to the nearest 50 cents
      {5, 1, 0, 31, 1.5, false},  // 62 halves: within $1 of $30
      {5, 1, 0, 32, 2.0, true},   // 3.2 half dollars, beyond the leeway: rounded up
      {5, 1, 0, 1, 0.5, false},   // 0.1 half dollar within the leeway: 0, then the minimum
      {5, 1, 1, 5, 1.0, true},    // 25 cents beyond the leeway: rounded up to a dollar
      {0, 1, 1, 200, 1.0, false}, // no percent still takes the minimum
      {0, 1, 0, 200, 0.5, false},
      {-5, 1, 1, 200, 1.0, false}, // never a vig paid to the player
      {5, 1, 1, 2'000'000'000, 100'000'000.0, false},
      {5, 1, 0, 2'000'000'000, 100'000'000.0, false}, // 4e9 half dollars: 64-bit
  };
  for (const VigCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% leeway " << c.leeway << (c.inDollars ? " dollars" : " halves")
                                    << " on $" << c.wager);
    ResolutionTable table;
    table.rules().vig_percent = c.percent;
    table.rules().vig_leeway = c.leeway;
    table.rules().vig_in_dollars = c.inDollars;
    EXPECT_DOUBLE_EQ(VigFor(table.sim(), c.wager), c.vig);
    EXPECT_EQ(table.sim().warnings.size(), c.higherVigWarned ? 1u : 0u);
  }
}

TEST(ResolutionVig, HigherVigWarningNamesTheWager) {
  ResolutionTable table;
  table.rules().vig_leeway = 10;
  VigFor(table.sim(), 31);
  VigFor(table.sim(), 31);
  ASSERT_EQ(table.sim().warnings.size(), 1u);
  EXPECT_EQ(table.sim().warnings[0],
            "Warning: You are paying a higher vig than the minimum due to rounding for a $31.00 wager.");
}

} // namespace

}  // namespace tumblecore
