/*
 * Drives ReportWriter directly in its text, HTML and no-output modes and mostly compares the whole
 * file, so spacing, line ends and tags are all part of the check. Each test has its own writer and
 * its own path. FileText closes the report before reading, so a test that writes more afterwards
 * has to open the file again. One test without the fixture checks HtmlEscape on its own.
 */
#include "report/html_escape.h"
#include "report/report_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tumblecore {

namespace {

namespace fs = std::filesystem;

// What every HTML document of the writer starts with.
constexpr const char* kCharset = "<meta charset=\"utf-8\">\n";

class ReportWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            (std::string("core_writer_") + info->name() + "_" + std::to_string(::getpid()) + ".txt");
    // A file left at this path by an earlier run would spoil the tests that check whether a file
    // gets created.
    fs::remove(path_);
  }
  void TearDown() override {
    // Closes the file before it is removed, also when a test stopped early with the report open.
    writer_.CloseReport();
    fs::remove(path_);
  }

  void Open(int32_t mode) {
    writer_.SetMode(mode);
    // A failed assertion leaves only this helper; the calling test goes on with no open file and
    // fails at its own checks.
    ASSERT_TRUE(writer_.OpenReportNew(path_.c_str()));
  }

  std::string FileText() {
    writer_.CloseReport();
    // Binary mode keeps carriage returns visible to the comparison on platforms that would
    // translate them.
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The table of the report's dice section: "Roll" left, "# Rolled" right.
  void WriteRollTable(const char* roll, const char* count) {
    // Between BeginTable and EndTable a PrintLine adds a cell instead of a line. The first row is
    // the header, underlined with equals signs in text and with a rule inside each cell in HTML.
    ASSERT_TRUE(writer_.BeginTable());
    writer_.SetAlignment(ALIGN_LEFT);
    writer_.PrintLine("Roll");
    writer_.SetAlignment(ALIGN_RIGHT);
    writer_.PrintLine("# Rolled");
    ASSERT_TRUE(writer_.EndRow());
    // No alignment is set for this row: a column keeps the one it had when its first cell was
    // made, so the count lines up on the right.
    writer_.PrintLine("%s", roll);
    writer_.PrintLine("%s", count);
    ASSERT_TRUE(writer_.EndRow());
    ASSERT_TRUE(writer_.EndTable());
  }

  fs::path path_;
  ReportWriter writer_;
};

// Follows one indentation level through lines, a single deeper line and a table. Each table cell
// is followed by a space, the last one included, so the table rows end in a blank.
TEST_F(ReportWriterTest, TextLinesIndentationSeparatorAndTable) {
  Open(OUTPUT_TEXT);
  writer_.PrintLine("SIMULATION %s", "RESULTS");
  writer_.Separator(20);
  writer_.BlankLines(1);
  // Returns 0 although the level is now one, as the four spaces before the next line show.
  EXPECT_EQ(writer_.Indent(), 0);
  writer_.PrintLine("Rolls: %d", 27);
  // Goes one level deeper for this line only; the next one is back at four spaces.
  writer_.PrintIndented("- deeper");
  // An empty text still gets its indentation, whereas BlankLines writes a bare line end.
  writer_.PrintLine("%s", "");
  WriteRollTable("2", "27");
  writer_.Outdent();
  writer_.PrintLine("done");
  EXPECT_EQ(FileText(),
            "SIMULATION RESULTS\n"
            "====================\n"
            "\n"
            "    Rolls: 27\n"
            "        - deeper\n"
            "    \n"
            "    Roll # Rolled \n"
            "    ==== ======== \n"
            "    2          27 \n"
            "done\n");
}

// Column widths are the longest cell of any row, here 6 and 10. The header is padded to them
// although the longer cells arrive after it.
TEST_F(ReportWriterTest, TextTableCellWiderThanItsHeaderPadsTheHeader) {
  Open(OUTPUT_TEXT);
  WriteRollTable("twelve", "1234567890");
  EXPECT_EQ(FileText(),
            "Roll     # Rolled \n"
            "====== ========== \n"
            "twelve 1234567890 \n");
}

