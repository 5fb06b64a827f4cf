// WinSimulation: the modal progress window of one simulation run, showing
// the rounds played, the expectation so far and the time remaining. It has
// no close box: the run ends through the engine only.
#pragma once

#include "run/run_window.h"
#include "ui_ID_WinSimulation.h"

namespace rolvane {

class WinSimulation : public RunWindow {
  Q_OBJECT

 public:
  explicit WinSimulation(QWidget* parent = nullptr);

  Ui::ID_WinSimulation& Controls() { return controls_; }

 private:
  void ClearProgress(const QString& reportPath) override;
  void ShowProgress(SimSetup& setup) override;
  void ShowExpectation(const QString& text, double expectation);

  Ui::ID_WinSimulation controls_;
};

}  // namespace rolvane
