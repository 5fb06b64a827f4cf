// Result codes of whole runs, and the setups a run refuses at its start.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Checks the code a run ends with, the errors it lists and the point where it stops. Most checks
// are table cases: each ResultCase changes a working pass line setup through arrange, and one test
// body plays it and compares the result and the error text. The tests after the tables read the
// scripted systems' call counters and the report, to pin which calls were made, at which hand a
// run stopped and what was noted last.
struct ResultCase {
  const char* name;
  std::function<void(RunHarness&)> arrange;
  int32_t result;
  const char* errorText; // an error containing this text; "" means no error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResultCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class RunResultCode : public ::testing::TestWithParam<ResultCase> {};

TEST_P(RunResultCode, EndsWithItsCodeAndErrors) {
  const ResultCase& c = GetParam();
  RunHarness run;
  run.UsePassLineGame();
  // Comes after UsePassLineGame, because the cases edit the first script, shooter and walkup in
  // place, and before Run, which plays the changed setup.
  c.arrange(run);
  EXPECT_EQ(run.Run(), c.result);
  // An empty text demands an empty error list even where the result is SIM_RESULT_ERRORS: a failed
  // betting call or a refused StartSim gives that result without listing an error.
  if (*c.errorText == '\0') {
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
  } else {
    EXPECT_TRUE(run.HasErrorContaining(c.errorText)) << "no error containing: " << c.errorText;
  }
  // Holds for every case, whether the run was played, cut short or refused at its start.
  EXPECT_EQ(run.setup->running, 0);
}

const double kInfinity = std::numeric_limits<double>::infinity();
// Every ordered comparison with this value is false, so a range check that asks only "too small?"
// or "too large?" lets it through.
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Sets both ratios of the first shooter. Which of them a throw uses is the betting system's
// choice, which the cases make through writesSrrRollType and writesPointSrrRollType.
void UseSrr(RunHarness& run, double srr, double srrMax) {
  run.shooterSpecs[0].throwStyle = THROW_SRR;
  run.shooterSpecs[0].srr = srr;
  run.shooterSpecs[0].srrMax = srrMax;
}

// Together the cases pin which result wins when several things happen in one run: errors come
// before warnings, and warnings before a cancel. The AtCall numbers count the betting calls of
// that script, so a lower number happens earlier in the run.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunResultCode,
    ::testing::Values(
        ResultCase{"Completed", [](RunHarness&) {}, SIM_RESULT_DONE, ""},
        ResultCase{"CompletedWithWarnings", [](RunHarness& r) { r.scripts[0].warningAtCall = 3; },
                   SIM_RESULT_WARNINGS, ""},
        ResultCase{"ModuleError", [](RunHarness& r) { r.scripts[0].errorAtCall = 3; }, SIM_RESULT_ERRORS,
                   "scripted error at call 3"},
        ResultCase{"FailedBettingCall", [](RunHarness& r) { r.scripts[0].failBetAtCall = 3; },
                   SIM_RESULT_ERRORS, ""},
        ResultCase{"FailedBettingCallIsNotHiddenByWarnings",
                   [](RunHarness& r) {
                     // The warning is listed first and the failed call adds nothing to the error
                     // list, so a result worked out from the two lists alone would come out as
                     // warnings.
                     r.scripts[0].warningAtCall = 1;
                     r.scripts[0].failBetAtCall = 3;
                   },
                   SIM_RESULT_ERRORS, ""},
        ResultCase{"Cancelled", [](RunHarness& r) { r.scripts[0].cancelAtCall = 5; }, SIM_RESULT_CANCELLED, ""},
        // The warnings must reach the user, and only a result of 3 shows them.
        ResultCase{"CancelledRunWithWarningsAnswersItsWarnings",
                   [](RunHarness& r) {
                     r.scripts[0].warningAtCall = 1;
                     r.scripts[0].cancelAtCall = 5;
                   },
                   SIM_RESULT_WARNINGS, ""},
        // The results are written by then, but the run still had an error.
        ResultCase{"ErrorInEndSim", [](RunHarness& r) { r.scripts[0].errorAtEndSim = true; }, SIM_RESULT_ERRORS,
                   "scripted error at the end of the run"},
        // So is a warning, as if it had come before the results.
        ResultCase{"WarningInEndSim", [](RunHarness& r) { r.scripts[0].warningAtEndSim = true; },
                   SIM_RESULT_WARNINGS, ""},
        ResultCase{"CancelledRunWithAWarningInEndSim",
                   [](RunHarness& r) {
                     // The cancel comes at call 5 and the warning only in EndSim, so the result
                     // can be settled only after EndSim has returned.
                     r.scripts[0].cancelAtCall = 5;
                     r.scripts[0].warningAtEndSim = true;
                   },
                   SIM_RESULT_WARNINGS, ""},
        ResultCase{"RiskOfRuinWithAWarningInEndSim",
                   [](RunHarness& r) {
                     // Covers the late warning in a run of sessions too. With both limits off at
                     // -1, the 10 rounds are what ends each of the 5 sessions.
                     r.setup->sim_type = SIM_RISK_OF_RUIN;
                     r.setup->rounds_type = ROUNDS_BETS;
                     r.setup->ror_sessions = 5;
                     r.setup->ror_max_rounds = 10;
                     r.setup->ror_lower_limit = -1;
                     r.setup->ror_upper_limit = -1;
                     r.scripts[0].warningAtEndSim = true;
                   },
                   SIM_RESULT_WARNINGS, ""},
        ResultCase{"WarningInEndSimDoesNotHideAnError",
                   [](RunHarness& r) {
                     // The reverse order of the case with the failed call: here the error is
                     // listed first, and a warning added later must not replace it.
                     r.scripts[0].errorAtCall = 3;
                     r.scripts[0].warningAtEndSim = true;
                   },
                   SIM_RESULT_ERRORS, "scripted error at call 3"},
        ResultCase{"StartSimRefused", [](RunHarness& r) { r.scripts[0].failStartSim = true; },
                   SIM_RESULT_ERRORS, ""},
        // A run that ends only by its bets, with systems that bet no more,
        // ends with errors instead of going on for ever.
        ResultCase{"NoBetsInARunCountedInBets",
                   [](RunHarness& r) {
                     // With no bet settled, a run counted in bets makes no progress, so the limit
                     // of 10,000,000 throws without a bet is what ends it.
                     r.scripts[0].placesBets = false;
                     r.setup->rounds_type = ROUNDS_BETS;
                   },
                   SIM_RESULT_ERRORS, "no bet was settled in 10,000,000 throws, so a run whose type of rounds"},
        ResultCase{"BetsStopInARunCountedInBets",
                   [](RunHarness& r) {
                     // Here betting starts and then stops, so the limit must also work in a run
                     // that has already settled a bet.
                     r.scripts[0].betsOnce = true;
                     r.setup->rounds_type = ROUNDS_BETS;
                   },
                   SIM_RESULT_ERRORS, "a flat betting system whose number of bets is limited to 0 never does"},
        ResultCase{"NoBetsInARiskOfRuinSession",
                   [](RunHarness& r) {
                     // The type of rounds is left alone here, since a session counts settled bets.
                     r.scripts[0].placesBets = false;
                     r.setup->sim_type = SIM_RISK_OF_RUIN;
                   },
                   SIM_RESULT_ERRORS, "a risk-of-ruin session ends only by its bets"},
        ResultCase{"NoBetsInARunCountedInThrowsCompletes",
                   [](RunHarness& r) {
                     // The counterpart of the cases above: the same silent system is no error when
                     // the rounds are throws, because these go on without bets.
                     r.scripts[0].placesBets = false;
                     r.setup->rounds_type = ROUNDS_THROWS;
                   },
                   SIM_RESULT_DONE, ""},
        // Hands that will not end: the maximum ratio, used on every point
        // roll, hardly ever sevens; a ratio of 1 on the come-out makes every
        // come-out a natural.
        ResultCase{"SrrPointRatioThatHardlyEverSevens",
                   [](RunHarness& r) {
                     // A hand ends by a seven on a point roll, never by one on the come-out. The
                     // ratio of 6 therefore doesn't help: once a point is set, 1e12 applies and a
                     // seven is about one throw in 1e12, so the limit of 100,000 throws in a hand
                     // is reached first.
                     UseSrr(r, 6.0, 1e12);
                     r.scripts[0].writesSrrRollType = SRR_ROLL_MINIMUM;
                     r.scripts[0].writesPointSrrRollType = SRR_ROLL_MAXIMUM;
                     r.setup->rounds_type = ROUNDS_HANDS;
                   },
                   SIM_RESULT_ERRORS,
                   "a hand of shooter 'Random Randy' has gone on for 100,000 throws; his SRR ratios (6 and 1e+12) "
                   "make his hands practically endless. An SRR ratio must be from 1.001 to 1000."},
        ResultCase{"SrrComeOutRatioOfOne",
                   [](RunHarness& r) {
                     // Every come-out is a seven, so no point is ever set and the sound ratio of
                     // 8, kept for point rolls, is never used. Bets do settle in such a hand, so
                     // only the limit on the hand's length can end it.
                     UseSrr(r, 1.0, 8.0);
                     r.scripts[0].writesSrrRollType = SRR_ROLL_MINIMUM;
                     r.scripts[0].writesPointSrrRollType = SRR_ROLL_MAXIMUM;
                   },
                   SIM_RESULT_ERRORS, "make his hands practically endless"},
        // A session counts only settled bets, which an endless hand with
        // nothing on the table never brings.
        ResultCase{"SrrComeOutRatioOfOneInARiskOfRuinSessionWithoutBets",
                   [](RunHarness& r) {
                     // Two limits could apply here. The one for a single hand, 100,000 throws, is
                     // reached long before the 10,000,000 throws without a bet, so the error names
                     // the shooter's ratios.
                     UseSrr(r, 1.0, 8.0);
                     r.scripts[0].writesSrrRollType = SRR_ROLL_MINIMUM;
                     r.scripts[0].placesBets = false;
                     r.setup->sim_type = SIM_RISK_OF_RUIN;
                   },
                   SIM_RESULT_ERRORS, "make his hands practically endless"},
        ResultCase{"AlternateSystemFailsItsBettingCall",
                   [](RunHarness& r) {
                     // The new system is scripts[1], after the pass line system at 0, and
                     // altSystem refers to it by that index. The failure is scripted only there,
                     // so the case also shows that the alternate system is the one asked for bets.
                     r.AddSystem("alternate").failBetAtCall = 2;
                     r.spotSpecs[0][0].betMethod = BET_METHOD_ALTERNATE;
                     r.spotSpecs[0][0].altSystem = 1;
                   },
                   SIM_RESULT_ERRORS, ""}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// Most of these setups are refused, but some must run to SIM_RESULT_DONE. Those mark the edge of a
// refusal: BetResolved may be missing while the other entries may not, and one SRR ratio that
// never sevens is accepted beside one that does. A stricter check would break them.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RunResultCode,
    ::testing::Values(
        ResultCase{"NoBettingSystems",
                   [](RunHarness& r) {
                     r.scripts.clear();
                     // The shooter must let go of the system too, or it would still refer to an
                     // index that is gone.
                     r.shooterSpecs[0].system = -1;
                   },
                   SIM_RESULT_ERRORS, "Simulation stopped: no betting systems"},
        ResultCase{"NoShooters",
                   [](RunHarness& r) {
                     r.shooterSpecs.clear();
                     // The walkups refer to shooters by index, so they go together with them.
                     r.spotSpecs[0].clear();
                   },
                   SIM_RESULT_ERRORS, "Simulation stopped: no shooters"},
        ResultCase{"NoTableSpots", [](RunHarness& r) { r.spotSpecs.clear(); }, SIM_RESULT_ERRORS,
                   "Simulation stopped: no table spots"},
        ResultCase{"SpotWhoseWalkupsDoNotBet",
                   [](RunHarness& r) { r.spotSpecs[0][0].betMethod = BET_METHOD_NONE; }, SIM_RESULT_ERRORS,
                   "Simulation stopped: spot with no walkups that you are betting on."},
        ResultCase{"SpotWhoseWalkupsHaveNoWeight", [](RunHarness& r) { r.spotSpecs[0][0].frequency = 0; },
                   SIM_RESULT_ERRORS, "Add at least one walkup with betting to one table spot."},
        ResultCase{"SpotWithoutWalkups", [](RunHarness& r) { r.spotSpecs[0].clear(); }, SIM_RESULT_ERRORS,
                   "Simulation stopped: spot with no walkups that you are betting on."},
        ResultCase{"ReportFileCannotBeOpened",
                   [](RunHarness& r) { r.setup->reportPath = "/nonexistent-folder/report.txt"; },
                   SIM_RESULT_ERRORS, "/nonexistent-folder/report.txt"},
        // A full disk: the report is cut short, and the run must not read
        // as a success.
        ResultCase{"ReportFileCannotBeWritten", [](RunHarness& r) { r.setup->reportPath = "/dev/full"; },
                   SIM_RESULT_ERRORS, "Cannot write the report file '/dev/full': No space left on device"},
        ResultCase{"ShooterWithoutBettingSystem", [](RunHarness& r) { r.shooterSpecs[0].system = -1; },
                   SIM_RESULT_ERRORS, "has no betting system"},
        ResultCase{"AlternateBettingWithoutSystem",
                   [](RunHarness& r) { r.spotSpecs[0][0].betMethod = BET_METHOD_ALTERNATE; },
                   SIM_RESULT_ERRORS, "has no alternate betting system"},
        ResultCase{"UnknownBettingMethod", [](RunHarness& r) { r.spotSpecs[0][0].betMethod = 7; },
                   SIM_RESULT_ERRORS, "unknown betting method"},
        ResultCase{"MissingStartSim", [](RunHarness& r) { r.module.StartSim = nullptr; }, SIM_RESULT_ERRORS,
                   "has no StartSim entry"},
        ResultCase{"MissingEndSim", [](RunHarness& r) { r.module.EndSim = nullptr; }, SIM_RESULT_ERRORS,
                   "has no EndSim entry"},
        ResultCase{"MissingStartWalkup", [](RunHarness& r) { r.module.StartWalkup = nullptr; },
                   SIM_RESULT_ERRORS, "has no StartWalkup entry"},
        ResultCase{"MissingEndWalkup", [](RunHarness& r) { r.module.EndWalkup = nullptr; }, SIM_RESULT_ERRORS,
                   "has no EndWalkup entry"},
        ResultCase{"MissingInstBet", [](RunHarness& r) { r.module.InstBet = nullptr; }, SIM_RESULT_ERRORS,
                   "has no InstBet entry"},
        ResultCase{"OptionalBetResolvedMayBeMissing", [](RunHarness& r) { r.module.BetResolved = nullptr; },
                   SIM_RESULT_DONE, ""},
        ResultCase{"UnknownRoundsType", [](RunHarness& r) { r.setup->rounds_type = 3; }, SIM_RESULT_ERRORS,
                   "unknown type of round"},
        ResultCase{"ZeroPayoutDivisor", [](RunHarness& r) { r.setup->tableRules.place_68_odds_to = 0; },
                   SIM_RESULT_ERRORS, "ERROR"},
        // Refused only when neither ratio can seven out, or neither can set a
        // point: the betting system picks one of the two for every throw.
        ResultCase{"SrrNeitherRatioSevens", [](RunHarness& r) { UseSrr(r, -2.0, kInfinity); },
                   SIM_RESULT_ERRORS, "never throws a seven"},
        ResultCase{"SrrNotANumberAndNegative", [](RunHarness& r) { UseSrr(r, kNotANumber, -8.0); },
                   SIM_RESULT_ERRORS, "never throws a seven"},
        ResultCase{"SrrBothRatiosSevenEveryThrow", [](RunHarness& r) { UseSrr(r, 1.0, 0.0); }, SIM_RESULT_ERRORS,
                   "makes every throw a seven"},
        ResultCase{"SrrOneRatioNeverSevensRuns", [](RunHarness& r) { UseSrr(r, 6.0, kInfinity); }, SIM_RESULT_DONE,
                   ""},
        ResultCase{"SrrOfOneBesideASoundRatioRuns", [](RunHarness& r) { UseSrr(r, 1.0, 8.0); }, SIM_RESULT_DONE,
                   ""},
        ResultCase{"SrrJustAboveOneRuns", [](RunHarness& r) { UseSrr(r, 1.01, 1e9); }, SIM_RESULT_DONE, ""},
        // Rounds are checked after each hand: without this refusal one hand
        // would be played and reported as the run.
        ResultCase{"NoRounds", [](RunHarness& r) { r.setup->num_rounds = 0; }, SIM_RESULT_ERRORS,
                   "Simulation stopped: the number of rounds is 0. It must be at least 1 (num_rounds)"},
        ResultCase{"NegativeRounds", [](RunHarness& r) { r.setup->num_rounds = -5; }, SIM_RESULT_ERRORS,
                   "the number of rounds is -5"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// Every betting system in use hears EndSim, also when the run ends before
// its StartSim; a system not in use hears neither.
TEST(RunEndSim, ReachesEverySystemInUseWhateverEndedTheRun) {
  // startSims is the number of StartSim calls expected. A refused StartSim still counts as 1,
  // because the call was made.
  struct Case {
    const char* name;
    std::function<void(RunHarness&)> arrange;
    int64_t startSims;
  };
  // The report file and the payout pairs are checked before any system starts, hence the 0 in the
  // last two cases. EndSim is still expected once there.
  const Case cases[] = {
      {"completed", [](RunHarness&) {}, 1},
      {"StartSim refused", [](RunHarness& r) { r.scripts[0].failStartSim = true; }, 1},
      {"report not opened", [](RunHarness& r) { r.setup->reportPath = "/nonexistent-folder/r.txt"; }, 0},
      {"bad payout pair", [](RunHarness& r) { r.setup->tableRules.field_2_odds_to = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunHarness run;
    run.UsePassLineGame();
    // No shooter or walkup refers to this system, so it stands for the ones not in use.
    run.AddSystem("unused");
    c.arrange(run);
    // The result is left unchecked because the cases end differently; only the calls matter here.
    run.Run();
    EXPECT_EQ(run.scripts[0].startSims, c.startSims);
    // Exactly one: a path that ends the run early must neither skip the call nor make it a second
    // time.
    EXPECT_EQ(run.scripts[0].endSims, 1);
    EXPECT_EQ(run.scripts[1].startSims, 0);
    EXPECT_EQ(run.scripts[1].endSims, 0);
  }
}

TEST(RunStopConditions, RoundsOfEachTypeStopTheRun) {
  struct Case {
    int32_t roundsType;
    int64_t rounds;
  };
  // A single hand is the smallest run. It would catch a stop that comes one hand late, which would
  // count 2.
  for (const Case c : {Case{ROUNDS_THROWS, 5000}, Case{ROUNDS_HANDS, 1}, Case{ROUNDS_HANDS, 300},
                       Case{ROUNDS_BETS, 2000}}) {
    SCOPED_TRACE(c.roundsType);
    RunHarness run;
    run.UsePassLineGame();
    run.setup->rounds_type = c.roundsType;
    run.setup->num_rounds = c.rounds;
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const SimSetup& s = *run.setup;
    // Throws and bets can run past the number asked for, since the hand in play is finished first.
    // Hands can't, so their count is checked for equality below.
    EXPECT_GE(s.progress, c.rounds);
    if (c.roundsType == ROUNDS_HANDS) {
      EXPECT_EQ(s.handStats.count, c.rounds);
    }
    // The run stops at the end of the hand that reached the rounds.
    const int64_t before = c.roundsType == ROUNDS_THROWS ? run.scripts[0].throwsAtHandEndBefore
                           : c.roundsType == ROUNDS_HANDS ? s.handStats.count - 1
                                                          : -1;
    // For bets there is no count from the hand before, so the value is -1 and the check is
    // skipped.
    if (before >= 0) {
      // For 5,000 throws, hands ending at 4,993 and 5,002 pass, since 4,993 is still short. Had
      // the run gone on for another hand, the earlier end would be 5,002 and this would fail.
      EXPECT_LT(before, c.rounds);
    }
  }
}

} // namespace

namespace {

// An error listed after the last throw of a hand (here by EndWalkup) stops
// the run at the end of that hand: no further hand starts, in a normal run
// and in a risk-of-ruin session alike.
TEST(RunStopConditions, ErrorListedAtTheEndOfAHandStopsBeforeTheNextHand) {
  for (const int32_t simType : {SIM_NORMAL, SIM_RISK_OF_RUIN}) {
    SCOPED_TRACE(simType);
    RunHarness run;
    run.UsePassLineGame();
    run.setup->sim_type = simType;
    // Sessions without limits end only by the error.
    run.setup->ror_sessions = 5;
    run.setup->ror_max_rounds = -1;
    run.setup->ror_lower_limit = -1;
    run.setup->ror_upper_limit = -1;
    // The error is listed by the third EndWalkup, when no throw of that hand is left to notice it.
    // A run that looked for errors only after throws would start another hand.
    run.scripts[0].errorAtEndWalkup = 3;
    EXPECT_EQ(run.Run(), SIM_RESULT_ERRORS);
    EXPECT_TRUE(run.HasErrorContaining("scripted error at the end of a hand"));
    // A fourth StartWalkup would mean that another hand had begun.
    EXPECT_EQ(run.scripts[0].startWalkups, 3);
    EXPECT_EQ(run.scripts[0].endWalkups, 3);
    // The throws noted at the last hand's end are all the throws of the run, so not even one was
    // made after the error.
    EXPECT_EQ(run.setup->runDice.total, run.scripts[0].throwsAtLastHandEnd);
  }
}

} // namespace

namespace {

// The results' note counts the warnings listed by then; one that a betting
// system's end adds after the results comes with the note again, counting
// all.
TEST(RunWarningsNote, AWarningOfTheEndOfTheRunIsNotedAfterIt) {
  RunHarness run;
  run.UsePassLineGame();
  // This warning comes during play, so it is the one that the note with the results counts.
  run.scripts[0].warningAtCall = 2;
  run.scripts[0].warningAtEndSim = true;
  ASSERT_EQ(run.Run(), SIM_RESULT_WARNINGS);
  const std::string report = run.ReportText();
  // Both notes share this text and differ only in the count before it.
  const std::string note = " Make sure you review\nthe warnings before using the simulation results.\n";
  EXPECT_NE(report.find("***NOTE: there were 1 warnings in the simulation." + note), std::string::npos) << report;
  // ends_with pins the place as well as the text: the late warning, then the new note, and nothing
  // after them. On failure the last 400 characters are shown; the min keeps the unsigned
  // subtraction from wrapping around when the report is shorter.
  EXPECT_TRUE(report.ends_with("Warning: scripted warning at the end of the run\n"
                               "***NOTE: there were 2 warnings in the simulation." + note + "\n"))
      << report.substr(report.size() - std::min<size_t>(report.size(), 400));
}

} // namespace
