// WinRORCalc: the risk-of-ruin calculators. Holds the earnings and standard
// deviation per round and a tab for each calculator page (single barrier,
// double barrier); the pages compute from the two boxes each time.
#pragma once

#include "rorcalc/ror_inputs.h"
#include "rorcalc/single_barrier_solves.h"
#include "ui_ID_WinRORCalc.h"

#include <QDialog>

class QLineEdit;

namespace rolvane {

class SingleBarrierPage;
class DoubleBarrierPage;

class WinRORCalc : public QDialog {
  Q_OBJECT

 public:
  explicit WinRORCalc(QWidget* parent = nullptr);

  Ui::ID_WinRORCalc& Controls() { return controls_; }
  SingleBarrierPage& SingleBarrier() { return *singleBarrier_; }
  DoubleBarrierPage& DoubleBarrier() { return *doubleBarrier_; }

  // The current texts of the earnings and standard deviation boxes.
  RiskTexts CurrentRiskTexts() const;

  // Shows an input problem in an error box over page (over the dialog when
  // it is about the earnings or standard deviation), then moves the focus
  // to the box named (the dialog's own or the page's, given as pageBox).
  void ShowInputProblem(QWidget* page, bool ofCalculator, const RorMessage& message, QLineEdit* pageBox);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend bool OpenWinRORCalc(WinRORCalc& dialog, QWidget* owner, double& earnings, double& sd);

  void RebuildPages();
  void OnOkPressed();

  Ui::ID_WinRORCalc controls_;
  double earnings_ = 0;
  double sd_ = 0;
  bool ok_ = false;
  SingleBarrierPage* singleBarrier_ = nullptr;
  DoubleBarrierPage* doubleBarrier_ = nullptr;
};

// Runs the dialog modally over owner with the two figures; when left with
// OK, writes the boxes' figures back and answers true.
bool OpenWinRORCalc(WinRORCalc& dialog, QWidget* owner, double& earnings, double& sd);

}  // namespace rolvane
