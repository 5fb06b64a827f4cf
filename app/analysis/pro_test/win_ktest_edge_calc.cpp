/*
 * Runs the dialog that works out a Pro Test shooter's edge for chosen dice sets, searches for
 * better sets and evaluates returns the user types for each dice sum. OpenWinKTestEdgeCalc calls
 * Fill, which loads the lists and boxes from the current setup and the options, and shows the
 * dialog only if there is a Pro Test shooter. Each calculation button first validates its input
 * through SelectEdgeShooter, and TakeReturns where returns matter, then puts a report in the
 * results box. Dice sets and returns are kept in the session's options between openings.
 */
#include "pro_test/win_ktest_edge_calc.h"

#include "pro_test/dialog_support.h"
#include "pro_test/win_copy_dice_sets.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <datafile/typed_numbers.h>
#include <session/session.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace rolvane {

namespace {

constexpr int kHelpTopicDiceSetOptimizer = 133;
constexpr int kMostOdds = 100;
constexpr int kMostReturn = 100;
// Stored as the item's data in combo_Optimize; OnOptimize compares that data and not the position
// in the list.
constexpr int kOptimizeDontPass = 1;

const QString kInvalidNumberTitle = QStringLiteral("Invalid number");

// Items by name without regard to case, as a sorted list shows them.
void AddSortedItems(QComboBox& list, std::vector<std::pair<QString, int>> items) {
  // A stable sort keeps names that differ only in case in the order they were given.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
  });
  list.clear();
  for (const auto& [name, data] : items) list.addItem(name, data);
}

void SelectByData(QComboBox& list, int data) {
  // findData answers -1 when the value is not there, such as a remembered shooter index that no
  // longer belongs to a Pro Test shooter; the first item is taken then.
  const int at = list.findData(data);
  list.setCurrentIndex(at >= 0 ? at : 0);
}

}  // namespace

// The copy dialog is created once as a child of this one, so Qt destroys it together with the
// calculator.
WinKTestEdgeCalc::WinKTestEdgeCalc(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), copyDiceSets_(new WinCopyDiceSets(session.Options(), this)) {
  controls_.setupUi(this);
  controls_.cb_Results->setDefault(true);
  BindUpDown(*controls_.textb_Odds, *controls_.updown_Odds, 0, kMostOdds);
  // Paired by position with ReturnBoxes, so both must run from sum 2 to sum 12. updown_1 and
  // updown_2 stand third and fourth and therefore serve the boxes for 4 and 5.
  const std::array<QScrollBar*, 11> upDowns = {
      controls_.updown_SUm2,  controls_.updown_SUm3,  controls_.updown_1,     controls_.updown_2,
      controls_.updown_Sum6,  controls_.updown_Sum7,  controls_.updown_Sum8,  controls_.updown_Sum9,
      controls_.updown_Sum10, controls_.updown_Sum11, controls_.updown_Sum12};
  const std::array<QLineEdit*, 11> returns = ReturnBoxes();
  for (std::size_t i = 0; i < returns.size(); ++i) BindUpDown(*returns[i], *upDowns[i], -kMostReturn, kMostReturn);
  controls_.combo_Optimize->addItem(QStringLiteral("Pass line bet"), 0);
  controls_.combo_Optimize->addItem(QStringLiteral("Don't pass bet"), kOptimizeDontPass);

  connect(controls_.cb_Results, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnCalculateEdge);
  connect(controls_.cb_Optimize, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnOptimize);
  connect(controls_.cb_CalcReturn, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnOptimalSetsForReturns);
  connect(controls_.cb_CalcSet, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnComeOutSetReturn);
  connect(controls_.cb_CopyToSystem, &QPushButton::clicked, this, [this] { CopyDiceSetsToSystem(*this); });
  connect(controls_.cb_CopyClipboard, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnCopyToClipboard);
  connect(controls_.cb_Close, &QPushButton::clicked, this, &WinKTestEdgeCalc::OnClose);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicDiceSetOptimizer); });
  AddHelpKey(*this, kHelpTopicDiceSetOptimizer);
}

// This order is shared by optDiceSets, by SelectedOrientations and by the arguments of a bet
// module's Sets: come-out, 4/10, 5/9, 6/8, each left then right. Changing it here would mix up
// stored sets.
std::array<QComboBox*, 8> WinKTestEdgeCalc::DiceSetLists() const {
  return {controls_.combo_SetComeOutLeft, controls_.combo_SetComeOutRight, controls_.combo_Set410Left,
          controls_.combo_Set410Right,    controls_.combo_Set59Left,       controls_.combo_Set59Right,
          controls_.combo_Set68Left,      controls_.combo_Set68Right};
}

