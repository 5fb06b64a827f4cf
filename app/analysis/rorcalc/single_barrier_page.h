// The single-barrier page of the risk-of-ruin calculators: ruin of a bank
// over unlimited rounds or within a trip, and the bank for a ruin
// probability, each from its own group of boxes.
#pragma once

#include "rorcalc/single_barrier_solves.h"
#include "ui_ID_SB.h"

#include <QWidget>

class QLineEdit;

namespace rolvane {

class WinRORCalc;

class SingleBarrierPage : public QWidget {
  Q_OBJECT

 public:
  explicit SingleBarrierPage(WinRORCalc& calculator);

  Ui::ID_SB& Controls() { return controls_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Empties answer, then shows the outcome's answer or its message.
  void Show(const SolveOutcome& outcome, QLineEdit* answer);
  QLineEdit* BoxOf(RorBox box) const;

  Ui::ID_SB controls_;
  WinRORCalc& calculator_;
};

}  // namespace rolvane
