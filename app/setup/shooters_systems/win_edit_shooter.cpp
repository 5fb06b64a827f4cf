/*
 * Moves one shooter between its record and the dialog's controls by way of a ShooterForm, which
 * holds the figures as text. Opening fills the controls from the record; OK and the optimizer read
 * them back, check them and write the record, while the defaults and the import change only the
 * controls. Two flags report the outcome separately: result_ says that OK succeeded, written_ that
 * the record was changed at all. The external tools are optional callbacks, tested before each
 * use.
 */
#include "win_edit_shooter.h"

#include "dialogs/win_warning.h"
#include "editor_dialogs.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"
#include "spot_records.h"

#include <session/session.h>
#include <settings/setup_records.h>

#include <QRegularExpressionValidator>

namespace rolvane {

namespace {

constexpr int kHelpTopicEditShooter = 129;
constexpr int kLowestConfidence = 70;
constexpr int kHighestConfidence = 99;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The pressed button is not returned, so a message with Cancel refuses the form just as one
// without it does.
void ShowFormMessage(QWidget* owner, const FormMessage& message) {
  MessageBoxRequest request;
  request.icon = MessageIcon::Exclamation;
  request.title = Text(message.title);
  request.text = Text(message.text);
  if (message.withCancel) request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
  ShowMessageBox(owner, request);
}

// The pattern also accepts an empty box or a lone minus sign, so the text still has to pass the
// form check before it is used as a number. The box owns the validator.
void AcceptSignedCount(QLineEdit* box) {
  box->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("-?[0-9]{0,%1}").arg(kProTestDigits)), box));
}

}  // namespace

WinEditShooter::WinEditShooter(Session& session, ShooterEditorTools tools, QWidget* parent)
    : QDialog(parent), session_(session), tools_(std::move(tools)), warning_(new WinWarning(this)) {
  controls_.setupUi(this);
  Ui::ID_WinEditShooter& c = controls_;
  AcceptDigitsOnly(c.textb_KTestNumRolls, kProTestDigits);
  for (QLineEdit* box : {c.textb_KTestK1Passes, c.textb_KTestK2Passes, c.textb_KTestK3Fails}) AcceptSignedCount(box);
  c.updown_KTestConf->SetBuddy(c.textb_KTestConf);
  c.updown_KTestConf->SetRange(kLowestConfidence, kHighestConfidence);

  // What the user types says which throw style is meant.
  connect(c.textb_KTestNumRolls, &QLineEdit::textEdited, this, [this] { SelectProTest(); });
  const std::pair<QLineEdit*, QCheckBox*> tests[] = {{c.textb_KTestK1Passes, c.checkbox_KTestK1Fail},
                                                     {c.textb_KTestK2Passes, c.checkbox_KTestK2Fail},
                                                     {c.textb_KTestK3Fails, c.checkbox_KTestK3Fail}};
  for (const auto& [box, failed] : tests) {
    // Typing a figure clears the failed mark beside it. The capture is written as an initializer
    // because C++17 does not allow a structured binding to be captured by name.
    connect(box, &QLineEdit::textEdited, this, [this, failed = failed] {
      SelectProTest();
      failed->setChecked(false);
    });
    // The clicked signal, unlike toggled, stays silent when code calls setChecked, so loading a
    // shooter does not switch the style.
    connect(failed, &QCheckBox::clicked, this, [this] { SelectProTest(); });
  }
  for (QLineEdit* box : {c.textb_SRRMin, c.textb_SRRMax}) {
    connect(box, &QLineEdit::textEdited, this, [this] { controls_.optb_ThrowStyleSRR->setChecked(true); });
  }

  connect(c.cb_OK, &QPushButton::clicked, this, &WinEditShooter::OnOk);
  connect(c.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(c.cb_Defaults, &QPushButton::clicked, this, &WinEditShooter::OnDefaults);
  connect(c.cb_CheckProTest, &QPushButton::clicked, this, &WinEditShooter::OnCheckProTest);
  connect(c.cb_Optimizer, &QPushButton::clicked, this, &WinEditShooter::OnOptimizer);
  connect(c.cb_Recorder, &QPushButton::clicked, this, &WinEditShooter::OnRecorder);
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicEditShooter);
}

