// RunWindow: what the modal progress windows of a run share. A worker thread
// runs the engine while a 500 ms timer shows the progress; the user can
// pause, resume and cancel, but the window closes only when the engine
// returns, so the result is always the engine's and no second run can start
// meanwhile. Each window adds its own controls and its own progress display.
#pragma once

#include <rolvane/bet_module.h>

#include <QDialog>
#include <QTimer>

#include <functional>
#include <thread>

class QPushButton;

namespace rolvane {

class RunWindow : public QDialog {
  Q_OBJECT

 public:
  ~RunWindow() override;

  // Runs sim on the worker thread with the window shown modally over owner;
  // returns the engine's SimResult once the worker has ended.
  int32_t Run(QWidget* owner, CrapsSim* sim, const QString& reportPath);
  int32_t Result() const { return result_; }

  // What the worker calls to run the simulation; RVRunSim unless a test
  // puts something around it.
  using RunFunction = std::function<int32_t(CrapsSim*)>;
  void SetRunFunction(RunFunction run) { runFunction_ = std::move(run); }

  // The timer's work: shows the progress of the running engine.
  void UpdateProgress();

  // Asks a running simulation to stop, as the Cancel button does.
  void RequestCancel() {
    if (workerRunning_) OnCancelPressed();
  }

 protected:
  // The captions of the pause button: while running, and while paused.
  struct PauseCaptions {
    const char* pause;
    const char* resume;
  };

  RunWindow(QWidget* parent, int32_t simType, PauseCaptions captions, int helpTopic);

  // Called once the window's controls exist.
  void ConnectRunButtons(QPushButton* cancel, QPushButton* pause);
  int HelpTopic() const { return helpTopic_; }

  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc: the same as Cancel

 private:
  // Before a run: shows the report path and empties the progress fields.
  virtual void ClearProgress(const QString& reportPath) = 0;
  // Shows a sample of the running, unpaused engine.
  virtual void ShowProgress(SimSetup& setup) = 0;

  void OnCancelPressed();
  void OnPausePressed();
  void OnWorkerFinished();
  void RunEngineThread();
  void ReassertUserRequests(SimSetup& setup);
  void ShowPauseCaption();

  const int32_t simType_;
  const PauseCaptions captions_;
  const int helpTopic_;
  QPushButton* pauseButton_ = nullptr;
  QTimer timer_;
  std::thread worker_;
  RunFunction runFunction_;
  CrapsSim* sim_ = nullptr;
  int32_t result_ = SIM_RESULT_DONE;
  bool workerRunning_ = false;
  // The user's requests, kept here as well because the engine clears
  // cancel and pause when its run starts: a request made before that
  // moment is written again on the next tick.
  bool cancelRequested_ = false;
  bool pauseRequested_ = false;
};

}  // namespace rolvane
