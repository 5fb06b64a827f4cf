/*
 * Runs the modal run windows on a simulation and checks what they show, how Pause, Cancel, Esc and
 * a close request act, and what Run returns. Some tests use the real engine with the shipped
 * settings; others put a replacement in its place through SetRunFunction, so that the numbers or
 * the timing are fixed. Window and engine meet in the fields of one SimSetup, used through
 * LoadShared and StoreShared during a run: the engine publishes its progress, the window sets
 * pause and cancel. Run returns only when the run is over, so a script has to be registered with
 * WhenShown before Run is called.
 */
#include "run/win_simulation.h"
#include "ror/win_ror_sim.h"

#include "dialog_script.h"
#include "held_key_events.h"
#include "run_waits.h"
#include "run/shared_run_fields.h"
#include "test_program_folder.h"

#include <modules/bet_module_loader.h>
#include <settings/rolvane_options.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using rolvane::LoadShared;
using rolvane::StoreShared;
using rolvane::WinSimulation;
using rolvane::testing::CancelAtExit;
using rolvane::testing::kKeysThatAct;
using rolvane::testing::RunOnceCancelled;
using rolvane::testing::SendFreshKey;
using rolvane::testing::SendHeldKey;
using rolvane::testing::TestProgramFolder;
using rolvane::testing::WaitUntilStill;
using rolvane::testing::WhenShown;

namespace {

// The shipped settings loaded into a simulation with the real flat module.
class ShippedSimulation {
 public:
  explicit ShippedSimulation(const TestProgramFolder& folder) {
    modules_.LoadFrom(folder.Root());
    sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
    SimSetup& setup = Setup();
    // The module table goes into the setup before the settings are loaded, because the settings
    // file names its betting system by the module's name.
    setup.modules = modules_.Table();
    setup.moduleCount = modules_.Count();
    options_.SetSimulation(sim_);
    options_.SetProgramFolder(folder.Root());
    const fs::path shipped = folder.Root() / "resources" / "startup.dat";
    // An ASSERT would not compile here, since it returns from the function with a value a
    // constructor cannot give; a failed load is noted and construction goes on.
    EXPECT_TRUE(options_.Load(&shipped)) << options_.LastError();
    reportPath_ = (folder.CurrentFolder() / "report.txt").string();
    // The pointer from c_str() holds only while the string lives unchanged, which is why the path
    // is a member and not a local variable.
    setup.reportPath = reportPath_.c_str();
  }
  ~ShippedSimulation() {
    // The options let go of the simulation before it is deleted. The module libraries are
    // destroyed only after this body, so the table that the setup points to outlasts the
    // simulation.
    options_.Clear(sim_, false);
    RVDeleteCrapsSim(sim_);
  }
  CrapsSim* Sim() const { return sim_; }
  SimSetup& Setup() const { return *RVGetSimSetup(sim_); }
  QString ReportPath() const { return QString::fromStdString(reportPath_); }

 private:
  // Declared first and therefore destroyed last, after the options. Keep it above the other
  // members.
  rolvane::BetModuleLibraries modules_;
  CrapsSim* sim_ = nullptr;
  RolvaneOptions options_;
  std::string reportPath_;
};

constexpr int64_t kEndlessRounds = 1000000000000;  // far more than any test waits for

// qWaitFor goes on handling events while it waits, so the run window's timer keeps refreshing the
// boxes; a plain sleep would freeze them. The result is false when the time runs out.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
  return QTest::qWaitFor(condition, milliseconds);
}

TEST(WinSimulationRun, RunsTheEngineToTheEndAndClosesItself) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  // Set after the constructor has loaded the settings, so this count replaces the one from the
  // file.
  simulation.Setup().num_rounds = 20000;
  WinSimulation window;
  const int32_t result = window.Run(nullptr, simulation.Sim(), simulation.ReportPath());
  EXPECT_EQ(result, SIM_RESULT_DONE);  // the shipped settings add no warnings
  EXPECT_EQ(window.Result(), result);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Controls().textb_OutputFile->text(), simulation.ReportPath());
  EXPECT_TRUE(fs::exists(simulation.ReportPath().toStdString()));
  EXPECT_EQ(LoadShared(simulation.Setup().running), 0);
}

