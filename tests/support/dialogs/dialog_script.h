// Acts on a modal dialog of type Dialog once it shows: the test's stand-in
// for a user while the code under test sits in the dialog's event loop.
// Answers the poll, which a test that expects no dialog deletes before it
// ends, so that the poll cannot act on a later test's dialog.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace rolvane::testing {

template <typename Dialog>
QPointer<QTimer> WhenShown(std::function<void(Dialog&)> act) {
  constexpr int kPollMs = 10;
  constexpr int kGiveUpAfterPolls = 30000 / kPollMs;
  // Owned by the application, so a poll whose deleteLater never ran (the
  // last test's) still goes before the program ends.
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->setInterval(kPollMs);
  auto polls = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, act, polls] {
    // A dialog that never shows must not leave the poll running into later tests.
    if (++*polls > kGiveUpAfterPolls) {
      poll->stop();
      poll->deleteLater();
      return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(window);
      if (dialog && dialog->isVisible()) {
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        return;
      }
    }
  });
  poll->start();
  return poll;
}

// Whether a dialog of type Dialog is showing now, once the events already
// posted have been handled.
template <typename Dialog>
bool IsShowing() {
  QCoreApplication::processEvents();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<Dialog*>(window) != nullptr && window->isVisible()) return true;
  }
  return false;
}

}  // namespace rolvane::testing
