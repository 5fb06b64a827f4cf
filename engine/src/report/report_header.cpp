/*
 * Writes the block that opens a report and hooks it into the simulation's own writer. Installing
 * stores a callback together with the writer's address; OpenReportNew later calls it back once the
 * file is open, which leads to WriteReportHeader.
 */
#include "report/report_header.h"

#include "report/report_writer.h"
#include "sim/craps_sim.h"

#include <rolvane_version.h>

namespace tumblecore {

namespace {

// Contact values of the build, not of the user.
constexpr const char* kContactEmail = ROLVANE_EMAIL_ADDRESS;
constexpr const char* kWebAddress = ROLVANE_WEB_ADDRESS;

void WriteHeaderOfWriter(void* report) { WriteReportHeader(*static_cast<ReportWriter*>(report)); }

}  // namespace

void WriteReportHeader(ReportWriter& report) {
  report.Separator(70);
  report.BlankLines(1);
  report.Indent();
  report.Indent();
  report.PrintLine("E-mail: %s", kContactEmail);
  report.PrintLine("Web: %s", kWebAddress);
  report.Outdent();
  // One Outdent has run by now, so the description stands one level above the contact lines, and
  // the second Outdent restores the caller's level.
  report.PrintLine("This is a generated craps simulation report file.");
  report.PrintLine("It describes the results of a simulation of a specified game of craps.");
  report.Outdent();
  report.BlankLines(1);
  report.Separator(70);
  report.BlankLines(1);
}

void InstallReportHeader(CrapsSim& sim) { sim.report.SetHeaderWriter(WriteHeaderOfWriter, &sim.report); }

}  // namespace tumblecore