TEST(WinSimulationRun, PauseHoldsTheRunRestartResumesItAndCancelEndsIt) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  SimSetup& setup = simulation.Setup();
  setup.num_rounds = kEndlessRounds;
  WinSimulation window;
  // A failing ASSERT in the script leaves only the lambda, not the test. This flag shows whether
  // the script got to its end.
  bool scripted = false;
  WhenShown<WinSimulation>([&](WinSimulation& shown) {
    // If the ASSERT below left the script early, nobody would press Cancel, and Run would not come
    // back from a run this long.
    const CancelAtExit endless(setup);
    auto& controls = shown.Controls();
    // The first rounds text shows that the engine and the window's timer are both going, so the
    // pause meets a run under way.
    ASSERT_TRUE(WaitFor([&] { return !controls.textb_Rounds->text().isEmpty(); }));

    QTest::mouseClick(controls.cb_Pause, Qt::LeftButton);
    EXPECT_EQ(controls.cb_Pause->text(), "Restart Simulation");
    EXPECT_EQ(LoadShared(setup.pause), 1);
    // The engine holds within the throw under way.
    EXPECT_TRUE(WaitUntilStill([&] { return LoadShared(setup.progress); }));
    // Read once the count stands still, so a larger value later can only come from the restarted
    // run.
    const int64_t heldAt = LoadShared(setup.progress);
    const QString shownRounds = controls.textb_Rounds->text();

    QTest::mouseClick(controls.cb_Pause, Qt::LeftButton);
    EXPECT_EQ(controls.cb_Pause->text(), "Pause Simulation");
    EXPECT_EQ(LoadShared(setup.pause), 0);
    EXPECT_TRUE(WaitFor([&] { return LoadShared(setup.progress) > heldAt; }));
    // The shown text is waited for apart from the count, because the engine moves on before the
    // window's next tick refreshes the box.
    EXPECT_TRUE(WaitFor([&] { return controls.textb_Rounds->text() != shownRounds; }));

    // Paused again, then cancelled: the run ends without being restarted.
    QTest::mouseClick(controls.cb_Pause, Qt::LeftButton);
    QTest::mouseClick(controls.cb_Cancel, Qt::LeftButton);
    scripted = true;
  });
  const int32_t result = window.Run(nullptr, simulation.Sim(), simulation.ReportPath());
  EXPECT_TRUE(scripted);
  EXPECT_EQ(result, SIM_RESULT_CANCELLED);
  EXPECT_LT(setup.progress, setup.num_rounds);
}

TEST(WinSimulationRun, CancelPressedBeforeTheEngineStartsStillEndsTheRun) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  simulation.Setup().num_rounds = kEndlessRounds;
  WinSimulation window;
  // The engine clears cancel when its run starts: let the press come first.
  window.SetRunFunction(RunOnceCancelled);
  // A last resort so that a failing test ends: the engine is stopped from
  // here and the test notes it.
  bool neededRescue = false;
  QTimer rescue;
  rescue.setSingleShot(true);
  QObject::connect(&rescue, &QTimer::timeout, [&] {
    neededRescue = true;
    StoreShared(simulation.Setup().cancel, int32_t{1});
  });
  // Started before Run, which blocks. The timer still fires, because the event loop that serves
  // the window on this thread serves it too.
  rescue.start(20000);
  WhenShown<WinSimulation>([](WinSimulation& shown) {
    QTest::mouseClick(shown.Controls().cb_Cancel, Qt::LeftButton);
  });
  const int32_t result = window.Run(nullptr, simulation.Sim(), simulation.ReportPath());
  EXPECT_FALSE(neededRescue);
  EXPECT_EQ(result, SIM_RESULT_CANCELLED);
}

