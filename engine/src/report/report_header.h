// The header that opens every report file.
#pragma once

class ReportWriter;
struct CrapsSim;

// Separator, contact lines and the two lines that say what the file is.
void WriteReportHeader(ReportWriter& report);

// Makes sim.report write the header into every file that OpenReportNew
// opens (also the new file of an append that had to create one). Call
// before opening the report.
void InstallReportHeader(CrapsSim& sim);
