// Exact house edges through the real resolution code.
//
// A bet's fate is a Markov chain over table states (game state and book).
// Each state is cloned into the simulation, every one of the 36 equally
// likely throws is resolved from it, and the chain's expected net win and
// expected amount wagered are solved exactly over fractions. The reference
// values come from first principles: the number of ways two fair dice make
// each total, and the payouts a table makes.
#include "resolution_rational.h"
#include "resolution_table.h"
#include "stats/dice_histogram.h"
#include "stats/running_stats.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace tumblecore {

namespace {

struct Expectation {
  Rational netWin;
  Rational wagered;
};

struct TableState {
  GameState game{};
  std::vector<BetRecord> bets;
};

// Everything resolution looks at; ids and contexts are bookkeeping.
std::vector<int64_t> StateKey(const TableState& state) {
  std::vector<int64_t> key{state.game.comeOut, state.game.comeOut ? 0 : state.game.point};
  for (const BetRecord& bet : state.bets) {
    key.insert(key.end(), {bet.betType, bet.number, bet.amount, bet.oddsAmount, bet.isNew, bet.working, bet.leaveUp,
                           bet.inPlay, bet.hopDie1, bet.hopDie2, bet.oddsRequest});
  }
  return key;
}

class OutcomeChain {
public:
  explicit OutcomeChain(ResolutionTable& table) : table_(table) {}

  // Expected net win and wager until every bet of the table's book is decided.
  Expectation Solve() {
    TableState start{table_.setup().gameState, table_.book().bets};
    IndexOf(start);
    // Rows: 36 E(i) - sum over non-final throws of E(next) = sum of rewards.
    std::vector<std::vector<Rational>> matrix;
    std::vector<Rational> winRhs;
    std::vector<Rational> wagerRhs;
    for (size_t i = 0; i < states_.size(); ++i) { // grows while it is walked
      const TableState state = states_[i];
      std::vector<Rational> row(kMaxStates, Rational(0));
      Rational win(0);
      Rational wager(0);
      row[i] = row[i] + Rational(36);
      for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = 1; die2 <= 6; ++die2) {
          TableState next;
          const Expectation reward = Throw(state, die1, die2, next);
          win = win + reward.netWin;
          wager = wager + reward.wagered;
          if (!next.bets.empty()) row[IndexOf(next)] = row[IndexOf(next)] - Rational(1);
        }
      }
      matrix.push_back(row);
      winRhs.push_back(win);
      wagerRhs.push_back(wager);
    }
    return {SolveFirst(matrix, winRhs), SolveFirst(matrix, wagerRhs)};
  }

private:
  static constexpr size_t kMaxStates = 64;

  size_t IndexOf(const TableState& state) {
    const auto [found, added] = indices_.try_emplace(StateKey(state), states_.size());
    if (added) {
      if (states_.size() == kMaxStates) throw std::length_error("too many table states");
      states_.push_back(state);
    }
    return found->second;
  }

  // The clone: the state is loaded into the simulation, one throw resolved.
  Expectation Throw(const TableState& state, int32_t die1, int32_t die2, TableState& next) {
    SimSetup& setup = table_.setup();
    setup.gameState = state.game;
    table_.book().bets = state.bets;
    ResetStats(setup.betStats);
    ResetStats(setup.wagerStats);
    ResetHistogram(table_.sim().handDice);
    table_.Throw(die1, die2);
    if (!table_.sim().errors.empty()) throw std::runtime_error(table_.sim().errors.front());
    next.game = setup.gameState;
    next.bets = table_.book().bets;
    return {Rational::FromHalves(setup.betStats.sum), Rational::FromHalves(setup.wagerStats.sum)};
  }

  // Gaussian elimination; the value of the first state.
  Rational SolveFirst(std::vector<std::vector<Rational>> matrix, std::vector<Rational> rhs) const {
    const size_t n = matrix.size();
    for (size_t column = 0; column < n; ++column) {
      size_t pivot = column;
      while (pivot < n && matrix[pivot][column] == Rational(0)) ++pivot;
      if (pivot == n) throw std::runtime_error("a table state is never left");
      std::swap(matrix[pivot], matrix[column]);
      std::swap(rhs[pivot], rhs[column]);
      for (size_t row = 0; row < n; ++row) {
        if (row == column || matrix[row][column] == Rational(0)) continue;
        const Rational factor = matrix[row][column] / matrix[column][column];
        for (size_t k = column; k < n; ++k) matrix[row][k] = matrix[row][k] - factor * matrix[column][k];
        rhs[row] = rhs[row] - factor * rhs[column];
      }
    }
    return rhs[0] / matrix[0][0];
  }

  ResolutionTable& table_;
  std::vector<TableState> states_;
  std::map<std::vector<int64_t>, size_t> indices_;
};

