// The help as a user reaches it: F1 in every window of the program opens
// that window's topic, every topic and link lands on a page and an anchor
// that exist, and every help page can be reached from the contents page.
#include "dialogs/win_about.h"
#include "dialogs/win_clear_settings.h"
#include "dialogs/win_first_help.h"
#include "dialogs/win_first_time.h"
#include "dialogs/win_warning.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "pro_test/win_copy_dice_sets.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_solver.h"
#include "pro_test/win_pro_test_summary.h"
#include "pro_test_wizard/win_edge_calc_summary.h"
#include "pro_test_wizard/win_wizard_pt_record_pages.h"
#include "pro_test_wizard/win_wizard_pt_result_pages.h"
#include "rollimport/palm_user.h"
#include "rollimport/win_choose_tossbook.h"
#include "rollimport/win_import_shooter.h"
#include "ror/win_ror_setup.h"
#include "ror/win_ror_sim.h"
#include "rorcalc/double_barrier_page.h"
#include "rorcalc/single_barrier_page.h"
#include "rorcalc/win_ror_calc.h"
#include "run/win_sim_done.h"
#include "run/win_simulation.h"
#include "mainwindow/main_menu.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "win_bet_systems.h"
#include "win_edit_shooter.h"
#include "win_edit_spot.h"
#include "win_edit_walkup.h"
#include "win_new_system.h"
#include "win_odds.h"
#include "win_rename_system.h"
#include "win_settings_craps.h"
#include "win_settings_sim.h"
#include "win_shooters.h"
#include "win_spots.h"
#include "win_wizard_done.h"
#include "win_wizard_game.h"
#include "win_wizard_num_shooters.h"
#include "win_wizard_shooter_bet.h"
#include "win_wizard_shooter_pro_test.h"
#include "win_wizard_shooter_type.h"
#include "win_wizard_welcome.h"

#include "dialog_script.h"
#include "shell_test_support.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

const fs::path kHelpFolder = ROLVANE_HELP_SOURCE_DIR;

QString ReadPage(const QString& file) {
  QFile page(QString::fromStdString((kHelpFolder / file.toStdString()).string()));
  if (!page.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(page.readAll());
}

// The anchors a page defines, as the help browser finds them: id or name.
std::set<QString> AnchorsOf(const QString& html) {
  static const QRegularExpression anchor(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
  std::set<QString> anchors;
  for (auto match = anchor.globalMatch(html); match.hasNext();) anchors.insert(match.next().captured(1));
  return anchors;
}

// The links of a page that stay inside the help: "page.htm#anchor",
// "page.htm" or "#anchor"; addresses on the web are left out.
QStringList HelpLinksOf(const QString& html) {
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
  QStringList links;
  for (auto match = link.globalMatch(html); match.hasNext();) {
    const QString target = match.next().captured(1);
    if (!target.contains(QLatin1Char(':'))) links << target;
  }
  return links;
}

struct Target {
  QString file;
  QString anchor;
};

Target Resolve(const QString& link, const QString& fromFile) {
  const qsizetype hash = link.indexOf(QLatin1Char('#'));
  Target target{hash < 0 ? link : link.left(hash), hash < 0 ? QString() : link.mid(hash + 1)};
  if (target.file.isEmpty()) target.file = fromFile;
  return target;
}

// Why the target cannot be shown as asked; empty when it can.
std::string Unresolved(const Target& target) {
  const QString html = ReadPage(target.file);
  if (html.isEmpty()) return "no page " + target.file.toStdString();
  if (!target.anchor.isEmpty() && AnchorsOf(html).count(target.anchor) == 0) {
    return "no anchor " + target.anchor.toStdString() + " on " + target.file.toStdString();
  }
  return {};
}

std::set<QString> ShippedPages() {
  std::set<QString> pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(kHelpFolder)) {
    if (entry.path().extension() == ".htm") pages.insert(QString::fromStdString(entry.path().filename().string()));
  }
  return pages;
}

// Pressing F1 in a window: its own F1 shortcut when it has one, else the key
// itself, which windows that handle F1 in their key handler take. Offscreen
// windows are not activated, so shortcuts would not hear a real key press.
void PressF1(QWidget& window) {
  for (QShortcut* shortcut : window.findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (shortcut->key() == QKeySequence(Qt::Key_F1)) {
      emit shortcut->activated();
      return;
    }
  }
  QTest::keyClick(&window, Qt::Key_F1);
}

// The pages a reader reaches from start by following links.
std::set<QString> ReachableFrom(const QString& start) {
  std::deque<QString> toVisit{start};
  std::set<QString> reached;
  while (!toVisit.empty()) {
    const QString page = toVisit.front();
    toVisit.pop_front();
    if (!reached.insert(page).second) continue;
    for (const QString& link : HelpLinksOf(ReadPage(page))) toVisit.push_back(Resolve(link, page).file);
  }
  return reached;
}

// Windows made for one test, deleted last made first: a window made over
// another goes before its owner.
class TestWindows {
 public:
  ~TestWindows() {
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) delete window->data();
  }
  QWidget* Keep(QWidget* window) {
    windows_.emplace_back(window);
    return window;
  }

 private:
  std::vector<QPointer<QWidget>> windows_;
};

