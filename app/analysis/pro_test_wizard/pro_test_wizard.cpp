/*
 * Connects the wizard's window-free walk to real windows and to the session. Run lets
 * WalkProTestWizard show pages through ProTestWizardWindows, which all read and write the same
 * data_, and on Finish passes the last page to Apply. Apply asks the session for a separate
 * simulation and gives FinishWizard two callbacks, one to fill that simulation and one to store
 * the optimiser's dice sets.
 */
#include "pro_test_wizard.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "pro_test_wizard_build.h"
#include "shell/message_box.h"
#include "win_wizard_pt_record_pages.h"
#include "win_wizard_pt_result_pages.h"
#include "wizard_page.h"

#include <session/session.h>
#include <settings/rolvane_options.h>

namespace rolvane {

namespace {

// The page is a local object that is gone after one showing, so whatever must survive Next or
// Previous has to be in data. The extra arguments are passed by reference for pages that need the
// program folder or the session.
template <typename Page, typename... Extra>
int32_t ShowPage(QWidget* owner, ProTestWizardData& data, Extra&... extra) {
  Page page(owner, data, extra...);
  return page.Run();
}

}  // namespace

int32_t ProTestWizardWindows::Show(int32_t page, ProTestWizardData& data) {
  switch (page) {
    case kPTWelcomePage: return ShowPage<WinWizardPTWelcome>(owner_, data);
    case kPTRecordPage: return ShowPage<WinWizardPTRecord>(owner_, data);
    case kPTRecordExcelPage: return ShowPage<WinWizardPTRecordExcel>(owner_, data, session_.ProgramFolder());
    case kPTResultExcelPage: return ShowPage<WinWizardPTResultExcel>(owner_, data);
    case kPTRecordHtmlPage: return ShowPage<WinWizardPTRecordHTML>(owner_, data, session_.ProgramFolder());
    // The HTML and manual paths have separate page numbers but share one window for entering the
    // counts.
    case kPTResultHtmlPage:
    case kPTResultManualPage: return ShowPage<WinWizardPTResultHTML>(owner_, data);
    case kPTRecordManualPage: return ShowPage<WinWizardPTRecordManual>(owner_, data);
    case kPTFailPage: return ShowPage<WinWizardPTFail>(owner_, data);
    case kPTRecordTossbookPage: return ShowPage<WinWizardPTRecordTossbook>(owner_, data, session_);
    case kPTWarnPage: return ShowPage<WinWizardPTWarn>(owner_, data);
    case kPTBetPage: return ShowPage<WinWizardPTBet>(owner_, data);
    case kPTResultsPage: return ShowPage<WinWizardPTResults>(owner_, data);
    // An unknown page number counts as Cancel, which ends the walk; no window is shown for it.
    default: return kWizardCancel;
  }
}

bool ProTestWizard::Run(const WizardTarget& target, QWidget* owner) {
  ProTestWizardWindows pages(owner, target.session);
  const int32_t finishPage = WalkProTestWizard(data_, pages);
  // A negative page means Cancel, and nothing has been asked of the session by then.
  if (finishPage < 0) return false;
  Apply(target, owner, finishPage);
  return true;
}

bool ProTestWizard::Apply(const WizardTarget& target, QWidget* owner, int32_t finishPage) {
  CrapsSim* fresh = target.session.NewSimulation();
  if (fresh == nullptr) {
    ShowMessage(owner, MessageIcon::Error, QStringLiteral("Pro Test Wizard"),
                QStringLiteral("A new simulation could not be made, so your current settings were kept."));
    return false;
  }
  // Both callbacks capture locals by reference, so they may be used during this call but must not
  // be kept after it.
  return FinishWizard(
      target, owner, *fresh,
      [&](SimSetup& setup, BetModule& flat) {
        std::string why;
        // The build reports its reason through why, and the message adds that the current settings
        // stay. Returning false tells FinishWizard that the simulation is incomplete.
        if (BuildProTestWizardSetup(data_, finishPage == kPTFailPage, setup, flat, why)) return true;
        ShowMessage(owner, MessageIcon::Error, QStringLiteral("Pro Test Wizard"),
                    QString::fromStdString(why) + QStringLiteral("\nYour current settings were kept."));
        return false;
      },
      [&](RolvaneOptions& options) {
        // The per-phase dice sets of a pass or don't pass optimisation are
        // the optimiser's own settings too; they are kept only now, on Finish.
        if (finishPage == kPTResultsPage && data_.bet != kWizardBetPlace) {
          options.optDiceSets = data_.results.orientations;
        }
      });
}

void InstallProTestWizard(MainWindowCommands& commands) {
  WinStart& window = commands.Window();
  commands.Provide(kCmdProTestWizard, [&window] {
    // Each command starts with a new wizard, so counts and choices from an earlier run do not
    // carry over.
    ProTestWizard wizard;
    return wizard.Run({window.CurrentSession(), [&window] { window.UpdateWindowTitle(); }}, &window);
  });
}

}  // namespace rolvane
