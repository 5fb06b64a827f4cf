/*
 * Checks the help from its topic table to the page on screen. The first tests need no window: they
 * walk the table and read the page files in ROLVANE_HELP_SOURCE_DIR for anchors, links and
 * wording. The HelpWindowTopics tests start a main window, ask for a topic, a file or a link, and
 * then read the address or the text from the help window's browser. The last of them goes through
 * the F1 shortcuts, buttons and menu commands that lead there.
 */
#include "dialogs/win_about.h"
#include "dialogs/win_clear_settings.h"
#include "dialogs/win_first_help.h"
#include "dialogs/win_first_time.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "ror/win_ror_setup.h"
#include "ror/win_ror_sim.h"
#include "shell/help_topic.h"

#include "shell_test_support.h"

#include <settings/rolvane_options.h>
#include <test_support/named_pipe.h>

#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// The table has no length of its own: an entry with a null topic ends it, and that entry is not
// copied.
std::vector<HelpTopicEntry> AllTopics() {
  std::vector<HelpTopicEntry> topics;
  for (const HelpTopicEntry* entry = HelpTopicTable(); entry->topic != nullptr; ++entry) topics.push_back(*entry);
  return topics;
}

TEST(HelpTopics, EightySevenTopicsFrom100To188Without104And166) {
  const std::vector<HelpTopicEntry> topics = AllTopics();
  EXPECT_EQ(topics.size(), 87u);
  std::set<int> ids;
  for (const HelpTopicEntry& entry : topics) ids.insert(entry.id);
  // As many distinct ids as entries means that no id is used twice. The range 100 to 188 has 89
  // numbers, and without 104 and 166 that leaves 87.
  EXPECT_EQ(ids.size(), 87u);
  for (int id = 100; id <= 188; ++id) EXPECT_EQ(ids.count(id), id == 104 || id == 166 ? 0u : 1u) << id;
  EXPECT_STREQ(FindHelpTopic(HelpTopicTable(), 100), "::/idh_main.htm#IDH_MAIN");
  EXPECT_STREQ(FindHelpTopic(HelpTopicTable(), 149), "::/idh_ror_sim.htm#IDH_ROR_SIM");
  EXPECT_EQ(FindHelpTopic(HelpTopicTable(), 104), nullptr);
  // The anchor need not resemble the file name, as here, so both parts of the split are checked,
  // and neither keeps the "::/" or the "#".
  const HelpPage page = HelpPageOf(FindHelpTopic(HelpTopicTable(), 130));
  EXPECT_EQ(page.file, "idh_pro_test_practice.htm");
  EXPECT_EQ(page.anchor, "IDH_PROTEST_RECORDING");
}

// Every topic's page is shipped and holds the topic's anchor.
TEST(HelpTopics, EveryTopicHasItsPageAndAnchor) {
  for (const HelpTopicEntry& entry : AllTopics()) {
    const HelpPage page = HelpPageOf(entry.topic);
    const fs::path file = fs::path(ROLVANE_HELP_SOURCE_DIR) / page.file.toStdString();
    // Ends the test at the first missing page, since the checks below need its text.
    ASSERT_TRUE(fs::exists(file)) << file;
    const QString html = QString::fromStdString(ReadWholeFile(file));
    // The anchor is looked for as a quoted id attribute with its exact case, so a mere mention of
    // the name in the text does not count.
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(page.anchor))) << entry.topic;
    EXPECT_TRUE(html.contains("<title>")) << file;
  }
}

// Local links between the pages lead to pages that exist.
TEST(HelpTopics, LinksBetweenPagesLeadToShippedPages) {
  // Captures the file name alone: href="idh_main.htm#IDH_MAIN" gives idh_main.htm. Addresses with
  // a scheme do not match, because ':' and '/' are not in the character class.
  const QRegularExpression link(QStringLiteral("href=\"([a-z_0-9]+\\.htm)"));
  for (const fs::directory_entry& entry : fs::directory_iterator(ROLVANE_HELP_SOURCE_DIR)) {
    const QString html = QString::fromStdString(ReadWholeFile(entry.path()));
    for (auto match = link.globalMatch(html); match.hasNext();) {
      const QString target = match.next().captured(1);
      EXPECT_TRUE(fs::exists(fs::path(ROLVANE_HELP_SOURCE_DIR) / target.toStdString()))
          << entry.path().filename() << " -> " << target.toStdString();
    }
  }
}

