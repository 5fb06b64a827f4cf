#include "run/run_and_report.h"

#include "mainwindow/win_start.h"
#include "run/run_cancelled.h"
#include "run/run_window.h"
#include "run/win_sim_done.h"
#include "shell/program_paths.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

using MessageAt = const char* (*)(CrapsSim*, uint32_t);

const char kWarningsListHeading[] = "Warnings:\n=============\n";

QString HeaderAndLines(const char* header, CrapsSim* sim, MessageAt messageAt) {
  QString text = QString::fromLatin1(header);
  for (uint32_t i = 0;; ++i) {
    const char* line = messageAt(sim, i);
    if (line == nullptr) break;
    text += QString::fromUtf8(line);
    text += QLatin1Char('\n');
  }
  return text;
}

bool HoldsSomething(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return !error && size > 0;
}

// A risk-of-ruin run opens its report before its sessions and writes only
// once they are all played: cancelled or stopped before, it leaves the file
// empty. A file it created goes again, so that such runs do not pile up
// empty numbered reports; one that was there before stays as it was.
void RemoveIfCreatedEmpty(const fs::path& report, bool existedBefore) {
  std::error_code error;
  if (!existedBefore && fs::is_regular_file(report, error) && !HoldsSomething(report)) fs::remove(report, error);
}

}  // namespace

std::optional<QString> RunResultMessage(int32_t result, CrapsSim* sim, const RunResultTexts& texts) {
  result = ResultToTell(result, sim);
  switch (result) {
    case SIM_RESULT_DONE: return QString::fromLatin1(texts.done);
    case SIM_RESULT_ERRORS: return HeaderAndLines(texts.errorsHeader, sim, RVGetError);
    case SIM_RESULT_WARNINGS: return HeaderAndLines(texts.warningsHeader, sim, RVGetWarning);
    // A run can end by a press the user did not mean (a key held down when
    // the run started): it must not end without a word. Its warnings are
    // not seen anywhere else.
    case SIM_RESULT_CANCELLED: {
      QString text = QString::fromLatin1(texts.cancelled);
      // Only the list's own heading: the warnings header speaks of a run
      // that completed.
      if (sim != nullptr && RVGetWarning(sim, 0) != nullptr) {
        text += QStringLiteral("\n\n") + HeaderAndLines(kWarningsListHeading, sim, RVGetWarning);
      }
      return text;
    }
    default: return std::nullopt;
  }
}

int32_t RunAndReport(RunWindow& window, WinStart& mainWindow, bool showResult, const RunResultTexts& texts) {
  Session& session = mainWindow.CurrentSession();
  SimSetup& setup = *session.CurrentSimSetup();
  mainWindow.SetLastReportFile(MakeOutputFileName(session.Options(), setup.output_type));
  // The engine writes to this text (a risk-of-ruin run appends to it); the
  // main window keeps it until the next run.
  setup.reportPath = mainWindow.LastReportFileText();

  const fs::path report = mainWindow.LastReportFile();
  std::error_code error;
  const bool existedBefore = fs::exists(report, error);

  const int32_t result = window.Run(&mainWindow, session.Simulation(), QString::fromStdString(report.string()));
  RemoveIfCreatedEmpty(report, existedBefore);
  if (!showResult) return result;

  if (const auto message = RunResultMessage(result, session.Simulation(), texts)) {
    WinSimDone dialog(&mainWindow);
    if (OpenWinSimDone(dialog, &mainWindow, *message, HoldsSomething(report))) mainWindow.ViewReport();
  }
  return result;
}

}  // namespace rolvane