// Touches every control except the bet system list, which FillBetSystems handles.
void WinEditShooter::ShowShooterValues(const Shooter& shooter) {
  const ShooterForm form = ShooterFormOf(shooter);
  Ui::ID_WinEditShooter& c = controls_;
  c.textb_Name->setText(Text(form.name));
  switch (form.throwStyle) {
    case THROW_PRO_TEST: c.optb_ThrowStyleKTest->setChecked(true); break;
    case THROW_SRR: c.optb_ThrowStyleSRR->setChecked(true); break;
    // Any other stored value is shown as the random style too.
    default: c.optb_ThrowStyleRandom->setChecked(true); break;
  }
  c.textb_KTestNumRolls->setText(Text(form.rolls));
  c.textb_KTestK1Passes->setText(Text(form.pro1Passes));
  c.textb_KTestK2Passes->setText(Text(form.pro2Passes));
  c.textb_KTestK3Fails->setText(Text(form.pro3Failures));
  c.checkbox_KTestK1Fail->setChecked(form.pro1Failed);
  c.checkbox_KTestK2Fail->setChecked(form.pro2Failed);
  c.checkbox_KTestK3Fail->setChecked(form.pro3Failed);
  c.textb_KTestConf->setText(Text(form.confidence));
  c.checkbox_KTestConf->setChecked(form.valuesAsIs);
  c.textb_SRRMin->setText(Text(form.srrMin));
  c.textb_SRRMax->setText(Text(form.srrMax));
}

void WinEditShooter::FillBetSystems() {
  QComboBox* list = controls_.combo_BetSystem;
  list->clear();
  const SimSetup& setup = *session_.CurrentSimSetup();
  if (setup.betSystemCount <= 0) {
    // The placeholder carries -1, which StoreShooter turns into a null system pointer.
    list->addItem(QStringLiteral("<no bet systems defined>"), -1);
    list->setCurrentIndex(0);
    return;
  }
  for (int32_t i = 0; i < setup.betSystemCount; ++i) list->addItem(QString::fromUtf8(setup.betSystems[i].name), i);
  // Each entry keeps its array index as data while the names are sorted, so the combo position
  // must not be used as an index into betSystems.
  list->model()->sort(0);
  const int own = BetSystemIndex(setup, shooter_->shooter_system);
  // A shooter whose system is not in the setup is shown with array entry 0, which is not
  // necessarily the first name in the list. Storing the form then assigns that system.
  list->setCurrentIndex(list->findData(own >= 0 ? own : 0));
}

// SRR is the remaining case, taken when neither of the other two buttons is checked.
ShooterForm WinEditShooter::FormFromControls() const {
  const Ui::ID_WinEditShooter& c = controls_;
  ShooterForm form;
  form.name = c.textb_Name->text().toStdString();
  form.throwStyle = c.optb_ThrowStyleRandom->isChecked()  ? THROW_RANDOM
                    : c.optb_ThrowStyleKTest->isChecked() ? THROW_PRO_TEST
                                                          : THROW_SRR;
  form.rolls = c.textb_KTestNumRolls->text().toStdString();
  form.pro1Passes = c.textb_KTestK1Passes->text().toStdString();
  form.pro2Passes = c.textb_KTestK2Passes->text().toStdString();
  form.pro3Failures = c.textb_KTestK3Fails->text().toStdString();
  form.pro1Failed = c.checkbox_KTestK1Fail->isChecked();
  form.pro2Failed = c.checkbox_KTestK2Fail->isChecked();
  form.pro3Failed = c.checkbox_KTestK3Fail->isChecked();
  form.confidence = c.textb_KTestConf->text().toStdString();
  form.valuesAsIs = c.checkbox_KTestConf->isChecked();
  form.srrMin = c.textb_SRRMin->text().toStdString();
  form.srrMax = c.textb_SRRMax->text().toStdString();
  return form;
}

// Shows the first objection to the form and leaves the record untouched, so callers can simply
// stop on false.
bool WinEditShooter::ValidateShooter(const ShooterForm& form) {
  if (const auto message = CheckShooterForm(form, *session_.CurrentSimSetup(), shooter_)) {
    ShowFormMessage(this, *message);
    return false;
  }
  return true;
}

