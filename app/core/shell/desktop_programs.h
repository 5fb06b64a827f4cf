// What the desktop offers for a kind of file: whether a program is set to
// open it (a spreadsheet, a browser).
#pragma once

#include <QString>

#include <functional>

namespace rolvane {

// True when the desktop names a program for the MIME type, or when the
// desktop cannot be asked (the open itself then decides).
bool DesktopHasProgramFor(const QString& mimeType);

// Replaces the lookup for every later call (tests); empty restores it.
using DesktopProgramLookup = std::function<bool(const QString& mimeType)>;
void SetDesktopProgramLookup(DesktopProgramLookup lookup);

}  // namespace rolvane
