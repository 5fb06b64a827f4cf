// The handheld question of the setup: overwrite the handheld program's
// settings, or only update the software. Only Continue ends it.
#pragma once

#include "ui_ID_PromptHandheld.h"

#include <QDialog>

namespace rolvane::haskfen {

class WinPromptHandheld : public QDialog {
  Q_OBJECT

 public:
  explicit WinPromptHandheld(QWidget* parent = nullptr);

  Ui::ID_PromptHandheld& Controls() { return controls_; }

  // Escape and the window frame do not end the question.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Opens in the middle of the desktop.
  void showEvent(QShowEvent* event) override;

 private:
  Ui::ID_PromptHandheld controls_;
};

// Shows the question modally, centred on the desktop: 1 to overwrite the
// settings, 0 to only update the software.
int AskHandheldQuestion();

}  // namespace rolvane::haskfen