TEST_F(ReportWriterTest, TextTableShortRowsCenterAndUnsetColumns) {
  Open(OUTPUT_TEXT);
  ASSERT_TRUE(writer_.BeginTable());
  writer_.PrintLine("a"); // left: the first column of a table starts left
  // Applies to the column made by the next cell. It does not outlast the row, or the fourth column
  // below would be right-aligned.
  writer_.SetAlignment(ALIGN_CENTER);
  writer_.PrintLine("mid");
  writer_.SetAlignment(ALIGN_RIGHT);
  writer_.PrintLine("r");
  ASSERT_TRUE(writer_.EndRow());
  writer_.PrintLine("long");
  ASSERT_TRUE(writer_.EndRow());
  writer_.PrintLine("x");
  writer_.PrintLine("abcdef");
  writer_.PrintLine("rr");
  writer_.PrintLine("u"); // a fourth column, created while the alignment is unset
  ASSERT_TRUE(writer_.EndTable()); // the last row had cells: it is kept
  // The first three widths are 4, 6 and 2. "mid" has 3 spare places, 1 going left and 2 right.
  // Cells missing from a short row are filled with blanks up to the column's width, except in the
  // unset column, which gets only its separating space; that is why the short rows are one
  // character shorter than the last.
  EXPECT_EQ(FileText(),
            "a     mid    r  \n"
            "==== ====== == = \n"
            "long            \n"
            "x    abcdef rr u \n");
}

TEST_F(ReportWriterTest, TextTableWithoutAnyRowWritesNothing) {
  Open(OUTPUT_TEXT);
  ASSERT_TRUE(writer_.BeginTable());
  ASSERT_TRUE(writer_.EndTable());
  EXPECT_EQ(FileText(), "");
}

// Indent only records the level; the list tag is written with the first line at that level.
// Closing list and table tags have no line end after them, so the next tag follows directly in the
// expected text.
TEST_F(ReportWriterTest, HtmlListsOpenLazilyAndTablesAreMarkedUp) {
  Open(OUTPUT_HTML);
  writer_.PrintLine("Title");
  writer_.Separator(70);
  writer_.Indent();
  writer_.Indent(); // nothing written at level 2: no list
  writer_.Outdent();
  writer_.PrintLine("a");
  writer_.Indent();
  writer_.PrintLine("b");
  writer_.Outdent();
  WriteRollTable("2", "27");
  writer_.Outdent();
  // Each blank line becomes a line break tag of its own, here after the last list has been closed.
  writer_.BlankLines(2);
  EXPECT_EQ(FileText(),
            std::string(kCharset) +
            "Title<br>\n"
            "<hr>\n"
            "<ul>\n"
            "a<br>\n"
            "<ul>\n"
            "b<br>\n"
            "</ul>"
            "<table>\n"
            "<tr>\n"
            "    <td align=left>Roll<hr></td>\n"
            "    <td align=right># Rolled<hr></td>\n"
            "</tr>\n"
            "<tr>\n"
            "    <td align=left>2</td>\n"
            "    <td align=right>27</td>\n"
            "</tr>\n"
            "</table>"
            "</ul>"
            "<br>\n"
            "<br>\n");
}

TEST_F(ReportWriterTest, HtmlIndentThenOutdentWithNoLineLeavesNoList) {
  Open(OUTPUT_HTML);
  writer_.Indent();
  writer_.Outdent();
  writer_.PrintLine("x");
  EXPECT_EQ(FileText(), std::string(kCharset) + "x<br>\n");
}

TEST_F(ReportWriterTest, HtmlColumnWithUnsetAlignmentHasNoAlignAttribute) {
  Open(OUTPUT_HTML);
  ASSERT_TRUE(writer_.BeginTable());
  // Overrides the left alignment that the first column of a table starts with.
  writer_.SetAlignment(ALIGN_UNSET);
  writer_.PrintLine("c");
  ASSERT_TRUE(writer_.EndRow());
  ASSERT_TRUE(writer_.EndRow()); // an empty row is never opened, so not closed
  ASSERT_TRUE(writer_.EndTable());
  EXPECT_EQ(FileText(), std::string(kCharset) + "<table>\n<tr>\n    <td>c<hr></td>\n</tr>\n</table>");
}

TEST_F(ReportWriterTest, LineLongerThanTheBufferIsWrittenWhole) {
  Open(OUTPUT_TEXT);
  // Lengths just below, at and above 2000, and one far beyond, would show a cut or a lost last
  // character at the edge.
  for (const size_t length : {size_t{1999}, size_t{2000}, size_t{2001}, size_t{9000}}) {
    const std::string line(length, 'x');
    writer_.PrintLine("%s", line.c_str());
  }
  EXPECT_EQ(FileText(), std::string(1999, 'x') + "\n" + std::string(2000, 'x') + "\n" +
                            std::string(2001, 'x') + "\n" + std::string(9000, 'x') + "\n");
}

