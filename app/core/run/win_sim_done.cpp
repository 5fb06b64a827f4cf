/*
 * Shows a run's result text and tells the caller whether the user asked for the report. The dialog
 * object can be shown again and again, so each opening sets its owner, text, button and answer
 * anew.
 */
#include "run/win_sim_done.h"

#include "run/held_key_filter.h"
#include "shell/help_topic.h"

#include <QFontDatabase>

namespace rolvane {

namespace {

constexpr int kHelpTopicReports = 148;

}  // namespace

WinSimDone::WinSimDone(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  // The system's fixed-width font is used at the size the form gave the box.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(controls_.textb_Info->font().pointSize());
  controls_.textb_Info->setFont(fixed);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.cb_ViewReport, &QPushButton::clicked, this, [this] {
    viewReport_ = true;
    accept();
  });
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicReports); });
  AddHelpKey(*this, kHelpTopicReports);
  // It follows a run at once: a key still held from before would close it
  // unread.
  new HeldKeyFilter(*this);
}

bool OpenWinSimDone(WinSimDone& dialog, QWidget* owner, const QString& message, bool reportToView) {
  // An earlier "View report" choice must not carry over: OK and Esc leave this flag untouched.
  dialog.viewReport_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.controls_.textb_Info->setPlainText(message);
  dialog.controls_.cb_ViewReport->setVisible(reportToView);
  dialog.exec();
  return dialog.viewReport_;
}

}  // namespace rolvane
