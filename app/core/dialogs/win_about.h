// WinAbout: the About box with the version and the product's addresses.
#pragma once

#include "ui_ID_WinAbout.h"

#include <QDialog>

namespace rolvane {

class WinAbout : public QDialog {
  Q_OBJECT

 public:
  explicit WinAbout(QWidget* parent = nullptr);

  Ui::ID_WinAbout& Controls() { return controls_; }

 private:
  Ui::ID_WinAbout controls_;
};

void OpenWinAbout(WinAbout& dialog, QWidget* owner);

}  // namespace rolvane
