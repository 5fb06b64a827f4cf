// WinRORSim: the modal progress window of a risk-of-ruin run, showing the
// sessions played and how they ended. It keeps its close box, which does
// nothing while the engine runs.
#pragma once

#include "run/run_window.h"
#include "ui_ID_WinRORSim.h"

namespace rolvane {

class WinRORSim : public RunWindow {
  Q_OBJECT

 public:
  explicit WinRORSim(QWidget* parent = nullptr);

  Ui::ID_WinRORSim& Controls() { return controls_; }

 private:
  void ClearProgress(const QString& reportPath) override;
  void ShowProgress(SimSetup& setup) override;

  Ui::ID_WinRORSim controls_;
};

}  // namespace rolvane
