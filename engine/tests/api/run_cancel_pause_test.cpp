// Cancel and pause from the UI side of a run, and the per-throw polling that
// lets them act inside a long hand.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Bounds waits on the run's own work; it is reached only when a test fails.
constexpr auto kWorkDeadline = std::chrono::seconds(30);

template <class T>
T Load(T& field) {
  return std::atomic_ref<T>(field).load();
}

template <class T>
void Store(T& field, T value) {
  std::atomic_ref<T>(field).store(value);
}

// True once condition holds; false when the deadline passed first.
bool WaitUntil(const std::function<bool()>& condition) {
  const auto giveUp = Clock::now() + kWorkDeadline;
  while (!condition()) {
    if (Clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool WaitForProgress(SimSetup& setup) {
  return WaitUntil([&setup] { return Load(setup.running) != 0 && Load(setup.progress) != 0; });
}

// A run on a second thread, as the run window starts it. A run still going
// at the end is cancelled, so that a failing test ends instead of hanging.
class BackgroundRun {
 public:
  explicit BackgroundRun(RunHarness& run)
      : setup_(*run.setup), result_(std::async(std::launch::async, [sim = run.sim] { return RVRunSim(sim); })) {}
  ~BackgroundRun() {
    if (result_.valid()) Stop();
  }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  // The run's result; -1 and a failure when it has not ended in time.
  int32_t Result() {
    if (result_.wait_for(kWorkDeadline) == std::future_status::ready) return result_.get();
    ADD_FAILURE() << "the run did not end";
    Stop();
    return -1;
  }

 private:
  void Stop() {
    Store(setup_.pause, 0);
    Store(setup_.cancel, 1);
    result_.wait();
    result_ = {};
  }

  SimSetup& setup_;
  std::future<int32_t> result_;
};

// The test module pauses the run itself at this betting call, so that the
// run holds right after that call's throw.
constexpr int64_t kPauseAtCall = 20;
// How long a test watches a paused run stand still: a run that ignored the
// pause would make thousands of betting calls in far less.
constexpr auto kWatchPaused = std::chrono::milliseconds(200);

TEST(RunCancel, CancelFromAnotherThreadEndsAnEndlessRun) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = INT64_MAX;
  run.Build();
  BackgroundRun worker(run);
  ASSERT_TRUE(WaitForProgress(*run.setup));
  Store(run.setup->cancel, 1);
  EXPECT_EQ(worker.Result(), SIM_RESULT_CANCELLED);
  EXPECT_EQ(run.setup->running, 0);
  EXPECT_NE(run.ReportText().find("***NOTE: simulation ended prematurely by user."), std::string::npos);
}

TEST(RunCancel, RiskOfRuinSessionsWithoutLimitsEndOnlyByCancel) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->sim_type = SIM_RISK_OF_RUIN;
  run.setup->ror_max_rounds = -1;
  run.setup->ror_lower_limit = -1;
  run.setup->ror_upper_limit = -1;
  run.setup->rounds_type = ROUNDS_BETS;
  run.scripts[0].warningAtCall = 1; // sessions answer their cancel even with warnings listed
  run.Build();
  BackgroundRun worker(run);
  ASSERT_TRUE(WaitForProgress(*run.setup));
  Store(run.setup->cancel, 1);
  EXPECT_EQ(worker.Result(), SIM_RESULT_CANCELLED);
  EXPECT_EQ(run.setup->rorAll.count, 0);
  EXPECT_EQ(run.ReportText().find("ROR Simulation setup:"), std::string::npos);
}

// An SRR shooter who rarely sevens makes hands of hundreds of throws; the
// system cancels the run at its betting call `call`.
void CancelInALongHandAt(RunHarness& run, int64_t call) {
  run.UsePassLineGame();
  run.scripts[0].cancelAtCall = call;
  run.shooterSpecs[0].throwStyle = THROW_SRR;
  run.shooterSpecs[0].srr = 5000.0;
  run.shooterSpecs[0].srrMax = 5000.0;
  run.scripts[0].writesSrrRollType = SRR_ROLL_MINIMUM;
  run.setup->num_rounds = INT64_MAX;
}

// A cancel that arrives in the middle of a hand stops the run after that
// throw: no further betting call is made in the hand.
TEST(RunCancel, IsPolledAfterEveryThrow) {
  RunHarness run;
  CancelInALongHandAt(run, 50);
  EXPECT_EQ(run.Run(), SIM_RESULT_CANCELLED);
  EXPECT_EQ(run.scripts[0].betCalls, 50);
  EXPECT_EQ(run.setup->runDice.total, 50);
}

// A hand cut short by a cancel is no hand: the hand counts and the tables
// of hands by length leave it out, while its throws still count as throws.
TEST(RunCancel, AHandCutShortIsLeftOutOfTheHandStatistics) {
  RunHarness run;
  CancelInALongHandAt(run, 50);
  EXPECT_EQ(run.Run(), SIM_RESULT_CANCELLED);
  ASSERT_EQ(run.setup->runDice.total, 50);
  ASSERT_EQ(run.scripts[0].startWalkups, 1) << "the first hand is the one cut short";
  EXPECT_EQ(run.scripts[0].endWalkups, 1);
  EXPECT_EQ(run.setup->handStats.count, 0);
  EXPECT_EQ(run.shooters[0].handStats.count, 0);
  const std::string report = run.ReportText();
  EXPECT_NE(report.find("Total # of hands: 0\n"), std::string::npos) << report;
  size_t tables = 0;
  for (size_t at = report.find("Distribution table of hands by length (0 hands in total):");
       at != std::string::npos; at = report.find("Distribution table of hands by length (0 hands", at + 1)) {
    ++tables;
  }
  EXPECT_EQ(tables, 2u) << "the run's table and the shooter's";
}

// Waits for the betting call to pause the run, then watches it stand still.
// The pausing throw may still be finishing its hand: the watch starts once
// it had time to reach the hold.
void ExpectHeldWhilePaused(RunHarness& run) {
  ASSERT_TRUE(WaitUntil([&run] { return Load(run.setup->pause) != 0; }));
  std::this_thread::sleep_for(kWatchPaused / 4);
  const int64_t heldAt = Load(run.setup->progress);
  std::this_thread::sleep_for(kWatchPaused);
  EXPECT_EQ(Load(run.setup->progress), heldAt);
}

TEST(RunPause, HoldsTheRunUntilCancelledWhilePaused) {
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].pauseAtCall = kPauseAtCall;
  run.setup->num_rounds = INT64_MAX;
  run.Build();
  BackgroundRun worker(run);
  ASSERT_NO_FATAL_FAILURE(ExpectHeldWhilePaused(run));
  EXPECT_EQ(Load(run.setup->running), 1);
  Store(run.setup->cancel, 1);
  EXPECT_EQ(worker.Result(), SIM_RESULT_CANCELLED);
  // The run held within the throw of the pausing call.
  EXPECT_EQ(run.scripts[0].betCalls, kPauseAtCall);
  EXPECT_EQ(run.scripts[0].callsWhilePaused, 0);
}

TEST(RunPause, ResumesWhenPauseIsCleared) {
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].pauseAtCall = kPauseAtCall;
  run.setup->rounds_type = ROUNDS_THROWS;
  run.setup->num_rounds = 20'000;
  run.Build();
  BackgroundRun worker(run);
  ASSERT_NO_FATAL_FAILURE(ExpectHeldWhilePaused(run));
  Store(run.setup->pause, 0);
  EXPECT_EQ(worker.Result(), SIM_RESULT_DONE);
  EXPECT_EQ(run.scripts[0].callsWhilePaused, 0) << "the run went on while paused";
  EXPECT_GT(run.scripts[0].betCalls, kPauseAtCall);
  EXPECT_GE(run.setup->runDice.total, 20'000);
}

} // namespace
