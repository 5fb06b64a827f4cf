/*
 * Shows the welcome window and turns the way it is left into a start choice kept in choice_. The
 * continue button and Esc both read the option buttons, while the close box answers the help
 * whatever is selected. OpenWinFirstTime returns choice_ once the modal run ends.
 */
#include "dialogs/win_first_time.h"

#include "dialogs/dice_picture.h"
#include "help/help_topics.h"
#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <QCloseEvent>

namespace rolvane {

namespace {

constexpr int kPictureSize = 72;

}  // namespace

WinFirstTime::WinFirstTime(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  controls_.pictb_1->setPixmap(DicePicture(kPictureSize));
  connect(controls_.cb_Close, &QPushButton::clicked, this, &WinFirstTime::OnContinuePressed);
  AddHelpKey(*this, kHelpMainTopic);
}

void WinFirstTime::OnContinuePressed() {
  if (controls_.optb_Help->isChecked()) {
    choice_ = kFirstTimeHelp;
  } else if (controls_.optb_SimulationWizard->isChecked()) {
    choice_ = kFirstTimeSetupWizard;
  } else if (controls_.optb_ProTestWizard->isChecked()) {
    choice_ = kFirstTimeProTestWizard;
  } else {
    choice_ = kFirstTimeJustRun;
  }
  accept();
}

void WinFirstTime::reject() { OnContinuePressed(); }

void WinFirstTime::closeEvent(QCloseEvent* event) {
  choice_ = kFirstTimeHelp;
  // done is called directly because QDialog's own closeEvent goes through reject, which here would
  // store the selected option instead.
  done(QDialog::Rejected);
  event->accept();
}

int32_t OpenWinFirstTime(WinFirstTime& dialog, QWidget* owner) {
  dialog.choice_ = kFirstTimeHelp;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  ExecModal(dialog);
  return dialog.choice_;
}

}  // namespace rolvane
