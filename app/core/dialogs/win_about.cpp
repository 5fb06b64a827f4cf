/*
 * Fills the About box once, at construction, with the version, the addresses and the dice at two
 * sizes. OpenWinAbout then only changes the parent when needed and runs the dialog, so one object
 * can be shown repeatedly.
 */
#include "dialogs/win_about.h"

#include "dialogs/dice_picture.h"
#include "help/help_topics.h"
#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <rolvane_version.h>

namespace rolvane {

WinAbout::WinAbout(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  controls_.label_Version->setText(QStringLiteral("Version %1").arg(QLatin1String(kProgramVersionText)));
  controls_.label_3->setText(QLatin1String(kProductWebAddress));
  controls_.label_4->setText(QLatin1String(kProductEmailAddress));
  controls_.pictb_1->setPixmap(DicePicture(72));
  controls_.pictb_2->setPixmap(DicePicture(48));
  connect(controls_.cb_OK, &QPushButton::clicked, this, &QDialog::accept);
  AddHelpKey(*this, kHelpMainTopic);
}

void OpenWinAbout(WinAbout& dialog, QWidget* owner) {
  // setParent without flags would reset the window type, so the present flags are passed along.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  ExecModal(dialog);
}

}  // namespace rolvane
