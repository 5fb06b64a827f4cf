#include "dialogs/win_first_help.h"

#include "help/help_topics.h"
#include "shell/help_topic.h"

#include <settings/rolvane_options.h>

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>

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

BesidePlacement PlaceBesideOwner(const QRect& ownerFrame, int windowWidth, int screenWidth) {
  BesidePlacement placement{ownerFrame.topLeft(), {}};
  const int right = ownerFrame.x() + ownerFrame.width() + windowWidth;
  const int overflow = right - screenWidth;
  if (overflow > 0) placement.ownerPosition.rx() -= overflow;
  placement.windowPosition = QPoint(placement.ownerPosition.x() + ownerFrame.width(), placement.ownerPosition.y());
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
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { ShowHelpTopic(this, kHelpMainTopic); });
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
  if (besideOwner) {
    const QScreen* screen = owner->screen();
    const int screenWidth = screen ? screen->geometry().width() : owner->frameGeometry().right() + window.width();
    const BesidePlacement placement = PlaceBesideOwner(owner->frameGeometry(), window.frameGeometry().width(), screenWidth);
    owner->move(placement.ownerPosition);
    window.move(placement.windowPosition);
  } else {
    const QRect ownerFrame = owner->frameGeometry();
    window.move(ownerFrame.center() - QPoint(window.width() / 2, window.height() / 2));
  }
  window.show();
}

}  // namespace rolvane
