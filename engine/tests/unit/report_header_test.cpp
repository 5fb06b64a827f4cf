/*
 * Checks the header that a new report starts with and the error recorded when a report can't be
 * opened. InstallReportHeader comes before Open, and the header is then written as part of
 * opening, ahead of the first printed line. Appending to an existing report must not repeat it.
 */
#include "report/report_header.h"
#include "report/report_open_error.h"
#include "report_test_fixture.h"
#include "sim/shared_fields.h"

#include <rolvane_version.h>

#include <cerrno>

namespace tumblecore {

namespace {

class ReportHeader : public ReportFileTest {};

TEST_F(ReportHeader, OpensEveryNewTextReport) {
  InstallReportHeader(sim_);
  Open(OUTPUT_TEXT);
  sim_.report.PrintLine("first line after the header");
  const std::string rule(70, '=');
  const std::vector<std::string> expected = {
      rule,
      "",
      "        E-mail: " ROLVANE_EMAIL_ADDRESS,
      "        Web: " ROLVANE_WEB_ADDRESS,
      "    This is a generated craps simulation report file.",
      "    It describes the results of a simulation of a specified game of craps.",
      "",
      rule,
      "",
      "first line after the header",
  };
  EXPECT_EQ(Lines(Written()), expected);
}

// Two lists are opened for the indentation; the inner one has to end after the web line and the
// outer one after the description, or the rest of the report would stay indented.
TEST_F(ReportHeader, HtmlHeaderClosesItsLists) {
  InstallReportHeader(sim_);
  Open(OUTPUT_HTML);
  EXPECT_EQ(Written(),
            "<meta charset=\"utf-8\">\n<hr>\n<br>\n<ul>\n<ul>\nE-mail: " ROLVANE_EMAIL_ADDRESS "<br>\nWeb: " ROLVANE_WEB_ADDRESS "<br>\n</ul>"
            "This is a generated craps simulation report file.<br>\n"
            "It describes the results of a simulation of a specified game of craps.<br>\n</ul><br>\n<hr>\n<br>\n");
}

TEST_F(ReportHeader, AppendingToAnExistingReportWritesNoHeader) {
  InstallReportHeader(sim_);
  Open(OUTPUT_TEXT);
  sim_.report.CloseReport();
  ASSERT_TRUE(sim_.report.OpenReportAppend(path_.c_str()));
  sim_.report.PrintLine("appended");
  const std::vector<std::string> lines = Lines(Written());
  // Nine header lines from the first opening plus the appended one; a second header would make it
  // 19.
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines.back(), "appended");
}

TEST(ReportOpenError, NamesTheFileAndTheReasonAndStopsTheRun) {
  CrapsSim sim;
  const char* path = "/nonexistent-folder/rvsim.txt";
  sim.report.SetMode(OUTPUT_TEXT);
  // Cleared first so that the ENOENT below can't be a leftover from an earlier call.
  errno = 0;
  ASSERT_FALSE(sim.report.OpenReportNew(path));
  // Saved at once, since later library calls may change errno.
  const int failure = errno;
  ASSERT_EQ(failure, ENOENT);
  AddReportOpenError(sim, path, failure);
  ASSERT_EQ(sim.errors.size(), 1u);
  EXPECT_EQ(sim.errors[0], "ERROR: Cannot open the report file '/nonexistent-folder/rvsim.txt': No such file or directory");
  // The error also raises the cancel flag, which is read through LoadShared.
  EXPECT_EQ(LoadShared(sim.setup.cancel), 1);
}

}  // namespace

}  // namespace tumblecore