// Stands in for the engine: publishes fixed progress and waits for cancel.
int32_t FakeRunUntilCancelled(CrapsSim* sim) {
  SimSetup& setup = *RVGetSimSetup(sim);
  // Flags left over from an earlier run are cleared first; otherwise a second run on the same
  // setup would find cancel still set and end at once.
  StoreShared(setup.cancel, int32_t{0});
  StoreShared(setup.pause, int32_t{0});
  // From 5000 to 15000 at 1000 clocks per second is 10 seconds for 250000 rounds. In a run of
  // 1000000 rounds the other 750000 then need 30 seconds, the 00:00:30 that the timer test
  // expects.
  StoreShared(setup.clockStart, int32_t{5000});
  StoreShared(setup.clockLast, int32_t{15000});
  StoreShared(setup.clocksPerSecond, int32_t{1000});
  StoreShared(setup.progress, int64_t{250000});
  // A sum of -14 on 1000 wagered is -1.4 percent.
  StoreShared(setup.betStats.sum, -14.0);
  StoreShared(setup.wagerStats.sum, 1000.0);
  // Stored after cancel has been cleared, so a script that waits for running to be 1 can press
  // Cancel without the press being wiped out.
  StoreShared(setup.running, int32_t{1});
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (LoadShared(setup.cancel) == 0) {
    // Gives up after 30 seconds, so that a cancel that never arrives does not hang the whole test
    // program.
    if (std::chrono::steady_clock::now() > giveUp) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  StoreShared(setup.running, int32_t{0});
  return SIM_RESULT_CANCELLED;
}

TEST(WinSimulationRun, TimerShowsPercentTimeRoundsAndExpectation) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  simulation.Setup().num_rounds = 1000000;
  WinSimulation window;
  window.SetRunFunction(FakeRunUntilCancelled);
  WhenShown<WinSimulation>([&simulation](WinSimulation& shown) {
    const CancelAtExit endless(simulation.Setup());
    auto& controls = shown.Controls();
    // The box counts in thousands: a progress of 250000 reads 250. Only this box is waited for, so
    // the checks below rely on the others being filled by then.
    EXPECT_TRUE(WaitFor([&] { return controls.textb_Rounds->text() == "250"; }));
    EXPECT_EQ(controls.progb_Complete->value(), 25);
    EXPECT_EQ(controls.textb_TimeRemaining->text(), "00:00:30");
    EXPECT_EQ(controls.textb_Expectation->text(), "-1.4000%");
    // A negative expectation is drawn in dark red.
    EXPECT_EQ(controls.textb_Expectation->palette().color(QPalette::Text), QColor(128, 0, 0));
    QTest::mouseClick(controls.cb_Cancel, Qt::LeftButton);
  });
  EXPECT_EQ(window.Run(nullptr, simulation.Sim(), simulation.ReportPath()), SIM_RESULT_CANCELLED);
}

TEST(WinSimulationRun, CloseRequestsAreIgnoredAndEscapeCancels) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  WinSimulation window;
  window.SetRunFunction(FakeRunUntilCancelled);
  WhenShown<WinSimulation>([&simulation](WinSimulation& shown) {
    shown.close();  // answered at once: the close event is sent, not posted
    EXPECT_TRUE(shown.isVisible());
    // The refused close must not turn into a cancel either; the run has to be untouched until Esc.
    EXPECT_EQ(LoadShared(simulation.Setup().cancel), 0);
    QTest::keyClick(&shown, Qt::Key_Escape);
  });
  EXPECT_EQ(window.Run(nullptr, simulation.Sim(), simulation.ReportPath()), SIM_RESULT_CANCELLED);
  EXPECT_FALSE(window.isVisible());
}