// ---- First principles: two fair dice -------------------------------------

int64_t Ways(int32_t total) {
  int64_t ways = 0;
  for (int32_t die1 = 1; die1 <= 6; ++die1) {
    for (int32_t die2 = 1; die2 <= 6; ++die2) ways += die1 + die2 == total ? 1 : 0;
  }
  return ways;
}

Rational ChanceOf(std::initializer_list<int32_t> totals) {
  int64_t ways = 0;
  for (int32_t total : totals) ways += Ways(total);
  return Rational(ways, 36);
}

// The number comes before a seven.
Rational BeforeSeven(int32_t number) { return Rational(Ways(number), Ways(number) + Ways(7)); }

const int32_t kPoints[] = {4, 5, 6, 8, 9, 10};

Rational PassWins() {
  Rational wins = ChanceOf({7, 11});
  for (int32_t point : kPoints) wins = wins + ChanceOf({point}) * BeforeSeven(point);
  return wins;
}

Rational DontPassWins() {
  Rational wins = ChanceOf({2, 3});
  for (int32_t point : kPoints) wins = wins + ChanceOf({point}) * (Rational(1) - BeforeSeven(point));
  return wins;
}

Rational DontPassLoses() {
  Rational loses = ChanceOf({7, 11});
  for (int32_t point : kPoints) loses = loses + ChanceOf({point}) * BeforeSeven(point);
  return loses;
}

// Won with chance p for `won` dollars (net), else `lost` dollars gone.
Rational Net(const Rational& p, const Rational& won, const Rational& lost) {
  return p * won - (Rational(1) - p) * lost;
}

Rational HouseEdge(const Expectation& e) { return -e.netWin / e.wagered; }

// Odds behind a line bet on each point: the amount and what it pays.
struct PointOdds {
  int32_t point;
  int32_t odds;
  int32_t payout;
};

struct EdgeCase {
  const char* name;
  std::function<void(ResolutionTable&)> arrange;
  std::function<Expectation()> reference;
};

void ExpectExactEdges(const std::vector<EdgeCase>& cases) {
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResolutionTable table; // default table rules
    c.arrange(table);
    Expectation solved;
    ASSERT_NO_THROW(solved = OutcomeChain(table).Solve());
    const Expectation expected = c.reference();
    EXPECT_EQ(solved.netWin, expected.netWin);
    EXPECT_EQ(solved.wagered, expected.wagered);
  }
}

TEST(ResolutionHouseEdge, TextbookFiguresFollowFromTheDice) {
  EXPECT_EQ(PassWins(), Rational(244, 495));
  EXPECT_EQ(Rational(1) - PassWins() - PassWins(), Rational(7, 495));
  EXPECT_EQ(DontPassLoses() - DontPassWins(), Rational(3, 220));
}

TEST(ResolutionHouseEdge, PassLineIsSevenIn495) {
  ResolutionTable table;
  table.Add({.type = BET_PASS, .amount = 30});
  const Expectation solved = OutcomeChain(table).Solve();
  EXPECT_EQ(HouseEdge(solved), Rational(7, 495));
  EXPECT_EQ(solved.netWin, Rational(30) * (PassWins() - (Rational(1) - PassWins())));
}