// Box i belongs to dice sum i + 2, which TakeReturns relies on for its message and optReturn for
// its layout.
std::array<QLineEdit*, 11> WinKTestEdgeCalc::ReturnBoxes() const {
  return {controls_.textb_Sum2, controls_.textb_Sum3,  controls_.textb_Sum4,  controls_.textb_Sum5,
          controls_.textb_Sum6, controls_.textb_Sum7,  controls_.textb_Sum8,  controls_.textb_Sum9,
          controls_.textb_Sum10, controls_.textb_Sum11, controls_.textb_Sum12};
}

std::array<DieOrientation, 8> WinKTestEdgeCalc::SelectedOrientations() const {
  std::array<DieOrientation, 8> orientations{};
  const auto lists = DiceSetLists();
  // The data holds the orientation number; the position in the list cannot be used because the
  // names are sorted.
  for (std::size_t i = 0; i < lists.size(); ++i) orientations[i] = lists[i]->currentData().toInt();
  return orientations;
}

void WinKTestEdgeCalc::SelectOrientations(const std::array<DieOrientation, 8>& orientations) {
  const auto lists = DiceSetLists();
  for (std::size_t i = 0; i < lists.size(); ++i) SelectByData(*lists[i], orientations[i]);
}

// Answers false when the setup is missing or has no Pro Test shooter, and then leaves the
// remaining controls as they were.
bool WinKTestEdgeCalc::Fill() {
  setup_ = session_.CurrentSimSetup();
  const RolvaneOptions& options = session_.Options();
  std::vector<std::pair<QString, int>> shooters;
  for (int32_t i = 0; setup_ && i < setup_->shooterCount; ++i) {
    const Shooter& shooter = setup_->shooters[i];
    // The index in the setup is kept with the name, as filtering and sorting both break the link
    // between list position and shooter.
    if (shooter.shooter_throw_type == THROW_PRO_TEST) shooters.emplace_back(QString::fromUtf8(shooter.shooter_name), i);
  }
  AddSortedItems(*controls_.combo_Shooter, shooters);
  // Also covers a null setup_, for which the loop adds nobody; the lines below may therefore use
  // setup_ without a check.
  if (shooters.empty()) return false;
  SelectByData(*controls_.combo_Shooter, options.lastShooter);
  controls_.textb_Odds->setText(QString::number(setup_->tableRules.odds_allowed));

  std::vector<std::pair<QString, int>> orientations;
  // A die can lie in 24 ways: 6 faces to the front, each with 4 turns.
  for (DieOrientation o = 0; o < 24; ++o) orientations.emplace_back(QString::fromUtf8(FrontName(o)), o);
  for (QComboBox* list : DiceSetLists()) AddSortedItems(*list, orientations);
  // Has to follow the filling of the lists, since it looks the stored orientations up among their
  // items.
  SelectOrientations(options.optDiceSets);
  controls_.combo_Optimize->setCurrentIndex(0);
  const auto returns = ReturnBoxes();
  for (std::size_t i = 0; i < returns.size(); ++i) returns[i]->setText(QString::number(options.optReturn[i]));
  controls_.textb_Results->clear();
  return true;
}

// Gives the selected shooter with the odds, or nothing after telling the user why; the callers
// then simply stop. An index outside the setup ends it without a message.
std::optional<EdgeShooter> WinKTestEdgeCalc::SelectEdgeShooter() {
  const int index = controls_.combo_Shooter->currentData().toInt();
  if (setup_ == nullptr || index < 0 || index >= setup_->shooterCount) return std::nullopt;
  Shooter& shooter = setup_->shooters[index];
  const std::optional<int32_t> odds = ReadBoundedWholeNumber(controls_.textb_Odds->text().toStdString(), 0, kMostOdds);
  if (!odds) {
    ShowMessage(this, MessageIcon::Error, kInvalidNumberTitle,
                QStringLiteral("The craps odds must be a whole number from 0 to %1.").arg(kMostOdds));
    return std::nullopt;
  }
  const ShooterCheck check = CheckEdgeShooter(shooter.proTest);
  if (check != ShooterCheck::kUsable) {
    ShowMessage(this, MessageIcon::Error, QLatin1String(kProTestErrorTitle), ShownText(ShooterCheckMessage(check)));
    return std::nullopt;
  }
  // Holds a pointer into the setup's own record, so the result must not outlive the setup; the
  // handlers use it up within one call.
  return EdgeShooter{shooter.shooter_name, &shooter.proTest, *odds};
}

