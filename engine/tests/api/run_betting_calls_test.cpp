// The betting calls of a run: with the shooter or with an alternate system,
// which walkups take the dice, and which system hears of a settled bet.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(RunAlternateBetting, ShooterSystemBetsAloneAndTheAlternateSystemForThePlayer) {
  RunHarness run;
  run.UsePassLineGame();
  ScriptedSystem& own = run.scripts[0];
  ScriptedSystem& alternate = run.AddSystem("alternate");
  own.writesLeftDie = 5;
  alternate.writesLeftDie = 7;
  run.spotSpecs[0][0].betMethod = BET_METHOD_ALTERNATE;
  run.spotSpecs[0][0].altSystem = 1;
  run.setup->num_rounds = 20'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const SimSetup& s = *run.setup;

  // Both systems bet on every throw, each hand opened and closed for both.
  EXPECT_EQ(own.betCalls, s.runDice.total);
  EXPECT_EQ(alternate.betCalls, s.runDice.total);
  EXPECT_EQ(own.startWalkups, s.handStats.count);
  EXPECT_EQ(alternate.endWalkups, s.handStats.count);
  EXPECT_EQ(own.walkupValueMismatches, 0);
  EXPECT_EQ(alternate.walkupValueMismatches, 0);
  // Each walkup call finds its own system's context published, also at the
  // run's first hand.
  EXPECT_EQ(own.walkupContextMismatches, 0);
  EXPECT_EQ(alternate.walkupContextMismatches, 0);

  // The shooter's own bets are never resolved; the player's results are the
  // alternate system's bets alone.
  EXPECT_GT(own.betsPlaced, 0);
  EXPECT_EQ(own.betsResolved, 0);
  EXPECT_GE(alternate.betsResolved, alternate.betsPlaced - 1);
  EXPECT_EQ(s.betStats.count, alternate.betsResolved);

  // The alternate system bets after the throw and sees the dice set the
  // shooter's system chose; the shooter's system sees the preset 0 at a
  // hand's first throw, else the alternate system's last answer.
  EXPECT_TRUE(std::all_of(alternate.leftDieSeen.begin(), alternate.leftDieSeen.end(),
                          [](int32_t left) { return left == 5; }));
  EXPECT_EQ(own.leftDieSeen.front(), 0);
  EXPECT_TRUE(std::all_of(own.leftDieSeen.begin(), own.leftDieSeen.end(),
                          [](int32_t left) { return left == 0 || left == 7; }));
  EXPECT_NE(std::find(own.leftDieSeen.begin(), own.leftDieSeen.end(), 7), own.leftDieSeen.end());
}

// A system with a betting plan is called only where its plan needs the call;
// a skipped call leaves the outputs the plan names, which the next call sees.
TEST(RunBettingPlan, SkipsTheCallsThePlanDoesNotNeed) {
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].plansComeOutOnly = true;
  run.setup->num_rounds = 5'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const ScriptedSystem& script = run.scripts[0];
  EXPECT_EQ(script.betCalls, run.shooters[0].comeOutDice.total);
  EXPECT_LT(script.betCalls, run.setup->runDice.total);
  EXPECT_EQ(script.startWalkups, run.setup->handStats.count);
  // A come-out after a point made follows that point's skipped call.
  bool afterAPoint = false;
  for (const int32_t left : script.leftDieSeen) {
    EXPECT_TRUE(left == 0 || (left >= 11 && left <= 16)) << left;
    afterAPoint = afterAPoint || left != 0;
  }
  EXPECT_TRUE(afterAPoint);
}

// An SRR ratio of 1 where only point rolls use it: every point throw is a
// seven, so every hand ends at its first point throw, and the run goes on.
TEST(RunSrrShooter, RatioOfOneOnPointRollsEndsEveryPointAtOnce) {
  RunHarness run;
  run.UsePassLineGame();
  run.shooterSpecs[0].throwStyle = THROW_SRR;
  run.shooterSpecs[0].srr = 1.0;
  run.shooterSpecs[0].srrMax = 6.0;
  run.scripts[0].writesSrrRollType = SRR_ROLL_MAXIMUM;
  run.scripts[0].writesPointSrrRollType = SRR_ROLL_MINIMUM;
  run.setup->num_rounds = 5'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE) << (run.Errors().empty() ? "" : run.Errors().front());
  const Shooter& shooter = run.shooters[0];
  EXPECT_GT(shooter.pointDice.total, 500);
  EXPECT_EQ(shooter.pointDice.bySum[7 - 2], shooter.pointDice.total);
  EXPECT_EQ(run.setup->handStats.count, shooter.pointDice.total);
}

// A bet left up from one hand into another's is reported to the system that
// placed it, not to the system betting when it is settled.
TEST(RunBetResolved, ReachesThePlacingSystemInALaterHand) {
  RunHarness run;
  ScriptedSystem& layer = run.AddSystem("lays 4 and leaves it up");
  layer.betType = BET_LAY;
  layer.number = 4;
  layer.leaveUp = 1;
  ScriptedSystem& quiet = run.AddSystem("never bets");
  quiet.placesBets = false;
  run.AddShooter("layer", 0);
  run.AddShooter("quiet", 1);
  run.AddSpot({WalkupSpec{0}});
  run.AddSpot({WalkupSpec{1}});
  run.setup->num_rounds = 50'000;
  layer.amount = 40; // pays a whole $20 at 1 to 2
  const int32_t result = run.Run();
  ASSERT_EQ(result, SIM_RESULT_DONE);
  EXPECT_GT(layer.betsResolved, 100);
  EXPECT_EQ(quiet.betsResolved, 0);
  // Lays on 4 that lose while the quiet shooter throws are counted for him.
  EXPECT_GT(run.shooters[1].betStats.count, 0);
}

