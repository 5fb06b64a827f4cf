// WinEdgeCalcSummary: the full report of the Pro Test wizard's edge and
// dice-set calculation, shown from its end.
#pragma once

#include "ui_ID_WinEdgeCalcSummary.h"

#include <QDialog>

#include <string>

namespace rolvane {

class WinEdgeCalcSummary : public QDialog {
  Q_OBJECT

 public:
  explicit WinEdgeCalcSummary(QWidget* parent = nullptr);
  Ui::ID_WinEdgeCalcSummary& Controls() { return controls_; }

 private:
  Ui::ID_WinEdgeCalcSummary controls_;
};

// Shows report modally over owner, scrolled to its end.
void OpenWinEdgeCalcSummary(WinEdgeCalcSummary& dialog, QWidget* owner, const std::string& report);

}  // namespace rolvane
