// What every run from the main window does around its progress window:
// names the report, runs the engine and, when asked, shows the result with
// the engine's errors or warnings. Each kind of run brings its own texts.
#pragma once

#include <rolvane/bet_module.h>

#include <QString>

#include <optional>

namespace rolvane {

class RunWindow;
class WinStart;

// The result dialog's texts of one kind of run.
struct RunResultTexts {
  const char* done;
  const char* cancelled;
  const char* errorsHeader;    // followed by the engine's errors, a line each
  const char* warningsHeader;  // followed by the engine's warnings, a line each
};

// The result dialog's text for a run's result; none for an unknown result,
// which shows no dialog.
std::optional<QString> RunResultMessage(int32_t result, CrapsSim* sim, const RunResultTexts& texts);

// Blocks until the run has ended; returns its SimResult. With showResult
// the result dialog follows for results 0 to 3.
int32_t RunAndReport(RunWindow& window, WinStart& mainWindow, bool showResult, const RunResultTexts& texts);

}  // namespace rolvane
