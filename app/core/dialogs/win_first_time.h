// WinFirstTime: the welcome window of the first start, where the user picks
// how to begin: the getting-started help, a wizard, or the main window.
#pragma once

#include "mainwindow/first_activation.h"
#include "ui_ID_WinFirstTime.h"

#include <QDialog>

namespace rolvane {

class WinFirstTime : public QDialog {
  Q_OBJECT

 public:
  explicit WinFirstTime(QWidget* parent = nullptr);

  Ui::ID_WinFirstTime& Controls() { return controls_; }

 protected:
  // Esc presses the continue button; the close box answers the help.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend int32_t OpenWinFirstTime(WinFirstTime& dialog, QWidget* owner);
  void OnContinuePressed();

  Ui::ID_WinFirstTime controls_;
  int32_t choice_ = kFirstTimeHelp;
};

// The chosen start (a FirstTimeChoice); the close box answers the help.
int32_t OpenWinFirstTime(WinFirstTime& dialog, QWidget* owner);

}  // namespace rolvane
