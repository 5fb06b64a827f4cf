/*
 * Leads the user through the wizard's pages and, on Finish, replaces the current simulation by the
 * one the answers describe. WalkSetupWizard decides the page order and calls Show for each
 * position, and the pages all work on the same answer block. Once the walk is finished, Apply gets
 * a fresh simulation from the session and hands FinishWizard the callbacks that fill it and update
 * the options.
 */
#include "setup_wizard.h"

#include "shell/message_box.h"
#include "win_wizard_done.h"
#include "win_wizard_game.h"
#include "win_wizard_num_shooters.h"
#include "win_wizard_shooter_bet.h"
#include "win_wizard_shooter_pro_test.h"
#include "win_wizard_shooter_type.h"
#include "win_wizard_welcome.h"

#include <rolvane_version.h>
#include <session/session.h>

namespace rolvane {

namespace {

// Index is empty for the pages about the whole game and one shooter index for a shooter's page, so
// one template serves both kinds of constructor. The page is destroyed on return, and what the
// user entered lives on only in answers.
template <typename Page, typename... Index>
int32_t ShowPage(QWidget* owner, SetupWizardAnswers& answers, Index... shooterIndex) {
  Page page(owner, answers, shooterIndex...);
  return page.Run();
}

void ShowShooterNotConfigured(QWidget* owner, const std::string& shooter) {
  ShowMessage(owner, MessageIcon::Error, QStringLiteral("Internal error"),
              QStringLiteral("An unexpected problem has occured in the setup wizard.\n"
                             "Contact Kestrova for help: ") +
                  QLatin1String(kProductEmailAddress) +
                  QStringLiteral("\n\nThe betting system of \"%1\" could not be set up, so your "
                                 "current settings were kept.")
                      .arg(QString::fromStdString(shooter)));
}

}  // namespace

int32_t SetupWizardWindows::Show(const SetupWizardPosition& position, SetupWizardAnswers& answers) {
  switch (position.page) {
    case kWizardWelcomePage: return ShowPage<WinWizardWelcome>(owner_, answers);
    case kWizardGamePage: return ShowPage<WinWizardGame>(owner_, answers);
    case kWizardNumShootersPage: return ShowPage<WinWizardNumShooters>(owner_, answers);
    case kWizardDonePage: return ShowPage<WinWizardDone>(owner_, answers);
    default: break;
  }
  // Reached only when the page is none of those above, so the position names a shooter and one of
  // that shooter's pages.
  switch (position.shooterPage) {
    case kShooterTypePage: return ShowPage<WinWizardShooterType>(owner_, answers, position.shooterIndex);
    case kShooterBetPage: return ShowPage<WinWizardShooterBet>(owner_, answers, position.shooterIndex);
    default: return ShowPage<WinWizardShooterProTest>(owner_, answers, position.shooterIndex);
  }
}

bool SetupWizard::Run(const WizardTarget& target, QWidget* owner) {
  SetupWizardWindows pages(owner);
  if (!WalkSetupWizard(answers_, pages)) return false;
  Apply(target, owner);
  return true;
}

bool SetupWizard::Apply(const WizardTarget& target, QWidget* owner) {
  CrapsSim* fresh = target.session.NewSimulation();
  if (fresh == nullptr) return false;
  // Both callbacks share this result: the first fills it and the second reads the dice sets from
  // it, so the build must run first. Without optimised sets the options keep the ones they have.
  WizardBuildResult built;
  return FinishWizard(
      target, owner, *fresh,
      [&](SimSetup& setup, BetModule& flat) {
        built = BuildWizardSetup(answers_, setup, flat, optimize_);
        if (!built.ok) ShowShooterNotConfigured(owner, built.failedShooter);
        return built.ok;
      },
      [&](RolvaneOptions& options) {
        if (built.optimisedSets) options.optDiceSets = *built.optimisedSets;
      });
}

}  // namespace rolvane
