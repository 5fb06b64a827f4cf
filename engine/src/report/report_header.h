// The header that opens every report file.
#pragma once

struct CrapsSim;

namespace tumblecore {

class ReportWriter;

// Separator, contact lines and the two lines that say what the file is.
void WriteReportHeader(ReportWriter& report);

// Makes sim.report write the header into every file that OpenReportNew
// opens (also the new file of an append that had to create one). Call
// before opening the report.
void InstallReportHeader(CrapsSim& sim);

}  // namespace tumblecore
