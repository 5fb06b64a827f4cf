/*
 * Checks the simulation object through its exports without starting a run: creation and deletion,
 * the default setup, the warning and error lists, and calls made with a null simulation. Each test
 * that needs a simulation creates its own and holds it in a SimPtr, so messages and settings do
 * not carry over between tests. Messages are read back by index, with null marking the end of a
 * list. The new-object and restore tests share ExpectDefaultSetup, so both are held to the same
 * values.
 */
#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Makes unique_ptr release the object through the engine's own export rather than delete, also
// when an ASSERT leaves the test early.
struct SimDeleter {
  void operator()(CrapsSim* sim) const { RVDeleteCrapsSim(sim); }
};
using SimPtr = std::unique_ptr<CrapsSim, SimDeleter>;

SimPtr NewSim() {
  SimPtr sim(RVNewCrapsSim(RV_INTERFACE_VERSION));
  // EXPECT is used because ASSERT works only in functions returning void; after a failure the
  // caller still receives the null pointer.
  EXPECT_NE(sim, nullptr);
  return sim;
}

TEST(SimObject, OnlyInterfaceVersionTwoIsAccepted) {
  // The neighbours of 2 on both sides and its negative are tried; a refused version gives null, so
  // there is nothing to delete.
  for (const int32_t version : {0, 1, 3, -2}) {
    EXPECT_EQ(RVNewCrapsSim(version), nullptr) << version;
  }
  SimPtr sim = NewSim();
  EXPECT_NE(RVGetSimSetup(sim.get()), nullptr);
}

// This needs a direct call, because unique_ptr does not invoke its deleter for a null pointer.
TEST(SimObject, DeletingNullDoesNothing) { EXPECT_EQ(RVDeleteCrapsSim(nullptr), 1); }

// Defaults are compared with literal numbers, so a change to one in the engine fails here until
// this list is changed too.
void ExpectDefaultSetup(const SimSetup& setup) {
  EXPECT_EQ(setup.interfaceVersion, 2);
  EXPECT_EQ(setup.num_rounds, 10'000'000);
  EXPECT_EQ(setup.rounds_type, 0);
  EXPECT_EQ(setup.sim_type, 0);
  EXPECT_EQ(setup.moduleCount, 0);
  EXPECT_EQ(setup.modules, nullptr);
  EXPECT_EQ(setup.betSystemCount, 0);
  EXPECT_EQ(setup.betSystems, nullptr);
  EXPECT_EQ(setup.shooterCount, 0);
  EXPECT_EQ(setup.shooters, nullptr);
  EXPECT_EQ(setup.spotCount, 0);
  EXPECT_EQ(setup.spots, nullptr);
  EXPECT_EQ(setup.output_type, 0);
  EXPECT_EQ(setup.reportPath, nullptr);
  EXPECT_EQ(setup.debug_output, 0);
  EXPECT_EQ(setup.cancel, 0);
  EXPECT_EQ(setup.pause, 0);
  EXPECT_EQ(setup.running, 0);
  EXPECT_EQ(setup.random_sim, 0);
  EXPECT_EQ(setup.random_seed, 12345);
  EXPECT_EQ(setup.ror_sessions, 2000);
  EXPECT_EQ(setup.ror_max_rounds, 1000);
  EXPECT_EQ(setup.ror_lower_limit, 1000);
  EXPECT_EQ(setup.ror_upper_limit, -1);

  const TableRules& rules = setup.tableRules;
  EXPECT_EQ(rules.table_min, 30);
  EXPECT_EQ(rules.table_max, -1);
  EXPECT_EQ(rules.odds_allowed, 1);
  EXPECT_EQ(rules.odds_over_max, 1);
  EXPECT_EQ(rules.round_odds, 1);
  EXPECT_EQ(rules.vig_percent, 5);
  EXPECT_EQ(rules.vig_on_buy, 1);
  EXPECT_EQ(rules.vig_leeway, 1);
  EXPECT_EQ(rules.vig_in_dollars, 1);

  // Each row holds the two actual values beside the two expected ones, so place 6/8 must read 7
  // and 6. The name is printed on failure, as the loop's own line would not tell which bet was
  // wrong.
  struct Pair { const char* name; int32_t from, to, expectedFrom, expectedTo; };
  const Pair pairs[] = {
      {"place 6/8", rules.place_68_odds_from, rules.place_68_odds_to, 7, 6},
      {"place 5/9", rules.place_59_odds_from, rules.place_59_odds_to, 7, 5},
      {"place 4/10", rules.place_410_odds_from, rules.place_410_odds_to, 9, 5},
      {"field 2", rules.field_2_odds_from, rules.field_2_odds_to, 2, 1},
      {"field 12", rules.field_12_odds_from, rules.field_12_odds_to, 2, 1},
      {"big 6/8", rules.big_68_odds_from, rules.big_68_odds_to, 1, 1},
      {"hard 4/10", rules.hard_410_odds_from, rules.hard_410_odds_to, 7, 1},
      {"hard 6/8", rules.hard_68_odds_from, rules.hard_68_odds_to, 9, 1},
      {"any 7", rules.any_7_odds_from, rules.any_7_odds_to, 4, 1},
      {"any craps", rules.any_craps_odds_from, rules.any_craps_odds_to, 7, 1},
      {"craps 2", rules.craps_2_odds_from, rules.craps_2_odds_to, 30, 1},
      {"craps 3", rules.craps_3_odds_from, rules.craps_3_odds_to, 15, 1},
      {"craps 12", rules.craps_12_odds_from, rules.craps_12_odds_to, 30, 1},
      {"yo 11", rules.yo_11_odds_from, rules.yo_11_odds_to, 15, 1},
      {"hop", rules.hop_odds_from, rules.hop_odds_to, 15, 1},
      {"hop pair", rules.hop_pair_odds_from, rules.hop_pair_odds_to, 30, 1},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(pair.from, pair.expectedFrom) << pair.name;
    EXPECT_EQ(pair.to, pair.expectedTo) << pair.name;
  }
}

