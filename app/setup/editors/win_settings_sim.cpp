/*
 * Edits the simulation options through a form that is filled from both the current setup and the
 * session's options, and stored back with both on OK. List choices travel as item positions, with
 * -1 for a stored value that has no item, so such a value can survive a round trip through the
 * dialog. OpenWinSettingsSim fills form_ before showing it; the other methods rely on that.
 */
#include "win_settings_sim.h"

#include "editor_dialogs.h"
#include "shell/file_dialogs.h"
#include "shell/modal_dialog.h"
#include "shell/program_paths.h"

#include <session/session.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicSimSettings = 118;

// A stored value without an item shows as an unselected list that says what
// it holds; OK keeps it unless the user picks an item.
void ShowListPosition(QComboBox* list, int position, const QString& unlisted) {
  // Qt draws the placeholder only while the current index is -1, so it can be set every time
  // without hiding a real choice.
  list->setPlaceholderText(unlisted);
  list->setCurrentIndex(position);
}

}  // namespace

WinSettingsSim::WinSettingsSim(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  controls_.setupUi(this);
  AcceptDigitsOnly(controls_.textb_NumRounds);
  AcceptDigitsOnly(controls_.textb_RandomSeed);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinSettingsSim::OnOk);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.cb_Browse, &QPushButton::clicked, this, &WinSettingsSim::OnBrowse);
  ConnectHelpTopic(*this, controls_.cb_Help, kHelpTopicSimSettings);
}

void WinSettingsSim::ShowForm() {
  const SimSettingsForm& form = *form_;
  // The setup is read beside the form because the form holds only list positions; the raw numbers
  // are needed for the placeholder texts. A rounds type of 9 without an item would read "Stored
  // value 9 (kept)".
  const SimSetup& setup = *session_.CurrentSimSetup();
  controls_.textb_NumRounds->setText(form.rounds);
  const QString stored = QStringLiteral("Stored value %1 (kept)");
  ShowListPosition(controls_.combo_RoundsType, form.roundsType, stored.arg(setup.rounds_type));
  ShowListPosition(controls_.combo_Debug, form.debug, stored.arg(setup.debug_output));
  controls_.textb_OutputFile->setText(form.outputFile);
  ShowListPosition(controls_.combo_Overwrite, form.overwrite, QString());
  // OUTPUT_NONE gets its own wording, as a bare number would not tell the user that no report is
  // written.
  ShowListPosition(controls_.combo_OutputType, form.outputType,
                   setup.output_type == OUTPUT_NONE ? QStringLiteral("No report file (kept)")
                                                    : stored.arg(setup.output_type));
  controls_.textb_RandomSeed->setText(form.seed);
  (form.randomEachRun ? controls_.optb_RandomGenRandom : controls_.optb_RandomGenSeed)->setChecked(true);
}

void WinSettingsSim::TakeForm() {
  SimSettingsForm& form = *form_;
  form.rounds = controls_.textb_NumRounds->text();
  // An untouched list without a selection gives -1 again, the same position ShowForm put there.
  form.roundsType = controls_.combo_RoundsType->currentIndex();
  form.debug = controls_.combo_Debug->currentIndex();
  form.outputFile = controls_.textb_OutputFile->text();
  form.overwrite = controls_.combo_Overwrite->currentIndex();
  form.outputType = controls_.combo_OutputType->currentIndex();
  form.seed = controls_.textb_RandomSeed->text();
  form.randomEachRun = controls_.optb_RandomGenRandom->isChecked();
}

void WinSettingsSim::OnOk() {
  TakeForm();
  // On a refusal the message comes first, then the focus returns to the rounds box and the dialog
  // stays open with nothing stored.
  if (const std::optional<RangeMessage> refused = CheckSimSettingsForm(*form_)) {
    ShowRangeMessage(this, *refused);
    controls_.textb_NumRounds->setFocus();
    return;
  }
  StoreSimSettingsForm(*form_, *session_.CurrentSimSetup(), session_.Options());
  result_ = true;
  accept();
}

// Browsing starts from the text now in the box, even if it was never stored, with the user data
// folder handed over as well.
void WinSettingsSim::OnBrowse() {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Choose;
  request.title = QStringLiteral("Simulation result file");
  request.startPath =
      QString::fromStdString(ReportBrowseStart(controls_.textb_OutputFile->text(), GetUserDataFolder()).string());
  request.filters = QStringList{QStringLiteral("Text report (.txt) (*.txt)"),
                                QStringLiteral("HTML report (.html) (*.html)"), QStringLiteral("All files (*.*)")};
  // A cancelled file dialog returns no value and leaves the box alone. A chosen path goes only
  // into the box and is stored by OK like a typed one.
  if (const std::optional<QString> chosen = AskForFile(this, request)) controls_.textb_OutputFile->setText(*chosen);
}

bool OpenWinSettingsSim(WinSettingsSim& dialog, QWidget* owner) {
  dialog.result_ = false;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  // The form is refilled at each opening, so edits abandoned by an earlier Cancel do not show up
  // again.
  dialog.form_ = FillSimSettingsForm(*dialog.session_.CurrentSimSetup(), dialog.session_.Options());
  dialog.ShowForm();
  dialog.controls_.textb_NumRounds->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
