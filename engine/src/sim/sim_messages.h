// Warnings and errors of a run, for the engine's own code. The exported
// RVAddWarning, RVAddWarningUnique and RVAddError go through these.
#pragma once

#include "sim/craps_sim.h"

#include <cstdarg>

namespace tumblecore {

// "Warning: <text>", listed and written as a report line.
void AddWarning(CrapsSim& sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
// As AddWarning, unless the same text is listed already.
void AddWarningUnique(CrapsSim& sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);
// "ERROR: <text>", listed, written, and the run is asked to stop (cancel 1).
void AddError(CrapsSim& sim, const char* format, ...) TUMBLECORE_PRINTF(2, 3);

void AddWarningV(CrapsSim& sim, bool unique, const char* format, va_list args);
void AddErrorV(CrapsSim& sim, const char* format, va_list args);

// Empties both lists (start of a run).
void ClearMessages(CrapsSim& sim);
inline bool HasErrors(const CrapsSim& sim) { return !sim.errors.empty(); }
inline bool HasWarnings(const CrapsSim& sim) { return !sim.warnings.empty(); }

}  // namespace tumblecore
