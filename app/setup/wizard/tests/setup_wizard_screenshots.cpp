// Takes pictures of the setup wizard's pages at their default size and
// larger, for a look by eye (run under a real display or xvfb-run; not a
// test): setup_wizard_screenshots <folder>.
#include "win_wizard_done.h"
#include "win_wizard_game.h"
#include "win_wizard_num_shooters.h"
#include "win_wizard_shooter_bet.h"
#include "win_wizard_shooter_pro_test.h"
#include "win_wizard_shooter_type.h"
#include "win_wizard_welcome.h"

#include "screenshot_file.h"

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdio>

using namespace rolvane;

namespace {

QString gFolder;

void SaveBothSizes(QDialog& page, const char* name) {
  page.show();
  testing::SaveScreenshotsAtTwoSizes(page, gFolder, QString::fromLatin1(name));
  page.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  SetupWizardAnswers answers;
  answers.shooters[0].throwStyle = THROW_PRO_TEST;
  {
    WinWizardWelcome page(nullptr, answers);
    SaveBothSizes(page, "wizard_welcome");
  }
  {
    WinWizardGame page(nullptr, answers);
    SaveBothSizes(page, "wizard_game");
  }
  {
    WinWizardNumShooters page(nullptr, answers);
    SaveBothSizes(page, "wizard_num_shooters");
  }
  {
    WinWizardShooterType page(nullptr, answers, 0);
    SaveBothSizes(page, "wizard_shooter_type");
  }
  {
    WinWizardShooterBet page(nullptr, answers, 0);
    SaveBothSizes(page, "wizard_shooter_bet");
  }
  {
    WinWizardShooterProTest page(nullptr, answers, 0);
    SaveBothSizes(page, "wizard_shooter_pro_test");
  }
  {
    WinWizardDone page(nullptr, answers);
    SaveBothSizes(page, "wizard_done");
  }
  return 0;
}
