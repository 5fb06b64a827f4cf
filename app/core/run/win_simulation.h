// WinSimulation: the modal progress window of one simulation run. A worker
// thread runs the engine while a 500 ms timer shows the progress; the user
// can pause, restart and cancel, but cannot close the window: it closes
// when the engine returns, so the result is always the engine's.
#pragma once

#include "ui_ID_WinSimulation.h"

#include <rolvane/bet_module.h>

#include <QDialog>
#include <QTimer>

#include <functional>
#include <thread>

namespace rolvane {

class WinSimulation : public QDialog {
  Q_OBJECT

 public:
  explicit WinSimulation(QWidget* parent = nullptr);
  ~WinSimulation() override;

  // Runs sim on the worker thread with the window shown modally over owner;
  // returns the engine's SimResult once the worker has ended.
  int32_t Run(QWidget* owner, CrapsSim* sim, const QString& reportPath);
  int32_t Result() const { return result_; }

  Ui::ID_WinSimulation& Controls() { return controls_; }

  // What the worker calls to run the simulation; RVRunSim unless a test
  // puts something around it.
  using RunFunction = std::function<int32_t(CrapsSim*)>;
  void SetRunFunction(RunFunction run) { runFunction_ = std::move(run); }

  // The timer's work: shows the progress of the running engine.
  void UpdateSimulationProgress();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc: the same as Cancel

 private:
  void OnCancelPressed();
  void OnPausePressed();
  void OnWorkerFinished();
  void RunSimulationThread();
  void ReassertUserRequests(SimSetup& setup);
  void ShowExpectation(const QString& text, double expectation);

  Ui::ID_WinSimulation controls_;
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
