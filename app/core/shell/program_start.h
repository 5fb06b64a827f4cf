// Starts outside programs with an argument vector (never through a shell),
// without waiting for them. The program gets its own working folder; the
// process's current folder is never changed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace rolvane {

struct ProgramStart {
  QString program;        // a path, or a name searched on the PATH
  QStringList arguments;
  QString workingFolder;  // empty: the program inherits ours
};

// True when the program was started.
bool StartProgram(const ProgramStart& start);

// Replaces the start for every later call (tests); empty restores it.
using ProgramStarter = std::function<bool(const ProgramStart&)>;
void SetProgramStarter(ProgramStarter starter);

}  // namespace rolvane
