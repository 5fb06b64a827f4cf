// The installer's closing dialog: thanks, two pictures and the completion
// text of the product that was installed.
#pragma once

#include "ui_ID_InstallComplete.h"

#include <QDialog>

namespace rolvane::installer {

class WinInstallComplete : public QDialog {
  Q_OBJECT

 public:
  explicit WinInstallComplete(const QString& completionText, QWidget* parent = nullptr);

  Ui::ID_InstallComplete& Controls() { return controls_; }

 protected:
  // Opens in the middle of the desktop.
  void showEvent(QShowEvent* event) override;

 private:
  Ui::ID_InstallComplete controls_;
};

}  // namespace rolvane::installer
