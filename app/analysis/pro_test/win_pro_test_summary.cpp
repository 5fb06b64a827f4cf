/*
 * Formats a Pro Test record into a read-only style report, shows it modally and hands the verdict
 * back to the caller.
 */
#include "pro_test/win_pro_test_summary.h"

#include "pro_test/dialog_support.h"
#include "pro_test/pro_test_summary.h"
#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

namespace rolvane {

namespace {

constexpr int kHelpTopicProTestSummary = 132;

}  // namespace

WinProTestSummary::WinProTestSummary(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  controls_.cb_Close->setDefault(true);
  connect(controls_.cb_Close, &QPushButton::clicked, this, &QDialog::accept);
  AddHelpKey(*this, kHelpTopicProTestSummary);
}

// The verdict is taken while the text is formatted, before the dialog runs, so how the user closes
// the window has no influence on the answer.
bool OpenWinProTestSummary(WinProTestSummary& dialog, QWidget* owner, ProTestRecord& record) {
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  std::string text;
  const bool pass = FormatProTestSummary(text, record);
  ShowReportAtEnd(*dialog.controls_.textb_ProTest, text);
  dialog.controls_.cb_Close->setFocus();
  ExecModal(dialog);
  return pass;
}

}  // namespace rolvane
