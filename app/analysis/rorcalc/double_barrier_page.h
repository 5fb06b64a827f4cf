// The double-barrier page of the risk-of-ruin calculators: the chance of
// reaching a goal before ruin, within rounds or without a limit, and the
// searches for the goal, rounds or bankroll that give a wanted chance.
#pragma once

#include "rorcalc/double_barrier_solve.h"
#include "ui_ID_DB.h"

#include <QWidget>

class QLineEdit;

namespace rolvane {

class WinRORCalc;

class DoubleBarrierPage : public QWidget {
  Q_OBJECT

 public:
  explicit DoubleBarrierPage(WinRORCalc& calculator);

  Ui::ID_DB& Controls() { return controls_; }
  const DoubleBarrierFields& Fields() const { return fields_; }

  // The handler of "Solve now".
  void Solve();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* BoxOf(RorBox box) const;

  Ui::ID_DB controls_;
  WinRORCalc& calculator_;
  DoubleBarrierFields fields_;
};

}  // namespace rolvane