// Line and come bets, alone and with odds; the odds follow the table's
// default rounding ("up to a payout to the nearest $1").
TEST(ResolutionHouseEdge, LineAndComeBets) {
  const PointOdds defaultRounding[] = {{4, 25, 50}, {5, 26, 39}, {6, 25, 30}, {8, 25, 30}, {9, 26, 39}, {10, 25, 50}};
  // Left as bet: $25 odds on 5 and 9 pay 12 x $3 and $1 for the odd dollar.
  const PointOdds leftAsBet[] = {{4, 25, 50}, {5, 25, 37}, {6, 25, 30}, {8, 25, 30}, {9, 25, 37}, {10, 25, 50}};
  // Lay odds that win exactly the $30 flat bet.
  const PointOdds layOdds[] = {{4, 60, 30}, {5, 45, 30}, {6, 36, 30}, {8, 36, 30}, {9, 45, 30}, {10, 60, 30}};

  const auto passWithOdds = [](int32_t flat, const auto& odds) {
    Expectation e{Rational(flat) * (PassWins() - (Rational(1) - PassWins())), Rational(flat)};
    for (const PointOdds& o : odds) {
      e.netWin = e.netWin + ChanceOf({o.point}) * Net(BeforeSeven(o.point), o.payout, o.odds);
      e.wagered = e.wagered + ChanceOf({o.point}) * Rational(o.odds);
    }
    return e;
  };
  const auto dontWithLayOdds = [&](int32_t flat, bool withOdds) {
    Expectation e{Rational(flat) * (DontPassWins() - DontPassLoses()), Rational(flat)};
    if (!withOdds) return e;
    for (const PointOdds& o : layOdds) {
      e.netWin = e.netWin + ChanceOf({o.point}) * Net(Rational(1) - BeforeSeven(o.point), o.payout, o.odds);
      e.wagered = e.wagered + ChanceOf({o.point}) * Rational(o.odds);
    }
    return e;
  };
  const PointOdds noOdds[] = {};

  ExpectExactEdges({
      {"pass", [](ResolutionTable& t) { t.Add({.type = BET_PASS, .amount = 30}); },
       [&] { return passWithOdds(30, noOdds); }},
      {"pass with the most odds, default rounding",
       [](ResolutionTable& t) { t.Add({.type = BET_PASS, .amount = 25, .oddsRequest = RV_ODDS_MAX}); },
       [&] { return passWithOdds(25, defaultRounding); }},
      {"pass with odds left as bet, payouts truncated",
       [](ResolutionTable& t) {
         t.rules().round_odds = 0;
         t.Add({.type = BET_PASS, .amount = 25, .oddsRequest = RV_ODDS_MAX});
       },
       [&] { return passWithOdds(25, leftAsBet); }},
      {"don't pass (12 pushes)", [](ResolutionTable& t) { t.Add({.type = BET_DONT_PASS, .amount = 30}); },
       [&] { return dontWithLayOdds(30, false); }},
      {"don't pass with the most lay odds",
       [](ResolutionTable& t) { t.Add({.type = BET_DONT_PASS, .amount = 30, .oddsRequest = RV_ODDS_MAX}); },
       [&] { return dontWithLayOdds(30, true); }},
      {"come, placed on point 6",
       [](ResolutionTable& t) {
         t.OnPoint(6);
         t.Add({.type = BET_COME, .amount = 30});
       },
       [&] { return passWithOdds(30, noOdds); }},
      {"come with working odds, placed on point 8",
       [](ResolutionTable& t) {
         t.OnPoint(8);
         t.Add({.type = BET_COME, .amount = 25, .working = 1, .oddsRequest = RV_ODDS_MAX});
       },
       [&] { return passWithOdds(25, defaultRounding); }},
      {"don't come with lay odds, placed on point 4",
       [](ResolutionTable& t) {
         t.OnPoint(4);
         t.Add({.type = BET_DONT_COME, .amount = 30, .oddsRequest = RV_ODDS_MAX});
       },
       [&] { return dontWithLayOdds(30, true); }},
  });
}