class HelpReach : public ::testing::Test {
 protected:
  HelpReach() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  StartedMainWindow main;

  QString ShownTopic() {
    const QUrl source = TheHelpWindow(&main.window).Browser().source();
    return source.fileName() + "#" + source.fragment();
  }
};

struct WindowCase {
  const char* name;
  std::function<QWidget*()> window;  // the window to press F1 in
  int topic;
};

TEST_F(HelpReach, F1InEveryWindowOpensItsTopic) {
  WinStart& w = main.window;
  Session& session = w.CurrentSession();
  RolvaneOptions& options = session.Options();
  SetupWizardAnswers answers;
  ProTestWizardData data;
  TestWindows windows;
  const auto keep = [&windows](QWidget* window) { return windows.Keep(window); };
  const auto make = [&keep](auto factory) { return [factory, &keep] { return keep(factory()); }; };
  // The shared dialogs take the topic of the window that opened them.
  const auto editShooter = [&] { return static_cast<QWidget*>(keep(new WinEditShooter(session, {}, &w))); };
  const auto tossbookPage = [&] { return keep(new WinWizardPTRecordTossbook(&w, data, session)); };
  auto* calculator = static_cast<WinRORCalc*>(keep(new WinRORCalc(&w)));

  const WindowCase cases[] = {
      {"main window", [&] { return static_cast<QWidget*>(&w); }, 100},
      {"first help", make([&] { return new WinFirstHelp(options, &w); }), 100},
      {"first time", make([&] { return new WinFirstTime(&w); }), 100},
      {"about", make([&] { return new WinAbout(&w); }), 100},
      {"clear settings", make([&] { return new WinClearSettings(&w); }), 119},
      {"simulation run", make([&] { return new WinSimulation(&w); }), 147},
      {"simulation done", make([&] { return new WinSimDone(&w); }), 148},
      {"ROR setup", make([&] { return new WinRORSetup(&w); }), 149},
      {"ROR run", make([&] { return new WinRORSim(&w); }), 149},
      {"simulation settings", make([&] { return new WinSettingsSim(session, &w); }), 118},
      {"craps settings", make([&] { return new WinSettingsCraps(session, &w); }), 120},
      {"payout odds", make([&] { return new WinOdds(session, &w); }), 121},
      {"betting systems", make([&] { return new WinBetSystems(session, &w); }), 122},
      {"new system", make([&] { return new WinNewSystem(&w); }), 124},
      {"rename system", make([&] { return new WinRenameSystem(&w); }), 126},
      {"shooters", make([&] { return new WinShooters(session, {}, &w); }), 128},
      {"edit shooter", editShooter, 129},
      {"table spots", make([&] { return new WinSpots(session, &w); }), 135},
      {"edit spot", make([&] { return new WinEditSpot(session, &w); }), 136},
      {"edit walkup", make([&] { return new WinEditWalkup(session, &w); }), 137},
      {"setup wizard welcome", make([&] { return new WinWizardWelcome(&w, answers); }), 154},
      {"setup wizard game", make([&] { return new WinWizardGame(&w, answers); }), 155},
      {"setup wizard shooters", make([&] { return new WinWizardNumShooters(&w, answers); }), 159},
      {"setup wizard type", make([&] { return new WinWizardShooterType(&w, answers, 0); }), 160},
      {"setup wizard bet", make([&] { return new WinWizardShooterBet(&w, answers, 0); }), 161},
      {"setup wizard Pro Test", make([&] { return new WinWizardShooterProTest(&w, answers, 0); }), 162},
      {"setup wizard done", make([&] { return new WinWizardDone(&w, answers); }), 154},
      {"edge calculator", make([&] { return new WinKTestEdgeCalc(session, &w); }), 133},
      {"copy dice sets", make([&] { return new WinCopyDiceSets(options, &w); }), 138},
      {"Pro Test summary", make([&] { return new WinProTestSummary(&w); }), 132},
      {"Pro Test solver", make([&] { return new WinProTestSolver(options, &w); }), 139},
      {"risk calculators", [&] { return static_cast<QWidget*>(calculator); }, 114},
      {"single barrier page", [&] { return static_cast<QWidget*>(&calculator->SingleBarrier()); }, 115},
      {"double barrier page", [&] { return static_cast<QWidget*>(&calculator->DoubleBarrier()); }, 116},
      {"Pro Test wizard welcome", make([&] { return new WinWizardPTWelcome(&w, data); }), 163},
      {"Pro Test wizard record", make([&] { return new WinWizardPTRecord(&w, data); }), 163},
      {"Pro Test wizard sheet", make([&] { return new WinWizardPTRecordExcel(&w, data, main.folder.Root()); }), 163},
      {"Pro Test wizard page", make([&] { return new WinWizardPTRecordHTML(&w, data, main.folder.Root()); }), 163},
      {"Pro Test wizard by hand", make([&] { return new WinWizardPTRecordManual(&w, data); }), 163},
      {"Pro Test wizard sheet counts", make([&] { return new WinWizardPTResultExcel(&w, data); }), 163},
      {"Pro Test wizard counts", make([&] { return new WinWizardPTResultHTML(&w, data); }), 163},
      {"Pro Test wizard fail", make([&] { return new WinWizardPTFail(&w, data); }), 163},
      {"Pro Test wizard warning", make([&] { return new WinWizardPTWarn(&w, data); }), 163},
      {"Pro Test wizard bet", make([&] { return new WinWizardPTBet(&w, data); }), 163},
      {"Pro Test wizard results", make([&] { return new WinWizardPTResults(&w, data); }), 163},
      {"Pro Test wizard report", make([&] { return new WinEdgeCalcSummary(&w); }), 163},
      {"handheld user", make([&] { return new PalmUser(&w); }), 182},
      // Shown over different windows: the topic of the one that opens them.
      {"warning over the main window", make([&] { return new WinWarning(&w); }), 100},
      {"warning over the shooter", [&] { return keep(new WinWarning(editShooter())); }, 129},
      {"Tossbook choice over the shooter", [&] { return keep(new WinChooseTossbook(editShooter())); }, 129},
      {"Tossbook choice in the wizard", [&] { return keep(new WinChooseTossbook(tossbookPage())); }, 163},
      {"Tossbook import over the shooter", [&] { return keep(new WinImportShooter(editShooter())); }, 129},
      {"Tossbook import in the wizard", [&] { return keep(new WinImportShooter(tossbookPage())); }, 163},
      {"message over the main window", [&] { return keep(MakeMessageBox(&w, {}).release()); }, 100},
      {"message over the shooter", [&] { return keep(MakeMessageBox(editShooter(), {}).release()); }, 129},
  };
  for (const WindowCase& c : cases) {
    ShowHelpTopic(&w, 102);  // somewhere else first
    PressF1(*c.window());
    const HelpPage expected = HelpPageOf(FindHelpTopic(HelpTopicTable(), c.topic));
    EXPECT_EQ(ShownTopic(), expected.file + "#" + expected.anchor) << c.name;
    EXPECT_FALSE(TheHelpWindow(&w).Browser().toPlainText().contains("Help page not found")) << c.name;
  }

  // The Tossbook page of the Pro Test wizard has no help of its own.
  ShowHelpTopic(&w, 102);
  PressF1(*tossbookPage());
  EXPECT_EQ(ShownTopic(), "idh_resources.htm#IDH_RESOURCES");
}