std::optional<PayoffVector> WinKTestEdgeCalc::TakeReturns() {
  PayoffVector returns{};
  const auto boxes = ReturnBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto value = ReadBoundedWholeNumber(boxes[i]->text().toStdString(), -kMostReturn, kMostReturn);
    if (!value) {
      // Index 5, for example, is reported as a dice sum of 7. The focus then goes to that box so
      // it can be corrected.
      ShowMessage(this, MessageIcon::Error, kInvalidNumberTitle,
                  QStringLiteral("The return for a dice sum of %1 must be a whole number from %2 to %3.")
                      .arg(static_cast<int>(i) + 2)
                      .arg(-kMostReturn)
                      .arg(kMostReturn));
      boxes[i]->setFocus();
      return std::nullopt;
    }
    returns[i] = *value;
  }
  // Reached only when all eleven boxes are valid, so one bad entry leaves the stored returns
  // unchanged. Fill shows the stored values at the next opening.
  std::copy(returns.begin(), returns.end(), session_.Options().optReturn.begin());
  return returns;
}

void WinKTestEdgeCalc::ShowResults(const std::string& report) { ShowReportAtEnd(*controls_.textb_Results, report); }

void WinKTestEdgeCalc::OnCalculateEdge() {
  const auto shooter = SelectEdgeShooter();
  if (!shooter) return;
  ShowResults(EdgeCalculationReport(*shooter, PhaseDiceSets::FromOrientations(SelectedOrientations())));
}

// Optimizes for the pass line or the don't pass bet, then sets the lists from options.optDiceSets.
// As the optimizer is given the options' own array, what it leaves there stays even if the dialog
// is not left through Close.
void WinKTestEdgeCalc::OnOptimize() {
  const auto shooter = SelectEdgeShooter();
  if (!shooter) return;
  RolvaneOptions& options = session_.Options();
  OptimizeResults results;
  results.oddsMultiple = shooter->oddsMultiple;
  if (controls_.combo_Optimize->currentData().toInt() == kOptimizeDontPass) {
    OptimizeDontPass(*shooter, options.optDiceSets, results);
  } else {
    OptimizePassLine(*shooter, options.optDiceSets, results);
  }
  SelectOrientations(options.optDiceSets);
  ShowResults(results.report);
}

void WinKTestEdgeCalc::OnOptimalSetsForReturns() {
  // The returns are taken first, so valid ones are stored even when the shooter or the odds are
  // then refused.
  const auto returns = TakeReturns();
  if (!returns) return;
  const auto shooter = SelectEdgeShooter();
  if (!shooter) return;
  ShowResults(OptimalSetsForReturnsReport(*shooter, *returns));
}

void WinKTestEdgeCalc::OnComeOutSetReturn() {
  const auto returns = TakeReturns();
  if (!returns) return;
  const auto shooter = SelectEdgeShooter();
  if (!shooter) return;
  const auto o = SelectedOrientations();
  // Only the first pair, the come-out set, is evaluated; the other six lists have no effect here.
  ShowResults(DiceSetReturnReport(*shooter, *returns, DiceSet{o[0], o[1]}));
}

void WinKTestEdgeCalc::OnCopyToClipboard() {
  QGuiApplication::clipboard()->setText(controls_.textb_Results->toPlainText());
}

// Runs for the Close button. Leaving with Escape goes through reject and stores neither the
// shooter nor the sets picked by hand.
void WinKTestEdgeCalc::OnClose() {
  RolvaneOptions& options = session_.Options();
  options.lastShooter = controls_.combo_Shooter->currentData().toInt();
  options.optDiceSets = SelectedOrientations();
  accept();
}

void OpenWinKTestEdgeCalc(WinKTestEdgeCalc& form, QWidget* owner) {
  // Passing the flags along keeps the form a window of its own under the new owner.
  if (owner != form.parentWidget()) form.setParent(owner, form.windowFlags());
  // Without a usable shooter the form is never shown, and the message belongs to the owner
  // instead.
  if (!form.Fill()) {
    ShowMessage(owner, MessageIcon::Error, QStringLiteral("No Pro Test shooters defined"),
                QStringLiteral("There are no shooters defined yet that have Pro Test values.\n"
                               "Click on 'Shooters' from the main page, and edit or add\n"
                               "Pro Test scores for a shooter"));
    return;
  }
  form.controls_.combo_Shooter->setFocus();
  ExecModal(form);
}

}  // namespace rolvane
