/*
 * Decides whether a warning needs showing at all and, if so, runs the dialog and reports whether
 * the user pressed OK. WarningFlag ties a warning index to its bool in the options: OpenWinWarning
 * reads that flag before showing, and OnOkPressed clears it when the no-warn box is ticked. The
 * options and the index must be stored in the dialog before it runs, because the OK handler works
 * from those members.
 */
#include "dialogs/win_warning.h"

#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <session/session.h>
#include <settings/rolvane_options.h>

#include <QStyle>

namespace rolvane {

namespace {

// Headings by warning index; only the Pro Test warning is shown this way.
const char* const kHeadings[] = {
    "There are problems with the Pro Test options you have entered.\n"
    "Please review the warnings below, and click 'OK' if these\n"
    "problems are acceptable. Otherwise, select 'Cancel' to return.\n",
};

// Index 0 has a heading; any other gives an empty string. Trimming drops the final line break but
// keeps those between the lines.
QString HeadingOf(int32_t warningIndex) {
  if (warningIndex < 0 || warningIndex >= static_cast<int32_t>(std::size(kHeadings))) return QString();
  return QString::fromLatin1(kHeadings[warningIndex]).trimmed();
}

}  // namespace

// The pointer leads into options itself, so writing through it changes the setting.
bool* WarningFlag(RolvaneOptions& options, int32_t warningIndex) {
  switch (warningIndex) {
    case kWarnProTest: return &options.warnProTest;
    case kWarnFirstHelp: return &options.warnFirstHelp;
    case kWarnWizard: return &options.warnWizard;
    case kWarnFirstTime: return &options.warnFirstTime;
    default: return nullptr;
  }
}

WinWarning::WinWarning(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  controls_.pictb_Warn->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinWarning::OnOkPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // A warning is about the window that shows it: F1 helps with that window.
  AddOwnersHelpKey(*this);
}

void WinWarning::OnOkPressed() {
  result_ = true;
  // The tick counts only together with OK; after Cancel the flag stays as it was.
  if (controls_.checkbox_NoWarn->isChecked()) {
    if (bool* flag = WarningFlag(*options_, warningIndex_)) *flag = false;
  }
  accept();
}

bool OpenWinWarning(WinWarning& dialog, QWidget* owner, int32_t warningIndex, const QString& text,
                    RolvaneOptions& options) {
  const bool* flag = WarningFlag(options, warningIndex);
  // A warning turned off answers as if OK had been pressed. An index without a flag is shown each
  // time.
  if (flag != nullptr && !*flag) return true;
  dialog.options_ = &options;
  dialog.warningIndex_ = warningIndex;
  dialog.result_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.controls_.label_Warning->setText(HeadingOf(warningIndex));
  dialog.controls_.textb_Warning->setPlainText(text);
  // A tick left from an earlier run of the same dialog must not carry over.
  dialog.controls_.checkbox_NoWarn->setChecked(false);
  ExecModal(dialog);
  return dialog.result_;
}

bool OpenWinWarning(WinWarning& dialog, QWidget* owner, int32_t warningIndex, const QString& text) {
  Session* session = TheSession();
  if (session == nullptr) return true;  // no session: nothing to warn against
  return OpenWinWarning(dialog, owner, warningIndex, text, session->Options());
}

}  // namespace rolvane
