// Key events as X11 delivers them for a key held down since before a window
// opened, and for a key pressed anew: the tests of the windows that must act
// only on the second.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rolvane::testing {

// The keys a held key could act with in a dialog: Enter on either key,
// Esc, and Space on a button.
inline constexpr int kKeysThatAct[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};

inline void SendKey(QWidget* target, QEvent::Type type, int key, bool markedAsRepeat, quint64 timestamp) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), markedAsRepeat);
  event.setTimestamp(timestamp);
  QApplication::sendEvent(target, &event);
}

// A key held down since before: repeats marked as such, repeats that came
// as a release and a press with one timestamp and no mark (Qt read the
// release before the press had arrived), and the release that lets the key
// go. Timestamps in milliseconds from start, as X11 gives them; answers the
// time of that last release.
inline quint64 SendHeldKey(QWidget* target, int key, quint64 start) {
  constexpr quint64 kRepeatPeriodMs = 40;
  quint64 time = start;
  for (const bool marked : {true, false, true, false, false}) {
    SendKey(target, QEvent::KeyRelease, key, marked, time);
    SendKey(target, QEvent::KeyPress, key, marked, time);
    time += kRepeatPeriodMs;
  }
  SendKey(target, QEvent::KeyRelease, key, false, time);
  return time;
}

// A key pressed anew (and let go) at timestamp.
inline void SendFreshKey(QWidget* target, int key, quint64 timestamp) {
  SendKey(target, QEvent::KeyPress, key, false, timestamp);
  SendKey(target, QEvent::KeyRelease, key, false, timestamp + 90);
}

}  // namespace rolvane::testing
