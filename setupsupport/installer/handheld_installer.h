// The handheld installer: hands the handheld programs of the current folder
// to the install library, then tells the user how it went.
#pragma once

#include <QStringList>

namespace rolvane::installer {

// arguments: the command line after the program's name (only the first is
// looked at). libraryFile: the install library to load. Every failure is
// said on standard error in one line; the setup program relies on the
// answer being 0 whatever happened.
int RunHandheldInstaller(const QStringList& arguments, const char* libraryFile);

}  // namespace rolvane::installer
