// WinRORSim: the modal progress window of a risk-of-ruin run. A worker
// thread runs the engine in risk-of-ruin mode while a 500 ms timer shows the
// sessions played and how they ended. The user can pause, continue and
// cancel; the window closes only when the engine returns, so the result is
// always the engine's and no second run can start meanwhile.
#pragma once

#include "ui_ID_WinRORSim.h"

#include <rolvane/bet_module.h>

#include <QDialog>
#include <QTimer>

#include <functional>
#include <thread>

namespace rolvane {

class WinRORSim : public QDialog {
  Q_OBJECT

 public:
  explicit WinRORSim(QWidget* parent = nullptr);
  ~WinRORSim() override;

  // Runs sim's risk-of-ruin sessions on the worker thread with the window
  // shown modally over owner; returns the engine's SimResult.
  int32_t Run(QWidget* owner, CrapsSim* sim, const QString& reportPath);
  int32_t Result() const { return result_; }

  Ui::ID_WinRORSim& Controls() { return controls_; }

  // What the worker calls; RVRunSim unless a test puts something around it.
  using RunFunction = std::function<int32_t(CrapsSim*)>;
  void SetRunFunction(RunFunction run) { runFunction_ = std::move(run); }

  // The timer's work: shows the sessions of the running engine.
  void UpdateRORProgress();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc: the same as Cancel

 private:
  void OnCancelPressed();
  void OnPausePressed();
  void OnWorkerFinished();
  void RunRORSimulationThread();
  void ReassertUserRequests(SimSetup& setup);

  Ui::ID_WinRORSim controls_;
  QTimer timer_;
  std::thread worker_;
  RunFunction runFunction_;
  CrapsSim* sim_ = nullptr;
  int32_t result_ = SIM_RESULT_DONE;
  bool workerRunning_ = false;
  // The engine clears cancel and pause when its run starts: a request made
  // before that moment is written again on the next tick.
  bool cancelRequested_ = false;
  bool pauseRequested_ = false;
};

}  // namespace rolvane
