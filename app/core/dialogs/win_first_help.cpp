#include "dialogs/win_first_help.h"

#include "help/help_topics.h"
#include "shell/help_topic.h"

#include <settings/rolvane_options.h>

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace rolvane {

namespace {

// The quick links and their topics.
struct HelpLink {
  QPushButton* Ui::ID_WinFirstHelp::*button;
  int topic;
};
const HelpLink kLinks[] = {
    {&Ui::ID_WinFirstHelp::cb_Help01, 101}, {&Ui::ID_WinFirstHelp::cb_Help02, 106},
    {&Ui::ID_WinFirstHelp::cb_Help03, 108}, {&Ui::ID_WinFirstHelp::cb_Help04, 117},
    {&Ui::ID_WinFirstHelp::cb_Help05, 141}, {&Ui::ID_WinFirstHelp::cb_Help06, 134},
    {&Ui::ID_WinFirstHelp::cb_Help07, 142},
};

}  // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& screen) {
  QPoint position = frame.topLeft();
  // Right and bottom first, so a window larger than the screen keeps its
  // title bar and left edge on it.
  position.setX(std::min(position.x(), screen.x() + screen.width() - frame.width()));
  position.setY(std::min(position.y(), screen.y() + screen.height() - frame.height()));
  position.setX(std::max(position.x(), screen.x()));
  position.setY(std::max(position.y(), screen.y()));
  return position;
}

BesidePlacement PlaceBesideOwner(const QRect& ownerFrame, const QSize& windowSize, const QRect& screen) {
  BesidePlacement placement{ownerFrame.topLeft(), {}};
  const int overflow = ownerFrame.x() + ownerFrame.width() + windowSize.width() - (screen.x() + screen.width());
  if (overflow > 0) placement.ownerPosition.rx() -= overflow;
  placement.ownerPosition = KeptOnScreen(QRect(placement.ownerPosition, ownerFrame.size()), screen);
  const QPoint beside(placement.ownerPosition.x() + ownerFrame.width(), placement.ownerPosition.y());
  placement.windowPosition = KeptOnScreen(QRect(beside, windowSize), screen);
  return placement;
}

WinFirstHelp::WinFirstHelp(RolvaneOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  controls_.setupUi(this);
  setModal(false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  for (const HelpLink& link : kLinks) {
    const int topic = link.topic;
    connect(controls_.*link.button, &QPushButton::clicked, this, [this, topic] { ShowHelpTopic(this, topic); });
  }
  connect(controls_.cb_Close, &QPushButton::clicked, this, &QDialog::close);
  // The program may end with this window still open (it stays when the
  // main window closes, and is destroyed only after the shutdown save), so
  // the box's answer counts as soon as it is given.
  connect(controls_.checkbox_Done, &QCheckBox::toggled, this, &WinFirstHelp::StoreChoice);
  AddHelpKey(*this, kHelpMainTopic);
}

void WinFirstHelp::StoreChoice() { options_.warnFirstHelp = !controls_.checkbox_Done->isChecked(); }

// Every way out (Close, Esc, the close box) keeps the check box's answer.
void WinFirstHelp::closeEvent(QCloseEvent* event) {
  StoreChoice();
  QDialog::closeEvent(event);
}

void WinFirstHelp::hideEvent(QHideEvent* event) {
  StoreChoice();
  QDialog::hideEvent(event);
}

void OpenWinFirstHelp(WinFirstHelp& window, QWidget* owner, bool besideOwner) {
  if (window.isVisible()) return;
  if (owner != window.parentWidget()) window.setParent(owner, window.windowFlags());
  window.controls_.checkbox_Done->setChecked(!window.options_.warnFirstHelp);
  window.adjustSize();
  if (owner == nullptr) {
    window.show();
    return;
  }
  // The screen that holds the owner: the window never opens partly off it.
  const QScreen* screen = owner->screen();
  const QRect area = screen ? screen->availableGeometry() : owner->frameGeometry().united(window.frameGeometry());
  if (besideOwner) {
    const BesidePlacement placement = PlaceBesideOwner(owner->frameGeometry(), window.frameGeometry().size(), area);
    owner->move(placement.ownerPosition);
    window.move(placement.windowPosition);
  } else {
    const QRect ownerFrame = owner->frameGeometry();
    const QPoint centred = ownerFrame.center() - QPoint(window.width() / 2, window.height() / 2);
    window.move(KeptOnScreen(QRect(centred, window.frameGeometry().size()), area));
  }
  window.show();
}

}  // namespace rolvane
