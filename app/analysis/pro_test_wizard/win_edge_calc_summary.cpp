/*
 * Keeps one modal report dialog that can be opened again and again: the constructor wires its
 * button and help key once, and each opening hands over the owner and the report before the modal
 * loop starts.
 */
#include "win_edge_calc_summary.h"

#include "pro_test/dialog_support.h"
#include "pro_test_wizard_page.h"
#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

namespace rolvane {

WinEdgeCalcSummary::WinEdgeCalcSummary(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  // Close is both the default and the cancel button: Escape rejects.
  connect(controls_.cb_Close, &QPushButton::clicked, this, &QDialog::accept);
  AddHelpKey(*this, kProTestWizardHelpTopic);
}

void OpenWinEdgeCalcSummary(WinEdgeCalcSummary& dialog, QWidget* owner, const std::string& report) {
  // The flags are passed on because setParent with a parent alone would turn the dialog into a
  // child widget embedded in owner.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  ShowReportAtEnd(*dialog.Controls().textb_Report, report);
  dialog.Controls().cb_Close->setFocus();
  ExecModal(dialog);
}

}  // namespace rolvane
