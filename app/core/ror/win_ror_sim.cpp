#include "ror/win_ror_sim.h"

#include "ror/ror_progress.h"
#include "run/shared_run_fields.h"
#include "shell/help_topic.h"
#include "shell/thread_apartment.h"

#include <QCloseEvent>
#include <QShortcut>

namespace rolvane {

namespace {

constexpr int kProgressPeriodMs = 500;
constexpr int kHelpTopicRorSim = 149;

const char kPauseCaption[] = "Pause ROR Simulation";
const char kContinueCaption[] = "Continue ROR Simulation";

}  // namespace

WinRORSim::WinRORSim(QWidget* parent) : QDialog(parent), runFunction_(RVRunSim) {
  controls_.setupUi(this);
  timer_.setInterval(kProgressPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &WinRORSim::UpdateRORProgress);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &WinRORSim::OnCancelPressed);
  connect(controls_.cb_Pause, &QPushButton::clicked, this, &WinRORSim::OnPausePressed);
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpTopicRorSim); });
}

WinRORSim::~WinRORSim() {
  // Only reached with a worker when the window is torn down abnormally;
  // the engine must not outlive the window that waits for it.
  if (worker_.joinable()) {
    if (sim_) StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
    worker_.join();
  }
}

int32_t WinRORSim::Run(QWidget* owner, CrapsSim* sim, const QString& reportPath) {
  if (sim == nullptr || workerRunning_) return SIM_RESULT_ERRORS;
  if (owner != parentWidget()) setParent(owner, windowFlags());
  sim_ = sim;
  result_ = SIM_RESULT_DONE;
  cancelRequested_ = false;
  pauseRequested_ = false;

  controls_.textb_OutputFile->setText(reportPath);
  controls_.textb_OutputFile->setCursorPosition(0);  // the start of a long path
  controls_.textb_RORSessions->clear();
  controls_.textb_MaxRounds->clear();
  controls_.textb_UpperLimit->clear();
  controls_.textb_LowerLimit->clear();
  controls_.progb_Complete->setValue(0);
  controls_.cb_Pause->setText(QString::fromLatin1(kPauseCaption));

  // The worker starts before the first tick.
  workerRunning_ = true;
  worker_ = std::thread(&WinRORSim::RunRORSimulationThread, this);
  timer_.start();
  exec();
  timer_.stop();
  return result_;
}

void WinRORSim::RunRORSimulationThread() {
  EnterThreadApartment();
  RVGetSimSetup(sim_)->sim_type = SIM_RISK_OF_RUIN;
  result_ = runFunction_(sim_);
  // Nothing of the window is touched from here: the UI thread is asked.
  QMetaObject::invokeMethod(this, &WinRORSim::OnWorkerFinished, Qt::QueuedConnection);
  LeaveThreadApartment();
}

void WinRORSim::OnWorkerFinished() {
  if (worker_.joinable()) worker_.join();
  workerRunning_ = false;
  timer_.stop();
  done(QDialog::Accepted);
}

// The close box stays, but a run ends only through the engine.
void WinRORSim::closeEvent(QCloseEvent* event) {
  if (workerRunning_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void WinRORSim::reject() {
  if (workerRunning_) {
    OnCancelPressed();
    return;
  }
  QDialog::reject();
}

void WinRORSim::OnCancelPressed() {
  if (!sim_) return;
  cancelRequested_ = true;
  StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
}

void WinRORSim::OnPausePressed() {
  if (!sim_) return;
  pauseRequested_ = !pauseRequested_;
  controls_.cb_Pause->setText(QString::fromLatin1(pauseRequested_ ? kContinueCaption : kPauseCaption));
  StoreShared(RVGetSimSetup(sim_)->pause, int32_t{pauseRequested_ ? 1 : 0});
}

void WinRORSim::ReassertUserRequests(SimSetup& setup) {
  if (cancelRequested_ && LoadShared(setup.cancel) == 0) StoreShared(setup.cancel, int32_t{1});
  const int32_t wantedPause = pauseRequested_ ? 1 : 0;
  if (LoadShared(setup.pause) != wantedPause) StoreShared(setup.pause, wantedPause);
}

void WinRORSim::UpdateRORProgress() {
  if (!sim_) return;
  SimSetup& setup = *RVGetSimSetup(sim_);
  if (LoadShared(setup.running) == 0) return;
  ReassertUserRequests(setup);
  if (LoadShared(setup.pause) != 0) return;

  RorProgressSample sample;
  sample.played = LoadShared(setup.rorAll.count);
  sample.sessions = setup.ror_sessions;
  sample.upper = LoadShared(setup.rorUpper.count);
  sample.lower = LoadShared(setup.rorLower.count);
  sample.maxEvents = LoadShared(setup.rorMaxEvents.count);
  const RorProgressDisplay display = DescribeRorProgress(sample);

  controls_.progb_Complete->setValue(display.percent);
  controls_.textb_RORSessions->setText(display.played);
  if (display.upper) controls_.textb_UpperLimit->setText(*display.upper);
  if (display.lower) controls_.textb_LowerLimit->setText(*display.lower);
  if (display.maxEvents) controls_.textb_MaxRounds->setText(*display.maxEvents);
}

}  // namespace rolvane
