// WinFirstHelp: the getting-started window, a modeless window of quick links
// to the help topics a new user should read first. Its check box decides
// whether it is offered again at the next start.
#pragma once

#include "ui_ID_WinFirstHelp.h"

#include <QDialog>

class RolvaneOptions;

namespace rolvane {

class WinFirstHelp : public QDialog {
  Q_OBJECT

 public:
  explicit WinFirstHelp(RolvaneOptions& options, QWidget* parent = nullptr);

  Ui::ID_WinFirstHelp& Controls() { return controls_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend void OpenWinFirstHelp(WinFirstHelp& window, QWidget* owner, bool besideOwner);
  void StoreChoice();

  Ui::ID_WinFirstHelp controls_;
  RolvaneOptions& options_;
};

// Shows the window over owner and returns at once: centred on owner, or
// against owner's right edge (owner moves left when both would not fit on
// the screen). A window already open stays where it is.
void OpenWinFirstHelp(WinFirstHelp& window, QWidget* owner, bool besideOwner);

// Where the window goes beside its owner: the owner's new left edge and
// the window's position. ownerFrame is the owner's outer rectangle.
struct BesidePlacement {
  QPoint ownerPosition;
  QPoint windowPosition;
};
// screen is the available area of the screen that holds the owner; both
// stay inside it (the window may then cover part of the owner).
BesidePlacement PlaceBesideOwner(const QRect& ownerFrame, const QSize& windowSize, const QRect& screen);
// Where a frame goes to lie inside the screen's area, moved as little as
// possible; a frame larger than the area keeps its top-left corner on it.
QPoint KeptOnScreen(const QRect& frame, const QRect& screen);

}  // namespace rolvane