TEST(RunWalkups, WalkupsWithoutBettingNeverTakeTheDice) {
  RunHarness run;
  run.UsePassLineGame();
  run.AddShooter("watcher", 0);
  run.spotSpecs[0].insert(run.spotSpecs[0].begin(), WalkupSpec{1, 100, -1, BET_METHOD_NONE, -1});
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  EXPECT_EQ(run.shooters[1].allDice.total, 0);
  EXPECT_EQ(run.shooters[0].allDice.total, run.setup->runDice.total);
}

TEST(RunWalkups, DurationDecidesWhenANewWalkupIsDrawn) {
  for (const int32_t duration : {-1, 50}) {
    SCOPED_TRACE(duration);
    RunHarness run;
    run.UsePassLineGame();
    run.AddShooter("second", 0);
    run.spotSpecs[0][0].duration = duration;
    run.spotSpecs[0].push_back(WalkupSpec{1, 1, duration, BET_METHOD_WITH_SHOOTER, -1});
    run.setup->num_rounds = 20'000;
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const int64_t first = run.shooters[0].allDice.total;
    const int64_t second = run.shooters[1].allDice.total;
    EXPECT_EQ(first + second, run.setup->runDice.total);
    if (duration == -1) {
      // The walkup drawn first keeps the spot for the whole run.
      EXPECT_TRUE(first == 0 || second == 0);
    } else {
      EXPECT_GT(first, 2000);
      EXPECT_GT(second, 2000);
    }
  }
}

// A Pro Test shooter who has thrown every practice throw on axis and never a
// seven: with the hardway set (orientation 0 on both dice) every seven cell
// has weight 0, so a point could never be sevened out.
ProTestRecord PerfectShooterRecord(int32_t sevens) {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 100;
  record.shooter_k1_pass = 100;
  record.shooter_k3_fail = sevens;
  record.shooter_use_k1 = 1;
  record.shooter_use_k3 = 1;
  return record;
}

TEST(RunProTestDiceSets, ASetThatCannotEndThePhaseStopsTheRun) {
  struct Case {
    const char* name;
    int32_t sevens;
    int32_t left;
    int32_t right;
    int32_t result;
    const char* error;
  };
  const Case cases[] = {
      {"no seven on the point", 0, 0, 0, SIM_RESULT_ERRORS, "can never throw a seven"},
      {"only sevens on the come-out", 100, 0, 0, SIM_RESULT_ERRORS, "can never throw a point number"},
      {"all sevens set keeps its sevens", 0, 14, 10, SIM_RESULT_DONE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunHarness run;
    run.UsePassLineGame();
    run.shooterSpecs[0].throwStyle = THROW_PRO_TEST;
    run.shooterSpecs[0].proTest = PerfectShooterRecord(c.sevens);
    run.scripts[0].writesLeftDie = c.left;
    run.scripts[0].writesRightDie = c.right;
    EXPECT_EQ(run.Run(), c.result);
    if (*c.error != '\0') {
      EXPECT_TRUE(run.HasErrorContaining(c.error));
      EXPECT_TRUE(run.HasErrorContaining("T1F3, T1F3"));
    } else {
      EXPECT_TRUE(run.Errors().empty());
    }
  }
}

TEST(RunSnapshots, AboutOneRowPerPercentAndTheLastHoldsTheFinalState) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 1'000'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const SimSetup& s = *run.setup;
  ASSERT_EQ(s.snapshotCount, 100);
  for (int64_t row = 0; row + 1 < s.snapshotCount; ++row) {
    // Rows are written at checks (every 10,000 throws) once progress has
    // reached the row's percent.
    EXPECT_GE(s.snapshots[row].progress, (row + 1) * 10'000);
    EXPECT_LT(s.snapshots[row].progress, (row + 1) * 10'000 + 10'000 + 200);
  }
  const ProgressSnapshot& last = s.snapshots[99];
  EXPECT_EQ(last.progress, s.progress);
  EXPECT_EQ(last.netWin, s.betStats.sum);
  EXPECT_EQ(last.wagered, s.wagerStats.sum);
  EXPECT_DOUBLE_EQ(last.expectation, s.betStats.sum / s.wagerStats.sum);
  EXPECT_DOUBLE_EQ(last.winPerHand, s.betStats.sum / static_cast<double>(s.handStats.count));
}

TEST(RunSnapshots, ARunWithoutWagersHasZeroRatesNotNaN) {
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].placesBets = false;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const ProgressSnapshot& last = run.setup->snapshots[run.setup->snapshotCount - 1];
  EXPECT_EQ(last.expectation, 0.0);
  EXPECT_EQ(last.winPerEvent, 0.0);
}

} // namespace
