/*
 * Runs the engine on a worker thread while the modal window keeps the UI alive. Run resets the
 * state, starts the worker and the timer and blocks in exec; the worker's queued call to
 * OnWorkerFinished joins the thread and closes the dialog, which lets Run return the result.
 * Cancel and pause travel the other way, as flags in the SimSetup that both threads reach
 * atomically.
 */
#include "run/run_window.h"

#include "run/held_key_filter.h"
#include "run/shared_run_fields.h"
#include "shell/help_topic.h"
#include "shell/thread_apartment.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace rolvane {

namespace {

constexpr int kProgressPeriodMs = 500;

}  // namespace

RunWindow::RunWindow(QWidget* parent, int32_t simType, PauseCaptions captions, int helpTopic)
    : QDialog(parent), simType_(simType), captions_(captions), helpTopic_(helpTopic), runFunction_(RVRunSim) {
  timer_.setInterval(kProgressPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &RunWindow::UpdateProgress);
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, helpTopic_); });
  // Enter held on the window that started the run would press Cancel here.
  new HeldKeyFilter(*this);
}

RunWindow::~RunWindow() {
  // Only reached with a worker when the window is torn down abnormally;
  // the engine must not outlive the window that waits for it.
  if (worker_.joinable()) {
    // The request comes before the join, which would otherwise wait for the whole run. Destroying
    // a std::thread that is still joinable would terminate the program.
    if (sim_) StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
    worker_.join();
  }
}

void RunWindow::ConnectRunButtons(QPushButton* cancel, QPushButton* pause) {
  pauseButton_ = pause;
  connect(cancel, &QPushButton::clicked, this, &RunWindow::OnCancelPressed);
  connect(pause, &QPushButton::clicked, this, &RunWindow::OnPausePressed);
}

int32_t RunWindow::Run(QWidget* owner, CrapsSim* sim, const QString& reportPath) {
  if (sim == nullptr || workerRunning_) return SIM_RESULT_ERRORS;
  // setParent without flags would turn the dialog into a plain child widget, so the present ones
  // are passed along.
  if (owner != parentWidget()) setParent(owner, windowFlags());
  sim_ = sim;
  result_ = SIM_RESULT_DONE;
  cancelRequested_ = false;
  pauseRequested_ = false;
  ClearProgress(reportPath);
  ShowPauseCaption();

  // The worker starts before the first tick.
  workerRunning_ = true;
  // Everything the worker reads, such as sim_ and runFunction_, is set before this line.
  worker_ = std::thread(&RunWindow::RunEngineThread, this);
  timer_.start();
  exec();
  timer_.stop();
  return result_;
}

void RunWindow::RunEngineThread() {
  EnterThreadApartment();
  RVGetSimSetup(sim_)->sim_type = simType_;
  // A plain int is enough: the join in OnWorkerFinished comes before Run reads it.
  result_ = runFunction_(sim_);
  // Nothing of the window is touched from here: the UI thread is asked.
  QMetaObject::invokeMethod(this, &RunWindow::OnWorkerFinished, Qt::QueuedConnection);
  LeaveThreadApartment();
}

void RunWindow::OnWorkerFinished() {
  if (worker_.joinable()) worker_.join();
  // From here on closeEvent and reject no longer hold the window open.
  workerRunning_ = false;
  timer_.stop();
  done(QDialog::Accepted);
}

// A run ends only through the engine.
void RunWindow::closeEvent(QCloseEvent* event) {
  if (workerRunning_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void RunWindow::reject() {
  if (workerRunning_) {
    OnCancelPressed();
    return;
  }
  QDialog::reject();
}

void RunWindow::OnCancelPressed() {
  if (!sim_) return;
  cancelRequested_ = true;
  StoreShared(RVGetSimSetup(sim_)->cancel, int32_t{1});
}

void RunWindow::OnPausePressed() {
  if (!sim_) return;
  pauseRequested_ = !pauseRequested_;
  ShowPauseCaption();
  StoreShared(RVGetSimSetup(sim_)->pause, int32_t{pauseRequested_ ? 1 : 0});
}

void RunWindow::ShowPauseCaption() {
  if (pauseButton_) pauseButton_->setText(QString::fromLatin1(pauseRequested_ ? captions_.resume : captions_.pause));
}

void RunWindow::ReassertUserRequests(SimSetup& setup) {
  // Cancel is only ever raised again, while pause is written in both directions, so a resume is
  // also repeated.
  if (cancelRequested_ && LoadShared(setup.cancel) == 0) StoreShared(setup.cancel, int32_t{1});
  const int32_t wantedPause = pauseRequested_ ? 1 : 0;
  if (LoadShared(setup.pause) != wantedPause) StoreShared(setup.pause, wantedPause);
}

void RunWindow::UpdateProgress() {
  if (!sim_) return;
  SimSetup& setup = *RVGetSimSetup(sim_);
  // Before the engine reports itself running, nothing is written again or shown.
  if (LoadShared(setup.running) == 0) return;
  ReassertUserRequests(setup);
  // While paused, the last figures stay on display.
  if (LoadShared(setup.pause) != 0) return;
  ShowProgress(setup);
}

}  // namespace rolvane