TEST(ResolutionHouseEdge, PlaceBuyAndLayBets) {
  std::vector<EdgeCase> cases;
  // Place bets at $30 are with the other bets of the payout pairs below.
  cases.push_back({"place 6 for $10 pays $11, working",
                   [](ResolutionTable& t) { t.Add({.type = BET_PLACE, .amount = 10, .number = 6, .working = 1}); },
                   [] { return Expectation{Net(BeforeSeven(6), 11, 10), Rational(10)}; }});

  // Buy $20 at true odds; 5% of $20 is exactly $1, paid win or lose.
  const PointOdds buy20[] = {{4, 20, 40}, {5, 20, 30}, {6, 20, 24}, {8, 20, 24}, {9, 20, 30}, {10, 20, 40}};
  for (const PointOdds& o : buy20) {
    cases.push_back({"buy $20 with $1 vig",
                     [o](ResolutionTable& t) { t.Add({.type = BET_BUY, .amount = 20, .number = o.point}); },
                     [o] { return Expectation{Net(BeforeSeven(o.point), o.payout - 1, 21), Rational(21)}; }});
  }
  // 5% of $30 is $1.50: $10 beyond the $20 that makes a whole $1, more than
  // the $1 leeway, so the dollar vig rounds up to $2.
  cases.push_back({"buy 4 for $30: vig rounded up to $2",
                   [](ResolutionTable& t) { t.Add({.type = BET_BUY, .amount = 30, .number = 4}); },
                   [] { return Expectation{Net(BeforeSeven(4), 60 - 2, 32), Rational(32)}; }});
  // To the nearest 50 cents the vig is $1.50; the amount counted as wagered
  // is truncated to whole dollars.
  cases.push_back({"buy 10 for $30, vig to 50 cents",
                   [](ResolutionTable& t) {
                     t.rules().vig_in_dollars = 0;
                     t.Add({.type = BET_BUY, .amount = 30, .number = 10});
                   },
                   [] {
                     return Expectation{Net(BeforeSeven(10), Rational(117, 2), Rational(63, 2)), Rational(31)};
                   }});
  cases.push_back({"buy 5 for $20, vig only on a win",
                   [](ResolutionTable& t) {
                     t.rules().vig_on_buy = 0;
                     t.Add({.type = BET_BUY, .amount = 20, .number = 5});
                   },
                   [] {
                     const Rational p = BeforeSeven(5);
                     return Expectation{Net(p, 30 - 1, 20), p * Rational(21) + (Rational(1) - p) * Rational(20)};
                   }});

  // Lay to win $20 at true odds reversed; the $1 vig is on that win.
  const PointOdds lay[] = {{4, 40, 20}, {5, 30, 20}, {6, 24, 20}, {8, 24, 20}, {9, 30, 20}, {10, 40, 20}};
  for (const PointOdds& o : lay) {
    cases.push_back({"lay to win $20 with $1 vig",
                     [o](ResolutionTable& t) { t.Add({.type = BET_LAY, .amount = o.odds, .number = o.point}); },
                     [o] {
                       return Expectation{Net(Rational(1) - BeforeSeven(o.point), o.payout - 1, o.odds + 1),
                                          Rational(o.odds + 1)};
                     }});
  }
  ExpectExactEdges(cases);
}

TEST(ResolutionHouseEdge, TextbookPlaceBuyAndLayFigures) {
  const struct {
    BetSpec bet;
    Rational edge;
  } figures[] = {
      {{.type = BET_PLACE, .amount = 30, .number = 6}, Rational(1, 66)},
      {{.type = BET_PLACE, .amount = 30, .number = 5}, Rational(1, 25)},
      {{.type = BET_PLACE, .amount = 30, .number = 4}, Rational(1, 15)},
      {{.type = BET_BUY, .amount = 20, .number = 4}, Rational(1, 21)}, // vig on every bet: $1 of $21
      {{.type = BET_LAY, .amount = 40, .number = 4}, Rational(1, 41)},
  };
  for (const auto& figure : figures) {
    SCOPED_TRACE(RVGetBetTypeStr(figure.bet.type));
    ResolutionTable table;
    table.Add(figure.bet);
    EXPECT_EQ(HouseEdge(OutcomeChain(table).Solve()), figure.edge);
  }
}

