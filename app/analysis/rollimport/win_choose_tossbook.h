// WinChooseTossbook: asks whether to import from the Windows Tossbook's data
// file or from the handheld Tossbook, when both are there.
#pragma once

#include "ui_ID_WinChooseTossbook.h"

#include <QDialog>

class RolvaneOptions;

namespace rolvane {

class WinChooseTossbook : public QDialog {
  Q_OBJECT

 public:
  explicit WinChooseTossbook(QWidget* parent = nullptr);

  Ui::ID_WinChooseTossbook& Controls() { return controls_; }

 private:
  friend bool OpenWinChooseTossbook(WinChooseTossbook& form, QWidget* owner, bool& useWindows,
                                    RolvaneOptions& options);
  void OnOkPressed();

  Ui::ID_WinChooseTossbook controls_;
  RolvaneOptions* options_ = nullptr;
};

// With tossbook_win set, asks (false on Cancel); without, asks nothing.
// useWindows is then the chosen source. OK with "Remember this choice" ticked
// stops the asking.
bool OpenWinChooseTossbook(WinChooseTossbook& form, QWidget* owner, bool& useWindows, RolvaneOptions& options);

}  // namespace rolvane
