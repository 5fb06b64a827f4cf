#include "run/held_key_filter.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace rolvane {

namespace {

// The timestamp of each key's last release, whichever window it reached.
// X11 can split one repeat of a held key between two windows: the release
// goes to the window that closes, the press with its timestamp to the one
// that opens in its place.
class KeyReleaseTimes : public QObject {
 public:
  // The program's one record, made with the first window that asks.
  static KeyReleaseTimes& OfTheProgram() {
    static QPointer<KeyReleaseTimes> times;
    if (times.isNull()) times = new KeyReleaseTimes(*QCoreApplication::instance());
    return *times;
  }

  quint64 LastRelease(int key) const { return releasedAt_.value(key, 0); }
  // Also told by a window's filter, which runs first and may drop the event.
  void Note(const QKeyEvent& release) { releasedAt_.insert(release.key(), release.timestamp()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) Note(*static_cast<const QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
  }

 private:
  explicit KeyReleaseTimes(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

  QHash<int, quint64> releasedAt_;
};

}  // namespace

HeldKeyFilter::HeldKeyFilter(QWidget& window) : QObject(&window), window_(window) {
  KeyReleaseTimes::OfTheProgram();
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
    KeyReleaseTimes::OfTheProgram().Note(key);
    return !pressedHere_.contains(code);
  }
  // Events made by the program itself carry no time (0): they are never
  // taken for the second half of a repeat.
  const bool repeatsARelease =
      key.timestamp() != 0 && KeyReleaseTimes::OfTheProgram().LastRelease(code) == key.timestamp();
  if (!key.isAutoRepeat() && !repeatsARelease) pressedHere_.insert(code);
  return !pressedHere_.contains(code);
}

}  // namespace rolvane
