/*
 * Turns a click on an arrow, or an Up or Down key press in the buddy box, into one step of the
 * number in that box. Both routes meet in StepBy, which reads the box's text, lets UpDownStep work
 * out the next number, writes it back and then emits Stepped. The number is not stored here but
 * read afresh from the box at each step.
 */
#include "dialogs/up_down.h"

#include "dialogs/whole_number_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

bool HoldsDigits(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  // Half the box's height each: the pair stands as tall as its box.
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  button->setMinimumHeight(1);
  button->setIconSize(QSize(8, 8));
  button->setFixedWidth(18);
  return button;
}

}  // namespace

int UpDownStep(const QString& text, int minimum, int maximum, int steps) {
  // Where the text stands, as a position one beyond a range end when outside.
  int64_t at = minimum - int64_t{1};
  // With the range 1 to 10, the text 50 becomes 11 and -7 becomes 0. The 64-bit sums keep minimum
  // - 1 and maximum + 1 from overflowing at the limits of int.
  if (HoldsDigits(text)) at = std::clamp<int64_t>(ReadWholeNumber(text), at, maximum + int64_t{1});
  // From 11 a step up wraps to 1 and a step down gives 10; from 0 a step up gives 1 and a step
  // down wraps to 10.
  for (; steps > 0; --steps) at = at >= maximum ? minimum : at + 1;
  for (; steps < 0; ++steps) at = at <= minimum ? maximum : at - 1;
  // Matters when steps is 0: the position may then still be one outside the range.
  return static_cast<int>(std::clamp<int64_t>(at, minimum, maximum));
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(Qt::UpArrow, this)), down_(ArrowButton(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void UpDown::SetBuddy(QLineEdit* buddy) {
  if (buddy_ != nullptr) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_ != nullptr) buddy_->installEventFilter(this);
  // The height hint comes from the buddy, so the layout has to ask for it again.
  updateGeometry();
}

QSize UpDown::sizeHint() const {
  return QSize(18, buddy_ != nullptr ? buddy_->sizeHint().height() : QWidget::sizeHint().height());
}

QSize UpDown::minimumSizeHint() const { return sizeHint(); }

void UpDown::SetRange(int minimum, int maximum) {
  // Ends given in the wrong order are swapped, since the clamping in UpDownStep needs minimum not
  // above maximum.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
}

void UpDown::StepBy(int steps) {
  if (buddy_ == nullptr || steps == 0) return;
  buddy_->setText(QString::number(UpDownStep(buddy_->text(), minimum_, maximum_, steps)));
  emit Stepped();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      StepBy(key == Qt::Key_Up ? 1 : -1);
      // True consumes the key press, so the box does not handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace rolvane
