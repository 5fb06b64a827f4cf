/*
 * Draws two overlapping dice, a five at the upper left and a two at the lower right, on a
 * transparent square pixmap. The measures are fractions of the size asked for, so the proportions
 * hold at any size. The second die is painted last and covers a corner of the first.
 */
#include "dialogs/dice_picture.h"

#include <QPainter>

#include <array>

namespace rolvane {

namespace {

// Pip positions on a 3 x 3 grid of a die face.
void DrawFace(QPainter& painter, const QRectF& face, int pips) {
  painter.setBrush(QColor(250, 250, 245));
  painter.setPen(QPen(QColor(60, 60, 60), face.width() / 24.0));
  painter.drawRoundedRect(face, face.width() / 6.0, face.width() / 6.0);
  static constexpr std::array<std::array<int, 9>, 7> kGrid = {{
      {}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1},
  }};
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 20, 20));
  const double cell = face.width() / 4.0;
  const double radius = face.width() / 11.0;
  for (int i = 0; i < 9; ++i) {
    if (!kGrid[pips][i]) continue;
    // With i = 5 the column is 2 and the row 1, so the pip sits three quarters across and halfway
    // down.
    const QPointF centre(face.left() + cell * (1 + i % 3), face.top() + cell * (1 + i / 3));
    painter.drawEllipse(centre, radius, radius);
  }
}

}  // namespace

QPixmap DicePicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double die = size * 0.58;
  DrawFace(painter, QRectF(size * 0.02, size * 0.04, die, die), 5);
  DrawFace(painter, QRectF(size - die - size * 0.02, size - die - size * 0.04, die, die), 2);
  return picture;
}

}  // namespace rolvane
