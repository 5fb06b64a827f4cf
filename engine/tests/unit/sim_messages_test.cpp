// Warnings, errors and the two line exports as they reach the report file.
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tumblecore {

namespace {

namespace fs = std::filesystem;

// Gives each test its own report file and a fresh simulation. The path joins the test name and the
// process id, so test processes running side by side do not share a file.
class SimMessagesTest : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() /
            (std::string("core_messages_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "_" + std::to_string(::getpid()) + ".txt");
  }
  void TearDown() override {
    // Close before removing the file. A test that read its file has closed the report already, so
    // this is then a second close. In the mode that writes nothing there is no file, and remove
    // just returns false.
    sim_.report.CloseReport();
    fs::remove(path_);
  }
  // The mode is set before the report opens, because opening an HTML report already writes its
  // meta line.
  void Open(int32_t mode) {
    sim_.report.SetMode(mode);
    ASSERT_TRUE(sim_.report.OpenReportNew(path_.c_str()));
  }
  // Ends the report so that its buffered lines are on disk before the file is read. Call it last,
  // after everything a test wants to see written.
  std::string FileText() {
    sim_.report.CloseReport();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  CrapsSim sim_;
  fs::path path_;
};

TEST_F(SimMessagesTest, MessagesAreWrittenAsReportLinesUniqueOnesOnce) {
  Open(OUTPUT_TEXT);
  sim_.report.Indent();
  RVAddWarningUnique(&sim_, "low %d%%", 5);
  // The same formatted text again adds no second line to the expected file.
  RVAddWarningUnique(&sim_, "low %d%%", 5);
  RVAddError(&sim_, "stop");
  RVPrintReportLine(&sim_, "module line %s", "a");
  RVPrintDebugLine(&sim_, "not shown");
  // Switching debug output on writes a line of its own; the debug line sent before it is dropped,
  // not held back.
  sim_.report.SetDebugOutput(true);
  RVPrintDebugLine(&sim_, "shown %d", 2);
  EXPECT_EQ(FileText(),
            "    Warning: low 5%\n"
            "    ERROR: stop\n"
            "    module line a\n"
            "    Starting debug simulation output\n"
            "    shown 2\n");
}

TEST_F(SimMessagesTest, HtmlLinesEndInBreaks) {
  Open(OUTPUT_HTML);
  AddWarning(sim_, "w");
  RVPrintReportLine(&sim_, "x");
  EXPECT_EQ(FileText(), "<meta charset=\"utf-8\">\nWarning: w<br>\nx<br>\n");
}

// A module's lines are plain text, as in a text report: an HTML report
// escapes them (quotes need nothing between tags, and stay as typed). A
// message of several lines (a script error: message, source line, caret)
// keeps its lines and blanks, so the caret stands under its column.
TEST_F(SimMessagesTest, HtmlReportEscapesModuleLinesAndKeepsTheLinesOfAMessage) {
  Open(OUTPUT_HTML);
  sim_.report.SetDebugOutput(true);
  RVPrintReportLine(&sim_, "Rule A: if bankroll<%s then stake=unit & <b>more</b> 'a' \"b\"", "lastBankroll");
  RVPrintDebugLine(&sim_, "<tr><td>%d", 1);
  // The line breaks put this message in a pre block without a br tag, and each CR LF pair is
  // written as a single newline.
  RVAddError(&sim_, "%s", "Type mismatch\r\n  If a<b Then\r\n     ^");
  EXPECT_EQ(FileText(),
            "<meta charset=\"utf-8\">\n"
            "Starting debug simulation output<br>\n"
            "Rule A: if bankroll&lt;lastBankroll then stake=unit &amp; &lt;b&gt;more&lt;/b&gt; 'a' \"b\"<br>\n"
            "&lt;tr&gt;&lt;td&gt;1<br>\n"
            "<pre>ERROR: Type mismatch\n  If a&lt;b Then\n     ^</pre>\n");
}

TEST_F(SimMessagesTest, ModeNoneListsButWritesNothing) {
  sim_.report.SetMode(OUTPUT_NONE);
  // Opening succeeds in this mode although no file is created, so callers need no special case.
  ASSERT_TRUE(sim_.report.OpenReportNew(path_.c_str()));
  AddError(sim_, "e%d", 1);
  RVPrintReportLine(&sim_, "x");
  EXPECT_STREQ(RVGetError(&sim_, 0), "ERROR: e1");
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SimMessagesTest, ClearMessagesEmptiesBothLists) {
  AddWarning(sim_, "w");
  AddError(sim_, "e");
  EXPECT_TRUE(HasWarnings(sim_));
  EXPECT_TRUE(HasErrors(sim_));
  ClearMessages(sim_);
  EXPECT_FALSE(HasWarnings(sim_));
  EXPECT_FALSE(HasErrors(sim_));
  EXPECT_EQ(RVGetWarning(&sim_, 0), nullptr);
}

TEST_F(SimMessagesTest, ScratchDoublesAndNeverShrinks) {
  EXPECT_EQ(sim_.scratch.size(), 2000u);
  // 5000 characters do not fit in 2000 or in 4000, so the buffer doubles twice, to 8000.
  AddWarning(sim_, "%s", std::string(5000, 'x').c_str());
  EXPECT_EQ(sim_.scratch.size(), 8000u);
  AddWarning(sim_, "short");
  EXPECT_EQ(sim_.scratch.size(), 8000u);
}

TEST(CrapsSimObject, BooksAreBoundAndTheFlagsStartClear) {
  CrapsSim sim;
  // The books point back into the simulation that holds them, so the addresses themselves are
  // compared.
  EXPECT_EQ(sim.playerBook.sim, &sim);
  EXPECT_EQ(sim.playerBook.setup, &sim.setup);
  EXPECT_EQ(sim.shooterBook.sim, &sim);
  EXPECT_EQ(sim.spotIndex, -1);
  EXPECT_EQ(sim.currentWalkup, nullptr);
  EXPECT_EQ(sim.insideBetCall, 0);
  EXPECT_EQ(sim.report.Mode(), OUTPUT_TEXT);
  EXPECT_FALSE(sim.report.IsOpen());
  EXPECT_EQ(sim.handDice.rollLog, nullptr);
  EXPECT_EQ(&CurrentBook(sim), &sim.playerBook);
  // This flag picks the book: 0 selects the shooter's, while its starting value selected the
  // player's.
  sim.betsToPlayer = 0;
  EXPECT_EQ(&CurrentBook(sim), &sim.shooterBook);
}

} // namespace

}  // namespace tumblecore