// The settings file dialogs, as Open and Save as show them, with their Help
// button's topic on F1.
TEST_F(HelpReach, F1InTheSettingsFileDialogsOpensTheirTopic) {
  ScriptedMessageBoxes boxes;
  for (const MainCommand command : {kCmdOpenSettings, kCmdSaveSettingsAs}) {
    ShowHelpTopic(&main.window, 102);
    QString shown;
    WhenShown<QFileDialog>([this, &shown](QFileDialog& dialog) {
      PressF1(dialog);
      shown = ShownTopic();
      dialog.reject();
    });
    main.commands.Trigger(command);
    EXPECT_EQ(shown, "idh_save_open.htm#IDH_SAVE_OPEN") << static_cast<int>(command);
  }
}

// Every link of every page, and every topic of the table, leads to a page
// that exists and to an anchor on it.
TEST(HelpPages, EveryLinkAndTopicLandsOnAPageAndAnchor) {
  for (const QString& page : ShippedPages()) {
    for (const QString& link : HelpLinksOf(ReadPage(page))) {
      EXPECT_EQ(Unresolved(Resolve(link, page)), "") << page.toStdString() << " -> " << link.toStdString();
    }
  }
  for (const HelpTopicEntry* entry = HelpTopicTable(); entry->topic != nullptr; ++entry) {
    const HelpPage page = HelpPageOf(entry->topic);
    EXPECT_EQ(Unresolved({page.file, page.anchor}), "") << entry->topic;
  }
}

// A reader who starts at the contents page reaches every page by its links:
// no page hides behind a window that opens it, or behind none at all.
TEST(HelpPages, EveryPageIsReachableFromTheContentsPage) {
  const std::set<QString> reached = ReachableFrom(QStringLiteral("idh_main.htm"));
  for (const QString& page : ShippedPages()) {
    EXPECT_EQ(reached.count(page), 1u) << page.toStdString() << " cannot be reached from the contents page";
  }
}

}  // namespace
