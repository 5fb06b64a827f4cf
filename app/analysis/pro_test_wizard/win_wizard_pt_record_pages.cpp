/*
 * Runs the wizard's pages up to the point where four counts are known: rolls, Pro 1 and Pro 2
 * passes, and Pro 3 failures. Each page fills its controls from the shared ProTestWizardData in
 * its constructor, and Store writes the answers back, returning false to keep the page open. The
 * two entry pages differ only in their forms and share ProTestEntryPage, while the Tossbook page
 * gets the same counts by import. Typed and imported counts both have to pass CheckProTestCounts
 * before Next succeeds.
 */
#include "win_wizard_pt_record_pages.h"

#include "dialogs/dice_picture.h"
#include "dialogs/digit_boxes.h"
#include "pro_test_wizard_flow.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/recording_sheets.h"
#include "shell/tossbook.h"

namespace rolvane {

namespace {

// Nine digits stay below 2^31.
constexpr int kCountDigits = 9;

// A warning whose OK and Cancel both return to the page.
void WarnAboutEntry(QWidget* page, const std::string& title, const std::string& text) {
  // The user's answer is dropped; callers return false from Store afterwards, whichever button was
  // pressed.
  MessageBoxRequest request;
  request.icon = MessageIcon::Exclamation;
  request.title = QString::fromStdString(title);
  request.text = QString::fromStdString(text);
  request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
  request.defaultButton = QMessageBox::Ok;
  ShowMessageBox(page, request);
}

// A stored 0 comes back as an empty box, and an entry page takes Next only once a number has been
// typed there.
void ShowCount(QLineEdit& box, int32_t value) { box.setText(value == 0 ? QString() : QString::number(value)); }

// An empty box reads as 0; the validator lets only digits in.
int32_t ReadCount(const QLineEdit& box) { return box.text().trimmed().toInt(); }

}  // namespace

// The length limit also cuts text set by code, so digits has to cover the largest value shown:
// nine for the counts, three for odds up to 100.
void LimitToDigits(QLineEdit& box, int digits) {
  box.setMaxLength(digits);
  AcceptDigitsOnly(&box, digits);
}

WinWizardPTWelcome::WinWizardPTWelcome(QWidget* owner, ProTestWizardData& data) : ProTestPage(owner, data) {
  controls_.setupUi(this);
  controls_.pictb_1->setPixmap(DicePicture(64));
  // The first page has nowhere to go back to.
  controls_.cb_Previous->setVisible(false);
  controls_.cb_Previous->setEnabled(false);
  // The arguments stand for Previous, Next, Finish and Cancel in that order, with null for a
  // button the page does not offer.
  ConnectButtons(nullptr, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

WinWizardPTRecord::WinWizardPTRecord(QWidget* owner, ProTestWizardData& data) : ProTestPage(owner, data) {
  controls_.setupUi(this);
  // The array index is the stored method number, so this order has to agree with the kRecord
  // constants that Store writes.
  QRadioButton* const options[] = {controls_.optb_RecordTossbook, controls_.optb_RecordExcel,
                                   controls_.optb_RecordHTML, controls_.optb_RecordManual};
  // A number outside 0 to 3 checks nothing here and leaves the form's own state.
  if (data.recordingMethod >= 0 && data.recordingMethod < 4) options[data.recordingMethod]->setChecked(true);
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

// The result is ignored, so the choice is kept for whatever button leads here; with none of the
// first three checked, manual recording is stored.
bool WinWizardPTRecord::Store(int32_t) {
  if (controls_.optb_RecordExcel->isChecked()) data_.recordingMethod = kRecordExcel;
  else if (controls_.optb_RecordTossbook->isChecked()) data_.recordingMethod = kRecordTossbook;
  else if (controls_.optb_RecordHTML->isChecked()) data_.recordingMethod = kRecordHtml;
  else data_.recordingMethod = kRecordManual;
  return true;
}

WinWizardPTRecordExcel::WinWizardPTRecordExcel(QWidget* owner, ProTestWizardData& data,
                                               std::filesystem::path programFolder)
    : ProTestPage(owner, data) {
  controls_.setupUi(this);
  // The handler owns the folder path, since the constructor's parameter is gone by the time of a
  // click. The path is not used up, so the sheet can be opened repeatedly.
  connect(controls_.cb_Excel, &QPushButton::clicked, this, [this, folder = std::move(programFolder)] {
    if (!OpenRecordingSheetExcel(folder, this)) Close(kWizardCancel);
  });
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

WinWizardPTRecordHTML::WinWizardPTRecordHTML(QWidget* owner, ProTestWizardData& data,
                                             std::filesystem::path programFolder)
    : ProTestPage(owner, data) {
  controls_.setupUi(this);
  connect(controls_.cb_HTML, &QPushButton::clicked, this, [this, folder = std::move(programFolder)] {
    if (!OpenRecordingSheetHtml(folder, this)) Close(kWizardCancel);
  });
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

WinWizardPTRecordManual::WinWizardPTRecordManual(QWidget* owner, ProTestWizardData& data)
    : ProTestPage(owner, data) {
  controls_.setupUi(this);
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

// Has to run after the derived page's setupUi, which creates the boxes, and before any Store,
// which dereferences the pointers kept here. The base constructor is too early for it.
void ProTestEntryPage::SetUpBoxes(const ProTestCountBoxes& boxes) {
  boxes_ = boxes;
  const std::pair<QLineEdit*, int32_t> shown[] = {{boxes.rolls, data_.rolls},
                                                  {boxes.pro1, data_.pro1Passes},
                                                  {boxes.pro2, data_.pro2Passes},
                                                  {boxes.pro3, data_.pro3Failures}};
  for (const auto& [box, value] : shown) {
    LimitToDigits(*box, kCountDigits);
    ShowCount(*box, value);
  }
}

// Reads all four boxes first and judges them afterwards. With 500, 90, an empty box and 60, the
// data becomes 500, 90, 0 and 60, and then Next is refused for the empty box.
bool ProTestEntryPage::Store(int32_t result) {
  // The counts stay in the page data even when a check below fails.
  data_.rolls = ReadCount(*boxes_.rolls);
  data_.pro1Passes = ReadCount(*boxes_.pro1);
  data_.pro2Passes = ReadCount(*boxes_.pro2);
  data_.pro3Failures = ReadCount(*boxes_.pro3);
  // Leaving by another way than Next needs no complete or consistent entry, so a half-filled page
  // can be left and resumed.
  if (result != kWizardNext) return true;
  // Emptiness is tested on the text because ReadCount gives 0 both for an empty box and for a
  // typed 0, and only the latter is an answer.
  for (const QLineEdit* box : {boxes_.rolls, boxes_.pro1, boxes_.pro2, boxes_.pro3}) {
    if (box->text().trimmed().isEmpty()) {
      WarnAboutEntry(this, "Pro Test fields not filled in",
                     "You must specify integer values >= 0 for all four Pro Test fields");
      return false;
    }
  }
  // A message means the four numbers do not hold together; no message lets the wizard go on.
  if (const auto message = CheckProTestCounts(data_.rolls, data_.pro1Passes, data_.pro2Passes, data_.pro3Failures)) {
    WarnAboutEntry(this, message->title, message->text);
    return false;
  }
  return true;
}

WinWizardPTResultExcel::WinWizardPTResultExcel(QWidget* owner, ProTestWizardData& data)
    : ProTestEntryPage(owner, data) {
  controls_.setupUi(this);
  SetUpBoxes({controls_.textb_NumRolls, controls_.textb_Pro1, controls_.textb_Pro2, controls_.textb_Pro3});
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

WinWizardPTResultHTML::WinWizardPTResultHTML(QWidget* owner, ProTestWizardData& data)
    : ProTestEntryPage(owner, data) {
  controls_.setupUi(this);
  SetUpBoxes({controls_.textb_NumRolls, controls_.textb_Pro1, controls_.textb_Pro2, controls_.textb_Pro3});
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

// The Tossbook page has no help of its own; the import dialogs it opens
// help with the wizard.
WinWizardPTRecordTossbook::WinWizardPTRecordTossbook(QWidget* owner, ProTestWizardData& data, Session& session)
    : ProTestPage(owner, data, -1), session_(session), importer_(this) {
  controls_.setupUi(this);
  SetOwnersHelpTopic(*this, kProTestWizardHelpTopic);
  (data.tossbookSource ? controls_.optb_TossbookWin : controls_.optb_TossbookPalm)->setChecked(true);
  connect(controls_.cb_TossbookWin, &QPushButton::clicked, this, [this] { StartTossbook(this); });
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardPTRecordTossbook::Store(int32_t result) {
  // Without Next nothing is imported and the counts in the data stay as they were.
  if (result != kWizardNext) return true;
  const bool windows = controls_.optb_TossbookWin->isChecked();
  // The choice goes in as two opposite flags, so exactly one source is asked for. The importer is
  // a member and serves every attempt made from this page.
  const std::optional<ImportedProTest> imported = ImportTossbookShooter(importer_, session_, this, windows, !windows);
  // Giving up the import keeps the page open and leaves the earlier counts untouched.
  if (!imported) return false;
  // The counts are stored before they are checked, so a refused import has already replaced the
  // earlier ones.
  data_.rolls = imported->rolls;
  data_.pro1Passes = imported->pro1Passes;
  data_.pro2Passes = imported->pro2Passes;
  data_.pro3Failures = imported->pro3Failures;
  // An imported roll set is held to the same checks as typed counts.
  if (const auto message = CheckProTestCounts(data_.rolls, data_.pro1Passes, data_.pro2Passes, data_.pro3Failures)) {
    WarnAboutEntry(this, message->title, message->text);
    return false;
  }
  return true;
}

}  // namespace rolvane
