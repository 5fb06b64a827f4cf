// Pictures of the calculator's two pages with answers in their boxes, at
// the default size and larger, for a look by eye (run under a display or
// xvfb-run; not a test): ror_calc_screenshots <folder>.
#include "rorcalc/double_barrier_page.h"
#include "screenshot_file.h"
#include "rorcalc/single_barrier_page.h"
#include "rorcalc/win_ror_calc.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <cstdio>

using namespace rolvane;

namespace {

// Set in main before the first Save, which puts each picture there.
QString gFolder;

void Save(QWidget& widget, const char* name) { rolvane::testing::SaveScreenshot(widget, gFolder, name); }

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Has to come after the QApplication, which takes over the user's locale on Unix; a decimal
  // comma would otherwise get into printed figures.
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  // Each message box is answered with its default button, so that a refused input cannot stop the
  // run waiting for a click.
  SetMessageBoxAnswerer([](const MessageBoxRequest& request) { return request.defaultButton; });

  WinRORCalc dialog;
  double earnings = 0.05;
  double sd = 1;
  // main runs no event loop of its own, so the timer can fire only while OpenWinRORCalc runs the
  // dialog; it has to be set before that call.
  QTimer::singleShot(300, [&dialog] {
    Ui::ID_SB& sb = dialog.SingleBarrier().Controls();
    sb.textb_Bank->setText("20");
    sb.cb_SolveROR->click();
    sb.textb_ROR->setText("5");
    sb.cb_SolveBank->click();
    sb.textb_TripRORRounds->setText("100");
    sb.textb_TripBank->setText("20");
    sb.cb_SolveTripROR->click();
    sb.textb_TripBankrollRounds->setText("100");
    sb.textb_TripROR->setText("5");
    sb.cb_SolveTripBankroll->click();
    // Lets pending layout and paint events run before the picture is taken.
    QTest::qWait(100);
    Save(dialog, "ror_calc_single_barrier");
    dialog.Controls().tabctrl_RORCalc->setCurrentIndex(1);
    Ui::ID_DB& db = dialog.DoubleBarrier().Controls();
    db.textb_Goal->setText("30");
    db.textb_Rounds->setText("200");
    db.textb_Bankroll->setText("10");
    db.combo_SolveFor->setCurrentIndex(kSolveGoal);
    db.textb_PReach->setText("30");
    db.cb_Solve->click();
    QTest::qWait(100);
    Save(dialog, "ror_calc_double_barrier");
    // Barriers far beyond what one round reaches: neither is reached.
    dialog.Controls().textb_Earnings->setText("0");
    db.textb_Goal->setText("30000");
    db.textb_Rounds->setText("1");
    db.textb_Bankroll->setText("15000");
    db.combo_SolveFor->setCurrentIndex(kSolvePReach);
    db.cb_Solve->click();
    QTest::qWait(100);
    Save(dialog, "ror_calc_double_barrier_far_barriers");
    // The larger pictures come last and without new solves, so they show the same answers at one
    // and a half times the size.
    dialog.resize(dialog.size() * 1.5);
    QTest::qWait(200);
    Save(dialog, "ror_calc_double_barrier_large");
    dialog.Controls().tabctrl_RORCalc->setCurrentIndex(0);
    QTest::qWait(100);
    Save(dialog, "ror_calc_single_barrier_large");
    // Closes the dialog, so that OpenWinRORCalc returns and the program ends.
    dialog.Controls().cb_Cancel->click();
  });
  SetDialogsDrivenByTest(true);
  OpenWinRORCalc(dialog, nullptr, earnings, sd);
  return 0;
}
