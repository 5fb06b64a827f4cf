#include "run/win_simulation.h"

#include "run/shared_run_fields.h"
#include "run/simulation_progress.h"
#include "shell/help_topic.h"
#include "shell/thread_apartment.h"

#include <QCloseEvent>
#include <QShortcut>

namespace rolvane {

namespace {

constexpr int kProgressPeriodMs = 500;
constexpr int kHelpTopicRunSim = 147;

const char kPauseCaption[] = "Pause Simulation";
const char kRestartCaption[] = "Restart Simulation";

}  // namespace

WinSimulation::WinSimulation(QWidget* parent) : QDialog(parent), runFunction_(RVRunSim) {
  controls_.setupUi(this);
  // A caption without a close box: the run ends through the engine only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  timer_.setInterval(kProgressPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &WinSimulation::UpdateSimulationProgress);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &WinSimulation::OnCancelPressed);
  connect(controls_.cb_Pause, &QPushButton::clicked, this, &WinSimulation::OnPausePressed);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicRunSim); });
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpTopicRunSim); });
}

WinSimulation::~WinSimulation() {
  // Only reached with a worker when the window is torn down abnormally;
  // the engine must not outlive the window that waits for it.
  if (worker_.joinable()) {
    if (sim_) StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
    worker_.join();
  }
}

int32_t WinSimulation::Run(QWidget* owner, CrapsSim* sim, const QString& reportPath) {
  if (sim == nullptr || workerRunning_) return SIM_RESULT_ERRORS;
  if (owner != parentWidget()) setParent(owner, windowFlags());
  sim_ = sim;
  result_ = SIM_RESULT_DONE;
  cancelRequested_ = false;
  pauseRequested_ = false;

  controls_.textb_OutputFile->setText(reportPath);
  controls_.textb_Rounds->clear();
  controls_.textb_Expectation->clear();
  controls_.textb_TimeRemaining->clear();
  controls_.progb_Complete->setValue(0);
  controls_.cb_Pause->setText(QString::fromLatin1(kPauseCaption));

  // The worker starts before the first tick.
  workerRunning_ = true;
  worker_ = std::thread(&WinSimulation::RunSimulationThread, this);
  timer_.start();
  exec();
  timer_.stop();
  return result_;
}

void WinSimulation::RunSimulationThread() {
  EnterThreadApartment();
  RVGetSimSetup(sim_)->sim_type = SIM_NORMAL;
  result_ = runFunction_(sim_);
  // Nothing of the window is touched from here: the UI thread is asked.
  QMetaObject::invokeMethod(this, &WinSimulation::OnWorkerFinished, Qt::QueuedConnection);
  LeaveThreadApartment();
}

void WinSimulation::OnWorkerFinished() {
  if (worker_.joinable()) worker_.join();
  workerRunning_ = false;
  timer_.stop();
  done(QDialog::Accepted);
}

void WinSimulation::closeEvent(QCloseEvent* event) {
  if (workerRunning_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void WinSimulation::reject() {
  if (workerRunning_) {
    OnCancelPressed();
    return;
  }
  QDialog::reject();
}

void WinSimulation::OnCancelPressed() {
  if (!sim_) return;
  cancelRequested_ = true;
  StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
}

void WinSimulation::OnPausePressed() {
  if (!sim_) return;
  pauseRequested_ = !pauseRequested_;
  controls_.cb_Pause->setText(QString::fromLatin1(pauseRequested_ ? kRestartCaption : kPauseCaption));
  StoreShared(RVGetSimSetup(sim_)->pause, int32_t{pauseRequested_ ? 1 : 0});
}

void WinSimulation::ReassertUserRequests(SimSetup& setup) {
  if (cancelRequested_ && LoadShared(setup.cancel) == 0) StoreShared(setup.cancel, int32_t{1});
  const int32_t wantedPause = pauseRequested_ ? 1 : 0;
  if (LoadShared(setup.pause) != wantedPause) StoreShared(setup.pause, wantedPause);
}

void WinSimulation::UpdateSimulationProgress() {
  if (!sim_) return;
  SimSetup& setup = *RVGetSimSetup(sim_);
  if (LoadShared(setup.running) == 0) return;
  ReassertUserRequests(setup);
  if (LoadShared(setup.pause) != 0) return;

  ProgressSample sample;
  sample.progress = LoadShared(setup.progress);
  sample.numRounds = setup.num_rounds;
  sample.clockStart = LoadShared(setup.clockStart);
  sample.clockLast = LoadShared(setup.clockLast);
  sample.clocksPerSecond = LoadShared(setup.clocksPerSecond);
  sample.netWin = LoadShared(setup.betStats.sum);
  sample.wagered = LoadShared(setup.wagerStats.sum);
  const ProgressDisplay display = DescribeProgress(sample);

  controls_.progb_Complete->setValue(display.percent);
  if (display.timeRemaining) controls_.textb_TimeRemaining->setText(*display.timeRemaining);
  controls_.textb_Rounds->setText(display.roundsThousands);
  if (display.expectation) ShowExpectation(*display.expectationText, *display.expectation);
}

void WinSimulation::ShowExpectation(const QString& text, double expectation) {
  QLineEdit* box = controls_.textb_Expectation;
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, palette().color(QPalette::Window));
  colours.setColor(QPalette::Text, expectation < 0.0 ? QColor(128, 0, 0) : QColor(0, 0, 0));
  box->setPalette(colours);
  box->setText(text);
}

}  // namespace rolvane