// What a layout pays for each payout pair: `from` for every `to` wagered.
struct Odds {
  int64_t from;
  int64_t to;
};

struct LayoutPayouts {
  const char* name;
  bool setOnTable;  // false: the payouts a new simulation starts with
  Odds place68, place59, place410, field2, field12, big68, hard410, hard68, any7, anyCraps, craps2, craps3, craps12,
      yo11, hop, hopPair;
};

// A new table's payouts. Some pairs pay alike here (field 2 and 12, craps 2
// and 12, craps 3 and yo 11), so a bet paid at its neighbour's figure would
// pass on these alone.
constexpr LayoutPayouts kDefaultPayouts{
    "default payouts", false, {7, 6}, {7, 5},  {9, 5},   {2, 1},  {2, 1},  {1, 1},  {7, 1},  {9, 1},
    {4, 1},            {7, 1},  {30, 1}, {15, 1}, {30, 1}, {15, 1}, {15, 1}, {30, 1}};

// Every pair at a figure no other pair pays and unlike its default (6/5,
// 3/2, 11/6, 5/2, 3, 7/6, 6, 10, 5, 8, 31, 16, 29, 14, 17, 32), field 12 at
// the common 3 to 1.
constexpr LayoutPayouts kDistinctPayouts{
    "distinct payouts", true, {6, 5}, {3, 2},  {11, 6},  {5, 2},  {3, 1},  {7, 6},  {6, 1},  {10, 1},
    {5, 1},             {8, 1}, {31, 1}, {16, 1}, {29, 1}, {14, 1}, {17, 1}, {32, 1}};

void SetPayouts(TableRules& r, const LayoutPayouts& p) {
  const auto set = [](int32_t& from, int32_t& to, Odds odds) {
    from = static_cast<int32_t>(odds.from);
    to = static_cast<int32_t>(odds.to);
  };
  set(r.place_68_odds_from, r.place_68_odds_to, p.place68);
  set(r.place_59_odds_from, r.place_59_odds_to, p.place59);
  set(r.place_410_odds_from, r.place_410_odds_to, p.place410);
  set(r.field_2_odds_from, r.field_2_odds_to, p.field2);
  set(r.field_12_odds_from, r.field_12_odds_to, p.field12);
  set(r.big_68_odds_from, r.big_68_odds_to, p.big68);
  set(r.hard_410_odds_from, r.hard_410_odds_to, p.hard410);
  set(r.hard_68_odds_from, r.hard_68_odds_to, p.hard68);
  set(r.any_7_odds_from, r.any_7_odds_to, p.any7);
  set(r.any_craps_odds_from, r.any_craps_odds_to, p.anyCraps);
  set(r.craps_2_odds_from, r.craps_2_odds_to, p.craps2);
  set(r.craps_3_odds_from, r.craps_3_odds_to, p.craps3);
  set(r.craps_12_odds_from, r.craps_12_odds_to, p.craps12);
  set(r.yo_11_odds_from, r.yo_11_odds_to, p.yo11);
  set(r.hop_odds_from, r.hop_odds_to, p.hop);
  set(r.hop_pair_odds_from, r.hop_pair_odds_to, p.hopPair);
}

