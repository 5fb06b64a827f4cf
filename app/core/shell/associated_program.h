// Opens a file or an address with the program the desktop associates with it.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace rolvane {

// Opens target (a file path, or an address such as https://...) with the
// desktop's program for it, without waiting. The desktop chooses by the
// target itself, so the extension only documents what the caller expects;
// no quoting is needed since nothing goes through a shell. True when a
// program was started.
bool OpenWithAssociatedProgram(const QString& extension, const QString& target, bool quote = false);

// Replaces the desktop for every later call (tests); empty restores it.
using AssociatedProgramOpener = std::function<bool(const QUrl&)>;
void SetAssociatedProgramOpener(AssociatedProgramOpener opener);

}  // namespace rolvane