TEST(SimObject, NewSimulationHasTheDefaultSetup) {
  SimPtr sim = NewSim();
  ExpectDefaultSetup(*RVGetSimSetup(sim.get()));
}

// Changes top-level fields and nested table rules, then checks through the reference taken before
// the call, so the defaults must be restored in place.
TEST(SimObject, ZAZoviRestoresTheWholeDefaultSetup) {
  SimPtr sim = NewSim();
  SimSetup& setup = *RVGetSimSetup(sim.get());
  setup.random_seed = 1;
  setup.num_rounds = 5;
  setup.tableRules.table_min = 5;
  setup.tableRules.hop_pair_odds_from = 99;
  setup.output_type = OUTPUT_HTML;
  setup.progress = 77;
  EXPECT_EQ(ZAZoviCrapsSim(sim.get()), 1);
  ExpectDefaultSetup(setup);
  // ExpectDefaultSetup does not look at progress, so the field changed to 77 above is checked
  // separately.
  EXPECT_EQ(setup.progress, 0);
}

TEST(SimObject, NoMessagesOnANewSimulation) {
  SimPtr sim = NewSim();
  EXPECT_EQ(RVGetError(sim.get(), 0), nullptr);
  EXPECT_EQ(RVGetWarning(sim.get(), 0), nullptr);
}

// Six calls leave four entries. Uniqueness goes by the formatted text: the second "table min" is
// dropped although "table max" uses the same format string, and the last call finds "again"
// already listed.
TEST(SimObject, UniqueWarningIsListedOncePlainWarningEveryTime) {
  SimPtr sim = NewSim();
  RVAddWarningUnique(sim.get(), "table %s", "min");
  RVAddWarningUnique(sim.get(), "table %s", "min");
  RVAddWarningUnique(sim.get(), "table %s", "max"); // a different text is listed
  RVAddWarning(sim.get(), "again");
  RVAddWarning(sim.get(), "again");
  RVAddWarningUnique(sim.get(), "again"); // already listed by the plain export
  const char* expected[] = {"Warning: table min", "Warning: table max", "Warning: again", "Warning: again"};
  for (uint32_t i = 0; i < 4; ++i) {
    ASSERT_NE(RVGetWarning(sim.get(), i), nullptr) << i;
    EXPECT_STREQ(RVGetWarning(sim.get(), i), expected[i]);
  }
  // Null at index 4 proves that the final unique call added nothing.
  EXPECT_EQ(RVGetWarning(sim.get(), 4), nullptr);
  EXPECT_EQ(RVGetError(sim.get(), 0), nullptr);
  // Unlike an error, a warning leaves cancel at 0.
  EXPECT_EQ(RVGetSimSetup(sim.get())->cancel, 0);
}