// Every bet a payout pair pays, for $30, which each pair's `to` divides.
std::vector<EdgeCase> PayoutPairBets(const LayoutPayouts& payouts) {
  constexpr int64_t kWager = 30;
  const auto pays = [](Odds odds) { return kWager * odds.from / odds.to; };
  const auto oneRoll = [](Rational p, int64_t payout) { return Expectation{Net(p, payout, kWager), Rational(kWager)}; };
  const auto hopChance = [](int32_t a, int32_t b) {
    int64_t ways = 0;
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
      for (int32_t die2 = 1; die2 <= 6; ++die2) ways += (die1 == a && die2 == b) || (die1 == b && die2 == a);
    }
    return Rational(ways, 36);
  };
  // A hardway wins only on its one hard throw, and loses on a seven or on
  // the easy ways of its number.
  const auto hardway = [](int32_t number, int64_t payout) {
    const Rational p(1, Ways(number) + Ways(7));
    return Expectation{Net(p, payout, kWager), Rational(kWager)};
  };
  const auto on = [&payouts](BetSpec bet) {
    return [&payouts, bet](ResolutionTable& t) {
      if (payouts.setOnTable) SetPayouts(t.rules(), payouts);
      t.Add(bet);
    };
  };
  const LayoutPayouts& p = payouts;

  std::vector<EdgeCase> cases;
  const struct {
    int32_t point;
    Odds odds;
  } places[] = {{4, p.place410}, {5, p.place59}, {6, p.place68}, {8, p.place68}, {9, p.place59}, {10, p.place410}};
  for (const auto& place : places) {
    cases.push_back({"place $30, off on the come-out", on({.type = BET_PLACE, .amount = 30, .number = place.point}),
                     [=] { return Expectation{Net(BeforeSeven(place.point), pays(place.odds), kWager), Rational(kWager)}; }});
  }
  const std::vector<EdgeCase> others = {
      {"field, even money but on 2 and 12", on({.type = BET_FIELD}),
       [=] {
         const Rational net = Rational(kWager) * (ChanceOf({3, 4, 9, 10, 11}) - ChanceOf({5, 6, 7, 8})) +
                              ChanceOf({2}) * Rational(pays(p.field2)) + ChanceOf({12}) * Rational(pays(p.field12));
         return Expectation{net, Rational(kWager)};
       }},
      {"big 6", on({.type = BET_BIG_6_8, .number = 6}),
       [=] { return Expectation{Net(BeforeSeven(6), pays(p.big68), kWager), Rational(kWager)}; }},
      {"big 8", on({.type = BET_BIG_6_8, .number = 8}),
       [=] { return Expectation{Net(BeforeSeven(8), pays(p.big68), kWager), Rational(kWager)}; }},
      {"hard 4", on({.type = BET_HARDWAY, .number = 4}), [=] { return hardway(4, pays(p.hard410)); }},
      {"hard 6", on({.type = BET_HARDWAY, .number = 6}), [=] { return hardway(6, pays(p.hard68)); }},
      {"hard 8, working", on({.type = BET_HARDWAY, .number = 8, .working = 1}),
       [=] { return hardway(8, pays(p.hard68)); }},
      {"hard 10", on({.type = BET_HARDWAY, .number = 10}), [=] { return hardway(10, pays(p.hard410)); }},
      {"any seven", on({.type = BET_ANY_SEVEN}), [=] { return oneRoll(ChanceOf({7}), pays(p.any7)); }},
      {"any craps", on({.type = BET_ANY_CRAPS}), [=] { return oneRoll(ChanceOf({2, 3, 12}), pays(p.anyCraps)); }},
      {"craps 2", on({.type = BET_CRAPS_2}), [=] { return oneRoll(ChanceOf({2}), pays(p.craps2)); }},
      {"craps 3", on({.type = BET_CRAPS_3}), [=] { return oneRoll(ChanceOf({3}), pays(p.craps3)); }},
      {"craps 12", on({.type = BET_CRAPS_12}), [=] { return oneRoll(ChanceOf({12}), pays(p.craps12)); }},
      {"yo 11", on({.type = BET_YO_11}), [=] { return oneRoll(ChanceOf({11}), pays(p.yo11)); }},
      {"hop 2-5", on({.type = BET_HOP, .hopDie1 = 2, .hopDie2 = 5}),
       [=] { return oneRoll(hopChance(2, 5), pays(p.hop)); }},
      {"hop 3-3", on({.type = BET_HOP, .hopDie1 = 3, .hopDie2 = 3}),
       [=] { return oneRoll(hopChance(3, 3), pays(p.hopPair)); }},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  return cases;
}

// The same bets at the default payouts and at payouts that tell every pair
// from every other.
TEST(ResolutionHouseEdge, PlaceFieldPropositionAndHopBets) {
  for (const LayoutPayouts* payouts : {&kDefaultPayouts, &kDistinctPayouts}) {
    SCOPED_TRACE(payouts->name);
    ExpectExactEdges(PayoutPairBets(*payouts));
  }
}

} // namespace

}  // namespace tumblecore
