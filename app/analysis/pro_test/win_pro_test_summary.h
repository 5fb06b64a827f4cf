// WinProTestSummary: shows the readable summary of a Pro Test record, with
// its warnings in view.
#pragma once

#include "ui_ID_WinProTestSummary.h"

#include <tumblecore/tumblecore.h>

#include <QDialog>

namespace rolvane {

class WinProTestSummary : public QDialog {
  Q_OBJECT

 public:
  explicit WinProTestSummary(QWidget* parent = nullptr);

  Ui::ID_WinProTestSummary& Controls() { return controls_; }

 private:
  friend bool OpenWinProTestSummary(WinProTestSummary& dialog, QWidget* owner, ProTestRecord& record);

  Ui::ID_WinProTestSummary controls_;
};

// Shows the summary of record modally over owner (the record's outputs are
// computed in place) and answers whether the Pro Test passes.
bool OpenWinProTestSummary(WinProTestSummary& dialog, QWidget* owner, ProTestRecord& record);

}  // namespace rolvane