// Pages name the boxes as their dialogs do, and say what a setting does.
TEST(HelpTopics, PagesNameTheDialogsBoxesAndSayWhatTheyDo) {
  // One page with the phrases it must hold and the phrases it must not hold.
  struct Case {
    const char* page;
    std::vector<const char*> said;
    std::vector<const char*> notSaid;
  };
  const Case cases[] = {
      {"idh_settings_sim.htm",
       {"<b>Output file</b>", "<b>Overwrite file</b>", "<b>Output file type</b>"},
       {"Report file", "Report format"}},
      {"idh_betmod_flat.htm",
       {"<b>Limit number of bets for this betting instance to</b>", "open at one time",
        "a field bet with a limit of 1 is made on every throw"},
       {"the number of\nbets the system makes"}},
  };
  for (const Case& c : cases) {
    const std::string html = ReadWholeFile(fs::path(ROLVANE_HELP_SOURCE_DIR) / c.page);
    // Line breaks in the page are spaces to the reader.
    std::string text = html;
    std::replace(text.begin(), text.end(), '\n', ' ');
    for (const char* phrase : c.said) EXPECT_NE(text.find(phrase), std::string::npos) << c.page << ": " << phrase;
    // Searched in the page as it stands, not in the joined text: a phrase listed here has to carry
    // the line break it would have in the file, as "the number of\nbets" does.
    for (const char* phrase : c.notSaid) EXPECT_EQ(html.find(phrase), std::string::npos) << c.page << ": " << phrase;
  }
}

class HelpWindowTopics : public ::testing::Test {
 protected:
  HelpWindowTopics() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  // A new fixture is made for each test, so each starts with its own main window.
  StartedMainWindow main;

  // The address the browser is at, with the page as its file name and the anchor as its fragment.
  QUrl ShownSource() { return TheHelpWindow(&main.window).Browser().source(); }
};

TEST_F(HelpWindowTopics, ShowsThePageAtTheAnchorAndTheMainPageForNoTopic) {
  struct Case {
    int id;
    const char* page;
    const char* anchor;
  };
  // Zero and negative ids lead to the main page at its anchor, while a positive id that the table
  // lacks leads to the main page with no anchor.
  const Case cases[] = {
      {149, "idh_ror_sim.htm", "IDH_ROR_SIM"},
      {0, "idh_main.htm", "IDH_MAIN"},
      {-3, "idh_main.htm", "IDH_MAIN"},
      {104, "idh_main.htm", ""},  // a missing topic shows the help without one
  };
  for (const Case& c : cases) {
    ShowHelpTopic(&main.window, c.id);
    const QUrl source = ShownSource();
    EXPECT_EQ(source.fileName(), c.page) << c.id;
    EXPECT_EQ(source.fragment(), c.anchor) << c.id;
    EXPECT_TRUE(TheHelpWindow(&main.window).isVisible());
    // The address could be right while the browser shows the message for a missing page, so the
    // text is checked too.
    EXPECT_FALSE(TheHelpWindow(&main.window).Browser().toPlainText().contains("Help page not found"));
  }
}

TEST_F(HelpWindowTopics, PageLargerThanAnyHelpPageIsRefusedUnreadNamingIt) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("rolvane_help_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // 4,194,305 bytes, one more than 4 MiB. The stream is a temporary, so the file is written out
  // and closed at the end of the statement, before the page is asked for.
  std::ofstream(folder / "big.htm") << std::string(4 * 1024 * 1024 + 1, 'a');
  std::ofstream(folder / "small.htm") << "<p>small page</p>";
  HelpWindow& help = TheHelpWindow(&main.window);
  help.ShowPage(folder, "big.htm", QString());
  const QString shown = help.Browser().toPlainText();
  EXPECT_TRUE(shown.contains("Help page refused")) << shown.left(200).toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString((folder / "big.htm").string())));
  // A refusal must not stick: the same window shows the next page normally.
  help.ShowPage(folder, "small.htm", QString());
  EXPECT_EQ(help.Browser().toPlainText(), "small page");
  fs::remove_all(folder);
}

