#include "run/held_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rolvane {

HeldKeyFilter::HeldKeyFilter(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
}

HeldKeyFilter::~HeldKeyFilter() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

// While the window is shown every key event passes here first, whichever of
// its controls has the focus.
bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (watched == &window_) {
        pressedHere_.clear();
        releasedAt_.clear();
        QCoreApplication::instance()->installEventFilter(this);
      }
      break;
    case QEvent::Hide:
      if (watched == &window_) QCoreApplication::instance()->removeEventFilter(this);
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (IsInWindow(watched)) return Drops(*static_cast<QKeyEvent*>(event));
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

bool HeldKeyFilter::IsInWindow(QObject* watched) const {
  const auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && widget->window() == &window_;
}

// A key event reaches the filter once for each widget it is offered to, so
// the answer for one event never changes.
bool HeldKeyFilter::Drops(const QKeyEvent& key) {
  const int code = key.key();
  if (key.type() == QEvent::KeyRelease) {
    releasedAt_.insert(code, key.timestamp());
    return !pressedHere_.contains(code);
  }
  // Events made by the program itself carry no time (0): they are never
  // taken for the second half of a repeat.
  const bool repeatsARelease = key.timestamp() != 0 && releasedAt_.value(code, 0) == key.timestamp();
  if (!key.isAutoRepeat() && !repeatsARelease) pressedHere_.insert(code);
  return !pressedHere_.contains(code);
}

}  // namespace rolvane
