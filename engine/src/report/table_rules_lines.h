// The "Craps game setup:" block of the setup section.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

class ReportWriter;

// Writes the table rules at the writer's current level + 1.
void WriteTableRulesLines(ReportWriter& report, const TableRules& rules);

}  // namespace tumblecore
