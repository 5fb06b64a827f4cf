/*
 * Shows the outcome of an evaluated test and turns a chosen bet into dice sets and an edge. The
 * fail and bet pages open a summary computed on a copy of the record. The bet page's Store puts
 * bet, odds and point into the shared wizard data, and the results page computes from that data as
 * it is constructed, so the bet has to be stored before that page is made.
 */
#include "win_wizard_pt_result_pages.h"

#include "pro_test/dialog_support.h"
#include "pro_test_wizard_results.h"
#include "pro_test_wizard_status.h"

#include <QPushButton>

namespace rolvane {

namespace {

constexpr int kMaxOdds = 100;
// Three digits are needed for 100 but also let 101 to 999 be typed, which is why Store checks the
// upper limit again.
constexpr int kOddsDigits = 3;

// The summary computes on the record it is given: a copy keeps the
// wizard's record as the evaluation left it.
void ConnectSummary(QPushButton& button, WinProTestSummary& summary, QWidget* page, const ProTestRecord& record) {
  // The summary and the record are captured by reference and must outlive the page's connection;
  // page as context object ends the connection when it is destroyed. Each click therefore copies
  // the record as it stands then.
  QObject::connect(&button, &QPushButton::clicked, page, [&summary, page, &record] {
    ProTestRecord shown = record;
    OpenWinProTestSummary(summary, page, shown);
  });
}

}  // namespace

WinWizardPTFail::WinWizardPTFail(QWidget* owner, ProTestWizardData& data)
    : ProTestPage(owner, data), summary_(this) {
  controls_.setupUi(this);
  ConnectSummary(*controls_.cb_Summary, summary_, this, data.record);
  ConnectButtons(controls_.cb_Previous, nullptr, controls_.cb_Finish, controls_.cb_Cancel);
}

WinWizardPTWarn::WinWizardPTWarn(QWidget* owner, ProTestWizardData& data) : ProTestPage(owner, data) {
  controls_.setupUi(this);
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

WinWizardPTBet::WinWizardPTBet(QWidget* owner, ProTestWizardData& data)
    : ProTestPage(owner, data), summary_(this) {
  controls_.setupUi(this);
  const std::array<std::string, 3> status = FormatProTestStatus(data);
  controls_.label_Pro1->setText(QString::fromStdString(status[0]));
  controls_.label_Pro2->setText(QString::fromStdString(status[1]));
  controls_.label_Pro3->setText(QString::fromStdString(status[2]));
  controls_.combo_BetType->setCurrentIndex(data.bet);
  LimitToDigits(*controls_.textb_Odds, kOddsDigits);
  controls_.textb_Odds->setText(QString::number(data.odds));
  controls_.updown_Odds->SetBuddy(controls_.textb_Odds);
  controls_.updown_Odds->SetRange(0, kMaxOdds);
  controls_.combo_Point->setCurrentIndex(data.pointChoice);
  ConnectSummary(*controls_.cb_Summary, summary_, this, data.record);
  ConnectButtons(controls_.cb_Previous, controls_.cb_Next, nullptr, controls_.cb_Cancel);
}

bool WinWizardPTBet::Store(int32_t result) {
  if (result != kWizardNext) return true;
  // An empty box reads as 0 and is accepted as no odds; 100 passes and 101 is refused with nothing
  // stored.
  const int odds = controls_.textb_Odds->text().trimmed().toInt();
  if (odds > kMaxOdds) {
    RefuseAnswer("The casino odds allowed must be a whole number from 0 to " + std::to_string(kMaxOdds) + ".");
    return false;
  }
  // A combo box without a selection reports -1, which is stored as the first entry, 0.
  data_.bet = std::max(0, controls_.combo_BetType->currentIndex());
  data_.odds = odds;
  data_.pointChoice = std::max(0, controls_.combo_Point->currentIndex());
  return true;
}

WinWizardPTResults::WinWizardPTResults(QWidget* owner, ProTestWizardData& data)
    : ProTestPage(owner, data), details_(this) {
  // Has to come before the report is formatted below, which reads the results from the same data.
  ComputeProTestWizardResults(data);
  controls_.setupUi(this);
  controls_.textb_Report->setPlainText(ShownText(FormatWizardResults(data)));
  // The details text is read from the data at the click, not copied when the page is built.
  connect(controls_.cb_ReportDetails, &QPushButton::clicked, this,
          [this] { OpenWinEdgeCalcSummary(details_, this, data_.results.report); });
  ConnectButtons(controls_.cb_Previous, nullptr, controls_.cb_Finish, controls_.cb_Cancel);
}

}  // namespace rolvane
