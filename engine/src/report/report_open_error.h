// The error listed when the report file of a run cannot be opened.
#pragma once

struct CrapsSim;

namespace tumblecore {

// Adds an error (which also asks the run to stop) that names the file and
// says why it could not be opened; errorNumber is the errno of the failure.
void AddReportOpenError(CrapsSim& sim, const char* path, int errorNumber);
// The same for a write, flush or close of the report that failed (a full
// disk): the report is cut short and the run must not read as a success.
void AddReportWriteError(CrapsSim& sim, const char* path, int errorNumber);

}  // namespace tumblecore