TEST(SimObject, EmptyTextIsListedAsThePrefixAlone) {
  SimPtr sim = NewSim();
  RVAddWarning(sim.get(), "%s", "");
  EXPECT_STREQ(RVGetWarning(sim.get(), 0), "Warning: ");
}

// The scratch buffer starts at 2000 bytes: texts around and far past that
// size are listed whole, with their prefix.
TEST(SimObject, LongTextsAreListedWhole) {
  // With the 9-character "Warning: " and a terminator, 1990 fills exactly 2000 bytes and 1991
  // needs one more. With the 7-character "ERROR: ", 1992 is the exact fit. The larger lengths need
  // the space to grow well beyond that.
  const size_t lengths[] = {1990, 1991, 1992, 2000, 2500, 4000, 20000};
  SimPtr sim = NewSim();
  uint32_t index = 0;
  for (const size_t length : lengths) {
    const std::string text(length, 'w');
    RVAddWarning(sim.get(), "%s", text.c_str());
    RVAddError(sim.get(), "%s", text.c_str());
    EXPECT_EQ(std::string(RVGetWarning(sim.get(), index)), "Warning: " + text) << length;
    EXPECT_EQ(std::string(RVGetError(sim.get(), index)), "ERROR: " + text) << length;
    // Each pass adds one warning and one error, so a single index serves both lists. The first
    // error sets cancel, yet later messages must still be listed.
    ++index;
  }
  // Unique comparison sees the whole long text, not a cut prefix of it.
  RVAddWarningUnique(sim.get(), "%s", std::string(20000, 'w').c_str());
  // Both unique texts are 20,000 characters long. The first equals the last warning of the loop
  // and adds nothing; this one differs in its final character alone, so it must take the next free
  // index.
  RVAddWarningUnique(sim.get(), "%s", (std::string(19999, 'w') + "x").c_str());
  EXPECT_EQ(RVGetWarning(sim.get(), index), (std::string("Warning: ") + std::string(19999, 'w') + "x"));
  EXPECT_EQ(RVGetWarning(sim.get(), index + 1), nullptr);
}

// Errors and warnings have separate lists, so the warning list stays empty. No run is active here,
// and cancel is set all the same.
TEST(SimObject, ErrorIsListedWithItsPrefixAndAsksTheRunToStop) {
  SimPtr sim = NewSim();
  RVAddError(sim.get(), "bet id %d cannot be found to take down", 7);
  EXPECT_STREQ(RVGetError(sim.get(), 0), "ERROR: bet id 7 cannot be found to take down");
  EXPECT_EQ(RVGetError(sim.get(), 1), nullptr);
  EXPECT_EQ(RVGetWarning(sim.get(), 0), nullptr);
  EXPECT_EQ(RVGetSimSetup(sim.get())->cancel, 1);
}

// The finished text must not be used as a format string again: a second pass would treat %d and %s
// as conversions with no arguments behind them.
TEST(SimObject, PercentSignsInArgumentsStayText) {
  SimPtr sim = NewSim();
  RVAddWarning(sim.get(), "%s", "100% %d %s");
  EXPECT_STREQ(RVGetWarning(sim.get(), 0), "Warning: 100% %d %s");
}

// The first four calls have no result to check; the test passes if they return. The two getters
// must answer a null simulation with null.
TEST(SimObject, LineExportsWithoutAReportAreHarmless) {
  SimPtr sim = NewSim();
  RVPrintReportLine(sim.get(), "line %d", 1);
  RVPrintDebugLine(sim.get(), "debug %d", 2);
  RVPrintReportLine(nullptr, "ignored");
  RVAddWarning(nullptr, "ignored");
  EXPECT_EQ(RVGetWarning(nullptr, 0), nullptr);
  EXPECT_EQ(RVGetSimSetup(nullptr), nullptr);
}

} // namespace
