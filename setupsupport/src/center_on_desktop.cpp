/*
 * Moves a window to the middle of its own screen, or of the primary one, and does nothing without
 * a screen.
 */
#include "center_on_desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rolvane::haskfen {

void CenterOnDesktop(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect desktop = screen->geometry();
  const QSize size = window.frameGeometry().size();
  // Adding the screen's origin matters with several screens.
  window.move(desktop.x() + (desktop.width() - size.width()) / 2,
              desktop.y() + (desktop.height() - size.height()) / 2);
  window.update();
}

}  // namespace rolvane::haskfen
