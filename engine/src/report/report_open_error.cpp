/*
 * Turns an errno value into its message text and lists it as an error of the run, with a null path
 * shown as an empty name because %s needs a real string.
 */
#include "report/report_open_error.h"

#include <string>
#include <system_error>

#include <tumblecore/tumblecore.h>

namespace tumblecore {

void AddReportOpenError(CrapsSim& sim, const char* path, int errorNumber) {
  const std::string reason = std::generic_category().message(errorNumber);
  RVAddError(&sim, "Cannot open the report file '%s': %s", path != nullptr ? path : "", reason.c_str());
}

void AddReportWriteError(CrapsSim& sim, const char* path, int errorNumber) {
  const std::string reason = std::generic_category().message(errorNumber);
  RVAddError(&sim, "Cannot write the report file '%s': %s", path != nullptr ? path : "", reason.c_str());
}

}  // namespace tumblecore
