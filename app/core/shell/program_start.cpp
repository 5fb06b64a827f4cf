/*
 * Passes each start to the installed starter, or to Qt when that is empty.
 */
#include "shell/program_start.h"

#include <QProcess>

#include <utility>

namespace rolvane {

namespace {

ProgramStarter& InstalledStarter() {
  static ProgramStarter starter;
  return starter;
}

}  // namespace

bool StartProgram(const ProgramStart& start) {
  if (InstalledStarter()) return InstalledStarter()(start);
  // Detached, so the started program can outlive this one.
  return QProcess::startDetached(start.program, start.arguments, start.workingFolder);
}

void SetProgramStarter(ProgramStarter starter) { InstalledStarter() = std::move(starter); }

}  // namespace rolvane
