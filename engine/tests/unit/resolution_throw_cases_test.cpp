// One bet, one throw: what each bet type does on the throws that matter,
// under the default table rules ($30 bets unless said otherwise).
#include "resolution_table.h"

namespace tumblecore {

namespace {

// Settles one bet with one throw per table row and compares the money, the events, the amount
// wagered and whether the bet is still there. The small builders below keep the rows short by
// filling in only what a kind of bet needs. A row travels as the test parameter into one shared
// test body, which makes a fresh table for it, so rows cannot influence each other. The row's name
// becomes the test name.
constexpr GameState kComeOut{1, 0};
// A point phase on the given number, in which place, buy and hardway bets are in action without
// the working flag.
constexpr GameState Point(int32_t point) { return GameState{0, point}; }

struct ThrowCase {
  const char* name;
  BetSpec bet;
  GameState before;
  int32_t die1;
  int32_t die2;
  // Includes the vig and the odds. Buy 4 for $20 wins 40 - 1 = 39 and loses 20 + 1 = 21; lay 4 for
  // $40 wins 20 - 1 = 19.
  double netWin; // sum of the win/loss statistics
  // Decisions, not bets: a waiting bet gives 0, a push gives 1, and a contract bet settled
  // together with its odds gives 2.
  int64_t events;
  // Counted when the bet is decided: the stake, the vig and any odds that took part. Buy 4 for $20
  // gives 21. Come on 6 with its odds off gives 30 instead of 60, and a bet that waits gives 0.
  double wagered;
  // Whether the bet is still in the book after the throw, either because it waits or because it
  // won with leaveUp set.
  bool staysUp;
};

// The faces are stored in the order given, while the rows expect 2-5 to win on 5-2 as well. The
// bet's number keeps its default of -1.
constexpr BetSpec Hop(int32_t a, int32_t b) { return {.type = BET_HOP, .hopDie1 = a, .hopDie2 = b}; }
constexpr BetSpec On(int32_t type, int32_t number) { return {.type = type, .number = number}; }
constexpr BetSpec Odd(int32_t type) { return {.type = type}; }
// A bet already on its number: isNew is 0, so a seven beats a pass or come bet instead of paying
// it as a natural. The odds are taken as placed earlier. Note the argument order, with working
// ahead of amount.
constexpr BetSpec Contract(int32_t type, int32_t number, int32_t odds, int32_t working = 0, int32_t amount = 30) {
  return {.type = type, .amount = amount, .number = number, .working = working, .isNew = 0, .oddsAmount = odds};
}

// Wins are whole dollars, rounded down before the vig: $25 odds on 5 at 3 to 2 pay 37, not 37.50.
// Lay odds run the other way, so $12 against 6 at 5 to 6 wins 10. Odds on a pass or come bet rest
// during the come-out unless working is set, but lay odds stay in action, as the don't come rows
// show. Rows with 0 for money and events cover bets that wait or are off.
const ThrowCase kCases[] = {
    // Hops: either order of the faces; a pair only on itself.
    {"hop 2-5 on 5-2", Hop(2, 5), kComeOut, 5, 2, 450, 1, 30, false},
    {"hop 2-5 on 2-5", Hop(2, 5), kComeOut, 2, 5, 450, 1, 30, false},
    {"hop 3-3 on 3-3", Hop(3, 3), kComeOut, 3, 3, 900, 1, 30, false},
    {"hop 3-3 on 2-4", Hop(3, 3), kComeOut, 2, 4, -30, 1, 30, false},
    {"hop 2-5 on 3-4", Hop(2, 5), kComeOut, 3, 4, -30, 1, 30, false},
    // Field: 2 and 12 at 2 to 1, 3, 4, 9, 10, 11 even, 5 to 8 lose.
    {"field on 2", Odd(BET_FIELD), Point(6), 1, 1, 60, 1, 30, false},
    {"field on 12", Odd(BET_FIELD), Point(6), 6, 6, 60, 1, 30, false},
    {"field on 3", Odd(BET_FIELD), Point(6), 1, 2, 30, 1, 30, false},
    {"field on 4", Odd(BET_FIELD), Point(6), 3, 1, 30, 1, 30, false},
    {"field on 9", Odd(BET_FIELD), Point(6), 4, 5, 30, 1, 30, false},
    {"field on 11", Odd(BET_FIELD), Point(6), 5, 6, 30, 1, 30, false},
    {"field on 5", Odd(BET_FIELD), Point(6), 2, 3, -30, 1, 30, false},
    {"field on 7", Odd(BET_FIELD), Point(6), 3, 4, -30, 1, 30, false},
    {"field on 8", Odd(BET_FIELD), Point(6), 4, 4, -30, 1, 30, false},
    // Hardways: the hard throw wins, the easy way and seven lose.
    {"hard 8 on 4-4", On(BET_HARDWAY, 8), Point(5), 4, 4, 270, 1, 30, false},
    {"hard 8 loses on easy 3-5", On(BET_HARDWAY, 8), Point(5), 3, 5, -30, 1, 30, false},
    {"hard 8 loses on seven", On(BET_HARDWAY, 8), Point(5), 3, 4, -30, 1, 30, false},
    {"hard 8 waits on 9", On(BET_HARDWAY, 8), Point(5), 4, 5, 0, 0, 0, true},
    {"hard 8 is off on the come-out", On(BET_HARDWAY, 8), kComeOut, 2, 6, 0, 0, 0, true},
    {"hard 8 working on the come-out", {.type = BET_HARDWAY, .number = 8, .working = 1}, kComeOut, 2, 6, -30, 1, 30,
     false},
    {"hard 4 on 2-2", On(BET_HARDWAY, 4), Point(6), 2, 2, 210, 1, 30, false},
    {"hard 4 loses on easy 1-3", On(BET_HARDWAY, 4), Point(6), 1, 3, -30, 1, 30, false},
    {"hard 10 on 5-5", On(BET_HARDWAY, 10), Point(6), 5, 5, 210, 1, 30, false},
    {"hard 6 loses on easy 5-1", On(BET_HARDWAY, 6), Point(8), 5, 1, -30, 1, 30, false},
    // Place bets: off on the come-out unless working.
    {"place 6 off on the come-out", On(BET_PLACE, 6), kComeOut, 3, 3, 0, 0, 0, true},
    {"place 6 off on a come-out seven", On(BET_PLACE, 6), kComeOut, 3, 4, 0, 0, 0, true},
    {"place 6 working on the come-out", {.type = BET_PLACE, .number = 6, .working = 1}, kComeOut, 3, 3, 35, 1, 30,
     false},
    {"place 6 wins 7 to 6", On(BET_PLACE, 6), Point(5), 2, 4, 35, 1, 30, false},
    {"place 6 loses on seven", On(BET_PLACE, 6), Point(5), 3, 4, -30, 1, 30, false},
    {"place 6 waits on 8", On(BET_PLACE, 6), Point(5), 4, 4, 0, 0, 0, true},
    {"place 5 wins 7 to 5", On(BET_PLACE, 5), Point(6), 2, 3, 42, 1, 30, false},
    {"place 10 wins 9 to 5", On(BET_PLACE, 10), Point(6), 4, 6, 54, 1, 30, false},
    {"place 8 left up after a win", {.type = BET_PLACE, .number = 8, .leaveUp = 1}, Point(5), 4, 4, 35, 1, 30, true},
    {"place 6 for $10 pays $11", {.type = BET_PLACE, .amount = 10, .number = 6, .leaveUp = 1}, Point(5), 3, 3, 11, 1,
     10, true},
    // Big 6 or 8 works on every roll.
    {"big 6 on the come-out", On(BET_BIG_6_8, 6), kComeOut, 3, 3, 30, 1, 30, false},
    {"big 8 loses on seven", On(BET_BIG_6_8, 8), Point(5), 3, 4, -30, 1, 30, false},
    {"big 8 waits on 6", On(BET_BIG_6_8, 8), Point(5), 3, 3, 0, 0, 0, true},
    // Buy: true odds less vig, off on the come-out unless working.
    {"buy 4 for $20 wins", {.type = BET_BUY, .amount = 20, .number = 4}, Point(6), 2, 2, 39, 1, 21, false},
    {"buy 4 for $20 loses with vig", {.type = BET_BUY, .amount = 20, .number = 4}, Point(6), 3, 4, -21, 1, 21, false},
    {"buy 4 off on the come-out", {.type = BET_BUY, .amount = 20, .number = 4}, kComeOut, 1, 3, 0, 0, 0, true},
    {"buy 4 working on the come-out", {.type = BET_BUY, .amount = 20, .number = 4, .working = 1}, kComeOut, 1, 3, 39,
     1, 21, false},
    // 5% of $25 is $1.25, beyond the $1 leeway above $20: the vig is $2.
    {"buy 6 for $25 left up", {.type = BET_BUY, .amount = 25, .number = 6, .leaveUp = 1}, Point(5), 3, 3, 28, 1, 27,
     true},
    // Lay: works on every roll; the vig is on the win.
    {"lay 4 for $40 wins on seven", {.type = BET_LAY, .amount = 40, .number = 4}, Point(6), 3, 4, 19, 1, 41, false},
    {"lay 4 for $40 loses with vig", {.type = BET_LAY, .amount = 40, .number = 4}, Point(6), 2, 2, -41, 1, 41, false},
    {"lay 4 works on the come-out", {.type = BET_LAY, .amount = 40, .number = 4}, kComeOut, 3, 4, 19, 1, 41, false},
    {"lay 4 waits on 2", {.type = BET_LAY, .amount = 40, .number = 4}, Point(6), 1, 1, 0, 0, 0, true},
    {"lay 6 for $24 wins $20", {.type = BET_LAY, .amount = 24, .number = 6}, Point(5), 6, 1, 19, 1, 25, false},
    // A $1 lay wins nothing at 1 to 2: a push that still pays the vig.
    {"lay 4 for $1 truncated to nothing", {.type = BET_LAY, .amount = 1, .number = 4}, Point(6), 3, 4, -1, 1, 2, false},
    // One-roll propositions.
    {"any seven wins 4 to 1", Odd(BET_ANY_SEVEN), Point(6), 3, 4, 120, 1, 30, false},
    {"any seven loses on 6", Odd(BET_ANY_SEVEN), Point(6), 3, 3, -30, 1, 30, false},
    {"any craps on 2", Odd(BET_ANY_CRAPS), kComeOut, 1, 1, 210, 1, 30, false},
    {"any craps on 3", Odd(BET_ANY_CRAPS), kComeOut, 2, 1, 210, 1, 30, false},
    {"any craps on 12", Odd(BET_ANY_CRAPS), kComeOut, 6, 6, 210, 1, 30, false},
    {"any craps loses on 11", Odd(BET_ANY_CRAPS), kComeOut, 5, 6, -30, 1, 30, false},
    {"craps 2 wins 30 to 1", Odd(BET_CRAPS_2), kComeOut, 1, 1, 900, 1, 30, false},
    {"craps 2 loses on 3", Odd(BET_CRAPS_2), kComeOut, 1, 2, -30, 1, 30, false},
    {"craps 3 wins 15 to 1", Odd(BET_CRAPS_3), kComeOut, 2, 1, 450, 1, 30, false},
    {"craps 12 wins 30 to 1", Odd(BET_CRAPS_12), kComeOut, 6, 6, 900, 1, 30, false},
    {"craps 12 loses on 2", Odd(BET_CRAPS_12), kComeOut, 1, 1, -30, 1, 30, false},
    {"yo 11 wins 15 to 1", Odd(BET_YO_11), kComeOut, 6, 5, 450, 1, 30, false},
    {"yo 11 loses on 12", Odd(BET_YO_11), kComeOut, 6, 6, -30, 1, 30, false},
    // Line and come bets on their first roll.
    {"pass wins on 7", Odd(BET_PASS), kComeOut, 3, 4, 30, 1, 30, false},
    {"pass wins on 11", Odd(BET_PASS), kComeOut, 5, 6, 30, 1, 30, false},
    {"pass loses on 2", Odd(BET_PASS), kComeOut, 1, 1, -30, 1, 30, false},
    {"pass loses on 3", Odd(BET_PASS), kComeOut, 1, 2, -30, 1, 30, false},
    {"pass loses on 12", Odd(BET_PASS), kComeOut, 6, 6, -30, 1, 30, false},
    {"pass moves to 6", Odd(BET_PASS), kComeOut, 3, 3, 0, 0, 0, true},
    {"don't pass wins on 2", Odd(BET_DONT_PASS), kComeOut, 1, 1, 30, 1, 30, false},
    {"don't pass wins on 3", Odd(BET_DONT_PASS), kComeOut, 2, 1, 30, 1, 30, false},
    {"don't pass pushes on 12", Odd(BET_DONT_PASS), kComeOut, 6, 6, 0, 1, 30, false},
    {"don't pass loses on 7", Odd(BET_DONT_PASS), kComeOut, 3, 4, -30, 1, 30, false},
    {"don't pass loses on 11", Odd(BET_DONT_PASS), kComeOut, 5, 6, -30, 1, 30, false},
    {"don't pass moves to 4", Odd(BET_DONT_PASS), kComeOut, 2, 2, 0, 0, 0, true},
    {"come wins on the seven-out", Odd(BET_COME), Point(8), 3, 4, 30, 1, 30, false},
    {"come moves to the point number", Odd(BET_COME), Point(8), 4, 4, 0, 0, 0, true},
    {"don't come loses on 11", Odd(BET_DONT_COME), Point(8), 5, 6, -30, 1, 30, false},
    {"don't come pushes on 12", Odd(BET_DONT_COME), Point(8), 6, 6, 0, 1, 30, false},
    // On their numbers, with odds: flat and odds are two betting events.
    {"pass on 6 with odds made", Contract(BET_PASS, 6, 30), Point(6), 3, 3, 30 + 36, 2, 60, false},
    {"pass on 5 with odds made", Contract(BET_PASS, 5, 30), Point(5), 2, 3, 30 + 45, 2, 60, false},
    {"pass on 4 with odds made", Contract(BET_PASS, 4, 30), Point(4), 2, 2, 30 + 60, 2, 60, false},
    {"pass on 5 with $25 odds: truncated", Contract(BET_PASS, 5, 25), Point(5), 1, 4, 30 + 37, 2, 55, false},
    {"pass on 6 sevens out with odds", Contract(BET_PASS, 6, 30), Point(6), 3, 4, -60, 2, 60, false},
    {"pass on 6 waits on 8", Contract(BET_PASS, 6, 30), Point(6), 4, 4, 0, 0, 0, true},
    {"come on 6, odds off, come-out 7", Contract(BET_COME, 6, 30), kComeOut, 3, 4, -30, 1, 30, false},
    {"come on 6, odds off, come-out 6", Contract(BET_COME, 6, 30), kComeOut, 3, 3, 30, 1, 30, false},
    {"come on 6, odds working, come-out 7", Contract(BET_COME, 6, 30, 1), kComeOut, 3, 4, -60, 2, 60, false},
    {"come on 9 with odds, point phase", Contract(BET_COME, 9, 30), Point(5), 4, 5, 30 + 45, 2, 60, false},
    {"don't come on 6 with $12 lay odds, 7", Contract(BET_DONT_COME, 6, 12, 0, 10), Point(5), 3, 4, 10 + 10, 2, 22,
     false},
    {"don't come lay odds work on the come-out", Contract(BET_DONT_COME, 6, 12, 0, 10), kComeOut, 3, 4, 20, 2, 22,
     false},
    {"don't pass on 4 with lay odds loses", Contract(BET_DONT_PASS, 4, 60), Point(4), 2, 2, -90, 2, 90, false},
    {"don't pass on 10 with lay odds wins", Contract(BET_DONT_PASS, 10, 60), Point(10), 6, 1, 30 + 30, 2, 90, false},
    {"don't pass on 4 waits on 11", Contract(BET_DONT_PASS, 4, 60), Point(4), 5, 6, 0, 0, 0, true},
};

// GoogleTest finds this by the argument's type and prints the row's name on a failure instead of
// the raw bytes of the struct.
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

// Adds nothing of its own; the base class supplies GetParam and the fixture gives the rows a suite
// to be attached to.
class ResolutionThrowCase : public testing::TestWithParam<ThrowCase> {};

TEST_P(ResolutionThrowCase, SettlesAsATableDoes) {
  const ThrowCase& c = GetParam();
  ResolutionTable table;
  table.setup().gameState = c.before;
  const uint32_t betId = table.Add(c.bet);
  table.Throw(c.die1, c.die2);

  // A row with a number its bet cannot have would be reported here instead of passing on an
  // even-money payout.
  EXPECT_TRUE(table.sim().errors.empty());
  EXPECT_DOUBLE_EQ(table.NetWin(), c.netWin);
  EXPECT_EQ(table.Events(), c.events);
  EXPECT_DOUBLE_EQ(table.Wagered(), c.wagered);
  // The shooter who threw is counted alike.
  EXPECT_DOUBLE_EQ(table.shooter.betStats.sum, c.netWin);
  // Checked apart from the sum, because a push and a bet that waits both leave the sum at 0 and
  // differ only in the count.
  EXPECT_EQ(table.shooter.betStats.count, c.events);
  EXPECT_DOUBLE_EQ(table.shooter.wagerStats.sum, c.wagered);
  const BetRecord* bet = table.Find(betId);
  // Null after the throw means the bet was decided and taken off, so its presence is compared with
  // the row before the record is read.
  EXPECT_EQ(bet != nullptr, c.staysUp);
  if (bet != nullptr) {
    // This also holds for bets that were off, such as a place bet on the come-out: being looked at
    // is enough to clear the flag.
    EXPECT_EQ(bet->isNew, 0) << "cleared after its first roll";
  }
}

INSTANTIATE_TEST_SUITE_P(Bets, ResolutionThrowCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ThrowCase>& info) {
                           // Test names may hold only letters, digits and underscores, and must be
                           // unique in the suite. "hop 2-5 on 5-2" becomes "hop_2_5_on_5_2", so
                           // two rows whose names differ just in punctuation would clash.
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

} // namespace

}  // namespace tumblecore