// The opening message is written when the switch goes on while a file is open. Turning it on
// earlier, with no file, leaves no message behind for later.
TEST_F(ReportWriterTest, DebugLinesOnlyWhileTheSwitchIsOn) {
  writer_.SetDebugOutput(true); // no file open: nothing written, no crash
  writer_.SetDebugOutput(false);
  Open(OUTPUT_TEXT);
  writer_.DebugLine("hidden %d", 1);
  writer_.DebugIndented("hidden %d", 2);
  writer_.SetDebugOutput(true);
  writer_.DebugLine("shown %d", 3);
  writer_.DebugIndented("- shown %d", 4);
  writer_.SetDebugOutput(false);
  writer_.DebugLine("hidden %d", 5);
  EXPECT_EQ(FileText(), "Starting debug simulation output\nshown 3\n    - shown 4\n");
}

TEST_F(ReportWriterTest, ModeNoneCreatesNoFileAndEveryCallIsHarmless) {
  writer_.SetMode(OUTPUT_NONE);
  EXPECT_TRUE(writer_.OpenReportNew(path_.c_str()));
  // Opening reports success, but no file is held open.
  EXPECT_FALSE(writer_.IsOpen());
  writer_.SetDebugOutput(true);
  writer_.PrintLine("line");
  writer_.DebugLine("debug");
  writer_.Indent();
  writer_.PrintIndented("x");
  writer_.Outdent();
  writer_.Separator(70);
  writer_.BlankLines(3);
  EXPECT_TRUE(writer_.BeginTable());
  // A second BeginTable is accepted here, while text mode refuses it: without output no table is
  // tracked.
  EXPECT_TRUE(writer_.BeginTable());
  writer_.PrintLine("cell");
  EXPECT_TRUE(writer_.EndRow());
  EXPECT_TRUE(writer_.EndTable());
  writer_.CloseReport();
  EXPECT_FALSE(fs::exists(path_));
}

// Row and table ends are refused without a table, and so is a table within a table. The refused
// call leaves the first table open, so the last EndTable succeeds.
TEST_F(ReportWriterTest, TableCallsRefusedOutOfOrder) {
  Open(OUTPUT_TEXT);
  EXPECT_FALSE(writer_.EndRow());
  EXPECT_FALSE(writer_.EndTable());
  EXPECT_TRUE(writer_.BeginTable());
  EXPECT_FALSE(writer_.BeginTable());
  EXPECT_TRUE(writer_.EndTable());
}

TEST_F(ReportWriterTest, OpenNewRefusesASecondFileAndAnUncreatablePath) {
  Open(OUTPUT_TEXT);
  EXPECT_FALSE(writer_.OpenReportNew(path_.c_str()));
  // Needed so that the next refusal comes from the missing folder and not from a report that is
  // still open.
  writer_.CloseReport();
  const fs::path missing = fs::temp_directory_path() / "core_no_such_folder_4711" / "r.txt";
  EXPECT_FALSE(writer_.OpenReportNew(missing.c_str()));
  EXPECT_FALSE(writer_.IsOpen());
}

TEST_F(ReportWriterTest, OpenNewTruncatesAndWritesTheHeaderAtTheLeftMargin) {
  {
    // The inner scope closes this stream, so the old text is on disk before the writer opens the
    // file.
    std::ofstream old(path_);
    old << "old report\n";
  }
  // The callback captures nothing and reaches the writer through the context pointer registered
  // with it.
  writer_.SetHeaderWriter([](void* context) { static_cast<ReportWriter*>(context)->PrintLine("HEADER"); },
                          &writer_);
  writer_.Indent(); // left over from an earlier run
  Open(OUTPUT_TEXT);
  writer_.PrintLine("body");
  EXPECT_EQ(FileText(), "HEADER\nbody\n");
}

// Appending never writes the header, whether the file is new or not, and it opens the file even
// with output off, unlike OpenReportNew.
TEST_F(ReportWriterTest, OpenAppendKeepsTheFileInEveryModeAndCreatesAMissingOne) {
  writer_.SetHeaderWriter([](void* context) { static_cast<ReportWriter*>(context)->PrintLine("HEADER"); },
                          &writer_);
  writer_.SetMode(OUTPUT_NONE);
  EXPECT_TRUE(writer_.OpenReportAppend(path_.c_str())); // missing: created, no header
  EXPECT_TRUE(writer_.IsOpen());
  writer_.PrintLine("dropped while the sessions run");
  // The mode may change while the file is open: lines before this are dropped, lines after it are
  // written.
  writer_.SetMode(OUTPUT_TEXT);
  writer_.PrintLine("risk of ruin");
  writer_.CloseReport();
  ASSERT_TRUE(writer_.OpenReportAppend(path_.c_str()));
  writer_.PrintLine("again");
  EXPECT_EQ(FileText(), "risk of ruin\nagain\n");
}

