// Starts programs for the setup program: always an argument vector (no
// shell ever sees a path or an address), the working folder set for the
// started program alone. What cannot be started is said on standard error.
#pragma once

#include <string>
#include <vector>

namespace rolvane::haskfen {

struct ChildStart {
  std::string program;                 // a path, or a name searched on the PATH
  std::vector<std::string> arguments;  // after the program
  std::string workingFolder;           // empty: ours
  bool wait = false;
};

// True when the program was started (and, when waiting, has ended).
bool StartChild(const ChildStart& start);

// Opens target (an address or a document) with the desktop's program for
// it, without waiting, in workingFolder (empty: ours). A target starting
// with '-' reaches the opener as "./" and the target, never as an option.
bool LaunchAssociated(const std::string& target, const std::string& workingFolder);

// name made absolute against our current folder (an absolute or empty name
// as it is), so a child started in another folder still finds it.
std::string AbsoluteName(const std::string& name);

// The document's file type for RunFile: from its last dot on; empty when
// the name has none (a dot only in a folder name gives no type either).
std::string FileTypeOf(const std::string& path);

// The folder part of path (before its last '/'); empty when it has none.
std::string FolderOf(const std::string& path);

// RunProgram's start: the command line's tokens without their quotes, the
// first being the program, started in the program's folder when the
// command names one. No program for an empty command line.
bool ProgramStartOf(const std::string& commandLine, bool wait, ChildStart& start);

}  // namespace rolvane::haskfen
