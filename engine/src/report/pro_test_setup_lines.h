// What the setup section says about a Pro Test shooter: the three Pro
// tests and, with a confidence level, how the scores were weakened.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

class ReportWriter;

// Writes at the writer's current level (the shooter's detail level), from a
// record as RVSetProTest left it.
void WriteProTestSetupLines(ReportWriter& report, const ProTestRecord& proTest);

}  // namespace tumblecore
