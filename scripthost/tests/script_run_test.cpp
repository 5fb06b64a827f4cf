// Scripts during a real run: the simulation handle they receive and a script
// that loops for ever being cancelled.
#include "live_handles.h"
#include "script_test_support.h"

#include <test_support/cancel_when_running.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(ScriptRunTest, TheScriptGetsALiveHandleIdThatLeadsToItsSimulation) {
  ScriptTable table(
      "Sub Bet()\n"
      "  RVState.AddWarning \"id \" & RVState.RVState & \" \" & TypeName(RVState.RVState)\n"
      "End Sub\n");
  // The warning carries the id out of the script, and is also why the run does not end as plainly
  // done.
  ASSERT_EQ(table.RunThrows(1), SIM_RESULT_WARNINGS) << testing::PrintToString(table.Errors());
  ASSERT_FALSE(table.Warnings().empty());
  const std::string warning = table.Warnings()[0];
  ASSERT_TRUE(warning.ends_with(" Long")) << warning;
  // The text reads "id N Long": the number starts at index 3, and stoi stops at the blank after
  // it.
  const int32_t id = std::stoi(warning.substr(3));
  EXPECT_GT(id, 0);
  // The script has ended with the run: its id is no longer live.
  EXPECT_EQ(orvalin::FindSimulation(id), nullptr);
}

TEST(ScriptRunTest, LiveIdsAreSmallPositiveAndReleased) {
  // Two different addresses are enough, as the test compares the pointers and never reads through
  // them.
  int dummy[2];
  CrapsSim* first = reinterpret_cast<CrapsSim*>(&dummy[0]);
  CrapsSim* second = reinterpret_cast<CrapsSim*>(&dummy[1]);
  // 0 stands for no simulation, which is why AttachSimulation can take it as a request to detach.
  EXPECT_EQ(orvalin::RegisterSimulation(nullptr), 0);
  const int32_t a = orvalin::RegisterSimulation(first);
  const int32_t b = orvalin::RegisterSimulation(second);
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(orvalin::FindSimulation(a), first);
  EXPECT_EQ(orvalin::FindSimulation(b), second);
  // Giving up one id must not disturb the lookup of the other.
  orvalin::ReleaseSimulationId(a);
  EXPECT_EQ(orvalin::FindSimulation(a), nullptr);
  EXPECT_EQ(orvalin::FindSimulation(b), second);
  orvalin::ReleaseSimulationId(b);
  EXPECT_EQ(orvalin::FindSimulation(0), nullptr);
}

TEST(ScriptRunTest, WithoutASimulationTheHookGetsZeroAndMembersSaySo) {
  TestScriptNames names;
  names.file = WriteScriptFile(
      "Sub Bet()\n"
      "  If RVState.RVState <> 0 Then Err.Raise 5, , \"handle \" & RVState.RVState\n"
      "  x = RVState.Point\n"
      "End Sub\n");
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, nullptr);
  ASSERT_NE(script, nullptr) << error.Text();
  EXPECT_EQ(SBBet(script, &error.info), 0);
  EXPECT_EQ(error.info.line, 3);
  EXPECT_TRUE(error.Text().starts_with("No simulation is attached to RVState\r\n")) << error.Text();
  SBDoneScript(script);
}

TEST(ScriptRunTest, AScriptCannotTakeAnIdThatIsNotLive) {
  // The number still fits a Long, so it is the handle lookup that refuses it and not the
  // conversion.
  ScriptTable table("Sub Bet()\n  RVState.RVState = 2000000000\nEnd Sub\n");
  EXPECT_EQ(table.RunThrows(1), SIM_RESULT_ERRORS);
  EXPECT_EQ(table.Error().info.kind, SCRIPT_ERROR_SCRIPT);
  EXPECT_EQ(table.Error().info.line, 2);
  EXPECT_TRUE(table.Error().Text().starts_with("RVState: 2000000000 is no live simulation handle")) << table.Error().Text();
}

TEST(ScriptRunTest, TheCancelFlagStopsABettingSubThatLoopsForEver) {
  TestScriptNames names;
  names.file = WriteScriptFile("Sub Bet()\n  Do\n  Loop\nEnd Sub\n");
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  TestErrorRecord error;
  ScriptHandle script = SBCreateScript(names.Get(), &error.info, sim);
  ASSERT_NE(script, nullptr) << error.Text();
  // Set before the call, so no second thread is needed: the running loop itself has to notice the
  // flag.
  RVGetSimSetup(sim)->cancel = 1;
  EXPECT_EQ(SBBet(script, &error.info), 0);
  EXPECT_EQ(error.info.kind, SCRIPT_ERROR_CANCELLED);
  // The script was created with this simulation, so it is released first.
  SBDoneScript(script);
  RVDeleteCrapsSim(sim);
}

TEST(ScriptRunTest, ARunWhoseScriptLoopsEndsWhenTheUserCancels) {
  ScriptTable table("Sub Bet()\n  Do\n  Loop\nEnd Sub\n");
  int32_t result = -1;
  {
    CancelWhenRunning cancel(table.Setup());
    result = table.RunThrows(1000);
  }
  // One failure and not 1000: the first bet never returns by itself, and the error InstBet then
  // adds stops the run.
  EXPECT_EQ(table.failedBets, 1);
  EXPECT_EQ(table.Error().info.kind, SCRIPT_ERROR_CANCELLED);
  EXPECT_NE(result, SIM_RESULT_DONE);
}

}  // namespace
