// F1 in a dialog under test. Offscreen dialogs are not activated, so the
// dialog's F1 shortcut is fired directly; a dialog without one fails.
#ifndef ROLVANE_TEST_SUPPORT_HELP_KEY_H
#define ROLVANE_TEST_SUPPORT_HELP_KEY_H

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <gtest/gtest.h>

inline void PressHelpKey(QWidget& window) {
  for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    if (shortcut->key() == QKeySequence(Qt::Key_F1)) {
      emit shortcut->activated();
      return;
    }
  }
  ADD_FAILURE() << window.objectName().toStdString() << " has no F1 shortcut";
}

#endif
