/*
 * Asks the question in a modal dialog whose result code is the answer: Continue passes 1 or 0 to
 * done, and exec returns it to the caller.
 */
#include "win_prompt_handheld.h"

#include "center_on_desktop.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace rolvane::haskfen {

WinPromptHandheld::WinPromptHandheld(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  // No system menu: a title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  controls_.option_Overwrite->setChecked(true);
  connect(controls_.cb_Continue, &QPushButton::clicked, this,
          [this] { done(controls_.option_Overwrite->isChecked() ? 1 : 0); });
}

// An ignored close event leaves the dialog open, so close() cannot end exec without an answer.
void WinPromptHandheld::closeEvent(QCloseEvent* event) { event->ignore(); }

void WinPromptHandheld::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnDesktop(*this);
}

int AskHandheldQuestion() {
  WinPromptHandheld dialog;
  return dialog.exec();
}

}  // namespace rolvane::haskfen
