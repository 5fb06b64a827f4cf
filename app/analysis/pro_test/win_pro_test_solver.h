// WinProTestSolver: the Pro Test results needed to pass a test of a given
// number of rolls. Its inputs are kept in the settings between openings.
#pragma once

#include "ui_ID_WinProTestSolver.h"

#include <QDialog>

class RolvaneOptions;

namespace rolvane {

class WinProTestSolver : public QDialog {
  Q_OBJECT

 public:
  explicit WinProTestSolver(RolvaneOptions& options, QWidget* parent = nullptr);

  Ui::ID_WinProTestSolver& Controls() { return controls_; }

 private:
  friend void OpenWinProTestSolver(WinProTestSolver& dialog, QWidget* owner);

  void OnSolve();
  void OnClose();

  Ui::ID_WinProTestSolver controls_;
  RolvaneOptions& options_;
};

// Runs the solver modally over owner, starting from the stored inputs.
void OpenWinProTestSolver(WinProTestSolver& dialog, QWidget* owner);

}  // namespace rolvane
