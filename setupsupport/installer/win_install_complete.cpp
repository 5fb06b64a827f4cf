/*
 * Draws the two pictures in code and fills the closing dialog with them and the completion text.
 * The constructor sets everything up once, while the position is worked out each time the dialog
 * is shown.
 */
#include "win_install_complete.h"

#include "center_on_desktop.h"
#include "completion_texts.h"

#include <QPainter>
#include <QPainterPath>

namespace rolvane::installer {

namespace {

// A handheld device: a dark case with a light screen and four buttons.
QPixmap HandheldPicture() {
  // A new pixmap has undefined content, so it is cleared before painting to keep the corners
  // transparent.
  QPixmap picture(48, 64);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(60, 64, 72));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(4, 2, 40, 60), 6, 6);
  painter.setBrush(QColor(170, 200, 150));
  painter.drawRect(QRectF(10, 8, 28, 32));
  painter.setBrush(QColor(150, 150, 160));
  // The centres lie at 11, 19.7, 28.4 and 37.1; with radius 3 the buttons stay inside the case,
  // which spans 4 to 44.
  for (int i = 0; i < 4; ++i) painter.drawEllipse(QPointF(11 + i * 8.7, 51), 3, 3);
  return picture;
}

// A die showing five.
QPixmap DiePicture() {
  QPixmap picture(48, 48);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(200, 30, 40));
  painter.setPen(QPen(QColor(120, 10, 20), 1.5));
  painter.drawRoundedRect(QRectF(4, 4, 40, 40), 7, 7);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  for (const QPointF& pip : {QPointF(14, 14), QPointF(34, 14), QPointF(24, 24), QPointF(14, 34), QPointF(34, 34)}) {
    painter.drawEllipse(pip, 4, 4);
  }
  return picture;
}

}  // namespace

WinInstallComplete::WinInstallComplete(const QString& completionText, QWidget* parent) : QDialog(parent) {
  // Creates the controls, so it has to come before any use of them.
  controls_.setupUi(this);
  // No system menu: a title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  controls_.picture_105->setPixmap(HandheldPicture());
  controls_.picture_106->setPixmap(DiePicture());
  controls_.textb_Completion->setPlainText(ForDisplay(completionText));
  connect(controls_.cb_OK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace rolvane::installer

namespace rolvane::installer {

// Done here because the layout has given the dialog its size by now.
void WinInstallComplete::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  haskfen::CenterOnDesktop(*this);
}

}  // namespace rolvane::installer