// A named pipe as a picture of a page, or as a page a link leads to, would
// hold the window's open for ever: it is refused at once.
TEST_F(HelpWindowTopics, PipeAsAPictureOrAPageIsRefusedAtOnce) {
  const fs::path folder = fs::temp_directory_path() / ("rolvane_help_pipes_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const NamedPipe picture(folder / "picture.png");
  const NamedPipe page(folder / "page.htm");
  std::ofstream(folder / "pictured.htm") << "<p>pictured page</p><img src=\"picture.png\">";
  HelpWindow& help = TheHelpWindow(&main.window);
  // Only the picture is a pipe, so the page around it must still appear with its text.
  EXPECT_TRUE(picture.ReadEndsInTime([&] { help.ShowPage(folder, "pictured.htm", QString()); }));
  EXPECT_TRUE(help.Browser().toPlainText().contains("pictured page"));
  // Goes through the browser as a link does, not through ShowPage. The address is relative and the
  // text below must name the pipe's full path, so a page from this folder has to be shown first.
  EXPECT_TRUE(page.ReadEndsInTime([&] { help.Browser().setSource(QUrl(QStringLiteral("page.htm"))); }));
  const QString shown = help.Browser().toPlainText();
  EXPECT_TRUE(shown.contains("Help page refused")) << shown.left(200).toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString(page.Path().string())));
  fs::remove_all(folder);
}

TEST_F(HelpWindowTopics, F1AndHelpButtonsReachTheirTopics) {
  struct Case {
    std::function<void()> press;
    const char* expected;
  };
  // The dialogs have the main window as parent and a unique_ptr as owner. The pointers are locals
  // and go before the fixture's main window does, so each dialog leaves its parent's child list
  // before the parent deletes what is left there.
  auto setup = std::make_unique<WinRORSetup>(&main.window);
  auto ror = std::make_unique<WinRORSim>(&main.window);
  auto clear = std::make_unique<WinClearSettings>(&main.window);
  auto first = std::make_unique<WinFirstTime>(&main.window);
  auto about = std::make_unique<WinAbout>(&main.window);
  // Declared before firstHelp and so destroyed after it.
  RolvaneOptions options;
  auto firstHelp = std::make_unique<WinFirstHelp>(options, &main.window);
  // F1 is each window's help shortcut; offscreen windows other than the
  // main window are not activated, so the shortcut is fired directly.
  const auto f1 = [](QWidget* widget) {
    return [widget] {
      QShortcut* help = nullptr;
      // Direct children only: the dialogs are children of the main window, and a search through
      // all levels would find their F1 shortcuts as well as its own.
      for (QShortcut* shortcut : widget->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) help = shortcut;
      // Leaves only this lambda, not the test. The case then fails at the address too, as the help
      // stays on the page shown before the press.
      ASSERT_NE(help, nullptr) << widget->objectName().toStdString();
      emit help->activated();
    };
  };
  const auto click = [](QPushButton* button) { return [button] { button->click(); }; };
  const Case cases[] = {
      {f1(&main.window), "idh_main.htm#IDH_MAIN"},
      {f1(setup.get()), "idh_ror_sim.htm#IDH_ROR_SIM"},
      {f1(ror.get()), "idh_ror_sim.htm#IDH_ROR_SIM"},
      {f1(clear.get()), "idh_save_open.htm#IDH_SAVE_OPEN"},
      {f1(first.get()), "idh_main.htm#IDH_MAIN"},
      {f1(about.get()), "idh_main.htm#IDH_MAIN"},
      {f1(firstHelp.get()), "idh_main.htm#IDH_MAIN"},
      {click(firstHelp->Controls().cb_Help01), "idh_what_is_rolvane.htm#IDH_WHAT_IS_ROLVANE"},
      {click(firstHelp->Controls().cb_Help02), "idh_dice_control.htm#IDH_DICE_CONTROL"},
      {click(firstHelp->Controls().cb_Help03), "idh_pro_test.htm#IDH_PRO_TEST"},
      {click(firstHelp->Controls().cb_Help04), "idh_rolvane_intro.htm#IDH_ROLVANE_INTRO"},
      {click(firstHelp->Controls().cb_Help05), "idh_example_createsim.htm#IDH_EXAMPLE_CREATESIM"},
      {click(firstHelp->Controls().cb_Help06), "idh_examples.htm#IDH_EXAMPLES"},
      {click(firstHelp->Controls().cb_Help07), "idh_example_recprotest.htm#IDH_EXAMPLE_RECPROTEST"},
      {[this] { main.commands.Trigger(kCmdHelpTopics); }, "idh_main.htm#IDH_MAIN"},
      {[this] { main.commands.Trigger(kCmdHelpProTest); }, "idh_pro_test.htm#IDH_PRO_TEST"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Without this step a press that does nothing would pass whenever the case before had the same
    // target, as the two idh_ror_sim.htm cases in a row do.
    ShowHelpTopic(&main.window, 102);  // somewhere else first
    c.press();
    const QUrl source = ShownSource();
    // The presses are functions and cannot be printed, so the position in the table names the
    // failing case.
    EXPECT_EQ(source.fileName() + "#" + source.fragment(), c.expected) << "case " << index;
    ++index;
  }
}

}  // namespace
