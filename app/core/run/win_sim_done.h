// WinSimDone: the result dialog after a run, listing the run's errors or
// warnings, with a button that asks for the report to be opened when there
// is one to view.
#pragma once

#include "ui_ID_WinSimDone.h"

#include <QDialog>
#include <QString>

namespace rolvane {

class WinSimDone : public QDialog {
  Q_OBJECT

 public:
  explicit WinSimDone(QWidget* parent = nullptr);

  Ui::ID_WinSimDone& Controls() { return controls_; }
  bool ViewReportChosen() const { return viewReport_; }

 private:
  friend bool OpenWinSimDone(WinSimDone& dialog, QWidget* owner, const QString& message, bool reportToView);

  Ui::ID_WinSimDone controls_;
  bool viewReport_ = false;
};

// Shows message modally over owner, offering "View report..." only with
// reportToView; true only when the user left the dialog with it.
bool OpenWinSimDone(WinSimDone& dialog, QWidget* owner, const QString& message, bool reportToView);

}  // namespace rolvane
