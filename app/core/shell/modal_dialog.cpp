/*
 * Wraps exec() so that an unattended run queues an answer to the dialog before it blocks.
 */
#include "shell/modal_dialog.h"

#include "shell/message_box.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace rolvane {

namespace {

bool gDrivenByTest = false;

QPushButton* DefaultButton(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault()) return button;
  return nullptr;
}

}  // namespace

void SetDialogsDrivenByTest(bool driven) { gDrivenByTest = driven; }

bool NobodyCanAnswerDialogs() { return RunsWithoutDisplay() && !gDrivenByTest; }

int ExecModal(QDialog& dialog) {
  if (NobodyCanAnswerDialogs()) {
    std::fprintf(stderr, "%s: no display, taking the default button\n", dialog.windowTitle().toLocal8Bit().constData());
    std::fflush(stderr);
    // exec() does not return until the dialog closes, so the answer must be queued first; the zero
    // timer fires once the event loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] {
      if (QPushButton* button = DefaultButton(dialog)) {
        button->click();
      } else {
        // Without a default button, rejecting the dialog lets exec() return.
        dialog.reject();
      }
    });
  }
  return dialog.exec();
}

}  // namespace rolvane