TEST(WinSimulationRun, NewRunStartsWithFreshCaptionsAndBoxes) {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  WinSimulation window;
  window.SetRunFunction(FakeRunUntilCancelled);
  // The first run is left paused, with its caption changed and its boxes filled, so the second run
  // on the same window has something to reset. Its result does not matter here.
  WhenShown<WinSimulation>([](WinSimulation& shown) {
    EXPECT_TRUE(WaitFor([&] { return !shown.Controls().textb_Rounds->text().isEmpty(); }));
    QTest::mouseClick(shown.Controls().cb_Pause, Qt::LeftButton);
    QTest::mouseClick(shown.Controls().cb_Cancel, Qt::LeftButton);
  });
  window.Run(nullptr, simulation.Sim(), simulation.ReportPath());

  bool checked = false;
  WhenShown<WinSimulation>([&checked](WinSimulation& shown) {
    // Before the first tick, half a second after the start.
    EXPECT_EQ(shown.Controls().cb_Pause->text(), "Pause Simulation");
    EXPECT_TRUE(shown.Controls().textb_Rounds->text().isEmpty());
    EXPECT_TRUE(shown.Controls().textb_Expectation->text().isEmpty());
    EXPECT_EQ(shown.Controls().progb_Complete->value(), 0);
    checked = true;
    QTest::mouseClick(shown.Controls().cb_Cancel, Qt::LeftButton);
  });
  EXPECT_EQ(window.Run(nullptr, simulation.Sim(), simulation.ReportPath()), SIM_RESULT_CANCELLED);
  EXPECT_TRUE(checked);
}

// A key held down on the window that started the run (Enter on its Run
// button) goes on repeating into the run window, where Enter and Esc
// cancel: only a key pressed anew acts, in both kinds of run window, however
// X11 delivers the repeats.
template <typename Window>
void HeldKeysLeaveTheRunGoing() {
  TestProgramFolder folder;
  ShippedSimulation simulation(folder);
  Window window;
  window.SetRunFunction(FakeRunUntilCancelled);
  // Both outcomes are carried out of the script and checked after Run, when the run has already
  // been ended.
  bool runGoesOn = false;
  bool freshKeyCancels = false;
  WhenShown<Window>([&](Window& shown) {
    const CancelAtExit endless(simulation.Setup());
    EXPECT_TRUE(WaitFor([&] { return LoadShared(simulation.Setup().running) == 1; }));
    QPushButton* cancel = shown.Controls().cb_Cancel;
    quint64 time = 4005632;
    // A key can act through either widget: a focused button gets it first, and what the button
    // ignores goes on to the window. Both ways are tried.
    for (QWidget* target : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(&shown)}) {
      // Each key starts 1000 after the time returned for the one before, so the time stamps keep
      // rising through both targets up to the fresh press.
      for (const int key : kKeysThatAct) time = SendHeldKey(target, key, time) + 1000;
    }
    // Whatever the keys have queued is handled before the check, so a cancel that comes late is
    // seen as well.
    QApplication::processEvents();
    runGoesOn = LoadShared(simulation.Setup().cancel) == 0 && shown.isVisible();
    // Shows that the window still answers keys and has not simply stopped listening to them.
    SendFreshKey(cancel, Qt::Key_Return, time);  // pressed anew: Cancel
    freshKeyCancels = LoadShared(simulation.Setup().cancel) == 1;
  });
  EXPECT_EQ(window.Run(nullptr, simulation.Sim(), simulation.ReportPath()), SIM_RESULT_CANCELLED);
  EXPECT_TRUE(runGoesOn);
  EXPECT_TRUE(freshKeyCancels);
}

// Both windows offer SetRunFunction, Run and a cb_Cancel control, so one body serves for both.
TEST(WinSimulationRun, HeldKeysLeaveTheRunGoing) { HeldKeysLeaveTheRunGoing<WinSimulation>(); }

TEST(WinRORSimRun, HeldKeysLeaveTheRunGoing) { HeldKeysLeaveTheRunGoing<rolvane::WinRORSim>(); }

}  // namespace