// A browser shows "André" as "AndrÃ©" unless the document says UTF-8: the
// declaration opens every HTML document the writer starts, before its header,
// also one that a risk-of-ruin run appends to an empty file. A document
// appended to keeps its one declaration; a text report has none.
TEST_F(ReportWriterTest, HtmlDocumentDeclaresUtf8OnceBeforeAnythingElse) {
  // The two bytes of the accented letter in UTF-8, written as escapes so that the test does not
  // depend on the encoding of the source file.
  const std::string andre = "Andr\xC3\xA9";
  writer_.SetHeaderWriter([](void* context) { static_cast<ReportWriter*>(context)->PrintLine("HEADER"); },
                          &writer_);
  Open(OUTPUT_HTML);
  writer_.PrintLine("For shooter: '%s'", andre.c_str());
  EXPECT_EQ(FileText(), std::string(kCharset) + "HEADER<br>\nFor shooter: '" + andre + "'<br>\n");

  // The file already has content, so neither the declaration nor the header is written again.
  ASSERT_TRUE(writer_.OpenReportAppend(path_.c_str()));
  writer_.PrintLine("more");
  EXPECT_EQ(FileText(), std::string(kCharset) + "HEADER<br>\nFor shooter: '" + andre + "'<br>\nmore<br>\n");

  // A missing file and an existing empty one must behave alike: both count as the start of a
  // document.
  for (const bool existsEmpty : {false, true}) {
    fs::remove(path_);
    // The temporary stream creates the empty file and closes it at once.
    if (existsEmpty) std::ofstream{path_};
    writer_.SetMode(OUTPUT_NONE);
    ASSERT_TRUE(writer_.OpenReportAppend(path_.c_str()));
    writer_.PrintLine("dropped while the sessions run");
    // The file was opened with output off, so the declaration cannot be written at opening; it has
    // to come with the first HTML line.
    writer_.SetMode(OUTPUT_HTML);
    writer_.PrintLine("risk of ruin");
    EXPECT_EQ(FileText(), std::string(kCharset) + "risk of ruin<br>\n") << existsEmpty;
  }

  Open(OUTPUT_TEXT);
  writer_.PrintLine("%s", andre.c_str());
  EXPECT_EQ(FileText(), "HEADER\n" + andre + "\n");
}

// Even with output off an append needs its file, so a missing folder is an error in each of the
// three modes.
TEST_F(ReportWriterTest, OpenAppendThatOpensNoFileFailsInEveryMode) {
  const fs::path missing = fs::temp_directory_path() / "core_no_such_folder_4711" / "r.txt";
  for (const int32_t mode : {OUTPUT_TEXT, OUTPUT_HTML, OUTPUT_NONE}) {
    writer_.SetMode(mode);
    EXPECT_FALSE(writer_.OpenReportAppend(missing.c_str())) << mode;
    EXPECT_FALSE(writer_.IsOpen()) << mode;
  }
}

// Resets in the middle of an indented table, so the mode, the level and the open table all have
// something to lose.
TEST_F(ReportWriterTest, ResetWriterClosesTheFileAndReturnsToText) {
  Open(OUTPUT_HTML);
  writer_.Indent();
  writer_.BeginTable();
  writer_.ResetWriter();
  EXPECT_FALSE(writer_.IsOpen());
  EXPECT_EQ(writer_.Mode(), OUTPUT_TEXT);
  EXPECT_EQ(writer_.IndentLevel(), 0);
  EXPECT_FALSE(writer_.InTable());
}

// Every character is replaced once: the ampersands of the new entities are not escaped again, so
// "<" gives "&lt;" and not "&amp;lt;".
TEST(HtmlEscape, ReplacesMarkupCharacters) {
  EXPECT_EQ(HtmlEscape("a<b> & \"c\" 'd'"), "a&lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;");
  EXPECT_EQ(HtmlEscape("plain"), "plain");
  EXPECT_EQ(HtmlEscape(""), "");
}

} // namespace

namespace {

// A carriage return with a line feed becomes one line end, and so does a carriage return alone.
// The one at the end of the text therefore adds a line end before PrintLine's own, which gives the
// empty line. WriteText ends its text with a line end as well.
TEST_F(ReportWriterTest, TextsWithCarriageReturnsKeepOneKindOfLineEnd) {
  Open(OUTPUT_TEXT);
  writer_.PrintLine("%s", "Script error:\r\nline two\rline three\r");
  writer_.WriteText("plain");
  EXPECT_EQ(FileText(), "Script error:\nline two\nline three\n\nplain\n");
}

}  // namespace

}  // namespace tumblecore
