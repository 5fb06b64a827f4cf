// What an unattended run (autorun) tells on standard error when it ends:
// nobody sees the result dialog, so the result, its errors and the first
// warnings go to the script that started the run.
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>
#include <string>

namespace rolvane {

// At most this many warnings are listed; a count tells of the rest.
inline constexpr int kUnattendedWarningsShown = 10;

// The result in words, every error, the first warnings and, when reportPath
// is not empty, the report path and whether the report was written; one
// item a line.
std::string UnattendedResultText(int32_t result, CrapsSim* sim, const std::string& reportPath, bool reportWritten);

}  // namespace rolvane