// False has two meanings: the form was refused and nothing was written, or the record was written
// and the user declined the Pro test warning. The written_ flag tells them apart.
bool WinEditShooter::StoreShooter(bool checkProTest) {
  const ShooterForm form = FormFromControls();
  if (!ValidateShooter(form)) return false;
  StoreShooterForm(form, *shooter_);
  SimSetup& setup = *session_.CurrentSimSetup();
  const int32_t system = controls_.combo_BetSystem->currentData().toInt();
  // The record points into the setup's array, so the index is range checked first; -1 from the
  // placeholder gives null.
  shooter_->shooter_system = (setup.betSystemCount > 0 && system >= 0 && system < setup.betSystemCount)
                                 ? &setup.betSystems[system]
                                 : nullptr;
  // Set before the warning can return false, so that a caller learns of the change even if the
  // dialog is then cancelled.
  written_ = true;
  if (checkProTest && shooter_->shooter_throw_type == THROW_PRO_TEST && tools_.summarizeProTest) {
    std::string summary;
    // The summary is made from the record just stored, so this must follow StoreShooterForm. The
    // warning opens only when the summary callback returns false, and declining it keeps the
    // dialog open.
    if (!tools_.summarizeProTest(shooter_->proTest, summary) &&
        !OpenWinWarning(*warning_, this, kWarnProTest, Text(summary), session_.Options())) {
      return false;
    }
  }
  return true;
}

void WinEditShooter::OnOk() {
  if (!StoreShooter(true)) return;
  result_ = true;
  accept();
}

// The defaults go into a temporary shooter and from there to the controls, so Cancel still leaves
// the edited record as it was. The bet system choice is kept.
void WinEditShooter::OnDefaults() {
  Shooter defaults{};
  InitNewShooter(*session_.CurrentSimSetup(), defaults);
  ShowShooterValues(defaults);
}

void WinEditShooter::OnCheckProTest() {
  const ShooterForm form = FormFromControls();
  if (!ValidateShooter(form)) return;
  // The record is built from the form alone, so checking figures does not store them.
  ProTestRecord record = ProTestRecordOf(form);
  if (tools_.showProTestSummary) tools_.showProTestSummary(this, record);
}

void WinEditShooter::OnOptimizer() {
  if (!controls_.optb_ThrowStyleKTest->isChecked()) {
    ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Not a Pro test shooter"),
                QStringLiteral("The dice set optimizer only applies to Pro test shooters.\n"
                               "Set the 'Pro test dice throw' option"));
    return;
  }
  // The shooter is stored before the calculator opens and stays stored if the user later cancels;
  // result_ remains false until OK.
  if (StoreShooter(true) && tools_.openEdgeCalculator) tools_.openEdgeCalculator(this);
}

void WinEditShooter::OnRecorder() {
  if (!tools_.importFromTossbook) return;
  const std::optional<ImportedProTest> chosen = tools_.importFromTossbook(this);
  if (!chosen) return;
  const ImportedProTest& imported = *chosen;
  Ui::ID_WinEditShooter& c = controls_;
  c.textb_Name->setText(Text(imported.name));
  c.textb_KTestNumRolls->setText(QString::number(imported.rolls));
  c.textb_KTestK1Passes->setText(QString::number(imported.pro1Passes));
  c.textb_KTestK2Passes->setText(QString::number(imported.pro2Passes));
  c.textb_KTestK3Fails->setText(QString::number(imported.pro3Failures));
  // Setting text from code does not fire textEdited, so the failed marks and the throw style have
  // to be set here by hand.
  for (QCheckBox* failed : {c.checkbox_KTestK1Fail, c.checkbox_KTestK2Fail, c.checkbox_KTestK3Fail}) {
    failed->setChecked(false);
  }
  SelectProTest();
}

// The dialog is reused, so both flags are reset for each opening. It keeps a pointer to shooter,
// which must stay valid until the modal run ends, and that pointer must be set before
// FillBetSystems reads it.
bool OpenWinEditShooter(WinEditShooter& dialog, QWidget* owner, Shooter& shooter) {
  dialog.result_ = false;
  dialog.written_ = false;
  dialog.shooter_ = &shooter;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.ShowShooterValues(shooter);
  dialog.FillBetSystems();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
