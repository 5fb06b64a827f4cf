/*
 * Lets the user solve for the passes a Pro Test needs by wrapping SolveProTest in a modal dialog.
 * OpenWinProTestSolver copies the stored inputs into the controls, OnSolve turns the controls into
 * an answer or a warning, and OnClose writes the inputs back to the options and ends the dialog.
 * Solving leaves the options untouched, so inputs typed before leaving by Escape are not stored.
 */
#include "pro_test/win_pro_test_solver.h"

#include "pro_test/dialog_support.h"
#include "pro_test/pro_test_solver.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <datafile/typed_numbers.h>

#include <settings/rolvane_options.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicProTestSolver = 139;

// The solver reads a number's start, 0 for none.
int32_t TypedCount(const QLineEdit& box) { return ReadWholeNumber(box.text().toStdString()); }

}  // namespace

WinProTestSolver::WinProTestSolver(RolvaneOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  controls_.setupUi(this);
  connect(controls_.cb_SolveRolls, &QPushButton::clicked, this, &WinProTestSolver::OnSolve);
  connect(controls_.cb_Close, &QPushButton::clicked, this, &WinProTestSolver::OnClose);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicProTestSolver); });
  AddHelpKey(*this, kHelpTopicProTestSolver);
}

// Text that does not start with a number becomes 0 and still goes to SolveProTest, which decides
// whether the inputs can be used. When it answers nothing, the early return leaves the results of
// the previous solve in view behind the message.
void WinProTestSolver::OnSolve() {
  ProTestSolverInput input;
  input.rolls = TypedCount(*controls_.textb_NumRolls);
  input.solveForPro1 = controls_.optb_Pro1Solve->isChecked();
  input.specifiedPro1Passes = TypedCount(*controls_.textb_Pro1Value);
  const std::optional<std::string> text = SolveProTest(input);
  if (!text) {
    MessageBoxRequest request;
    request.icon = MessageIcon::Exclamation;
    request.title = QLatin1String(kInvalidRollsTitle);
    request.text = QLatin1String(kInvalidRollsText);
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Ok;
    ShowMessageBox(this, request);
    return;
  }
  controls_.textb_SolveResults->setPlainText(ShownText(*text));
}

void WinProTestSolver::OnClose() {
  options_.psolveNumRolls = TypedCount(*controls_.textb_NumRolls);
  options_.psolveSolveAll = controls_.optb_Pro1Solve->isChecked();
  options_.psolvePro1Passes = TypedCount(*controls_.textb_Pro1Value);
  accept();
}

void OpenWinProTestSolver(WinProTestSolver& dialog, QWidget* owner) {
  // The window flags are passed along because setParent without them would clear the window flag
  // and embed the dialog in owner as a plain child.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.controls_.textb_NumRolls->setText(QString::number(dialog.options_.psolveNumRolls));
  dialog.controls_.optb_Pro1Solve->setChecked(dialog.options_.psolveSolveAll);
  // Both buttons are set because the checked one of an exclusive pair cannot be cleared by itself;
  // it gives way when the other is checked.
  dialog.controls_.optb_Pro1Specified->setChecked(!dialog.options_.psolveSolveAll);
  dialog.controls_.textb_Pro1Value->setText(QString::number(dialog.options_.psolvePro1Passes));
  // The same dialog object can be opened again, so an answer from the last opening must not stand
  // beside freshly loaded inputs.
  dialog.controls_.textb_SolveResults->clear();
  dialog.controls_.textb_NumRolls->setFocus();
  ExecModal(dialog);
}

}  // namespace rolvane
