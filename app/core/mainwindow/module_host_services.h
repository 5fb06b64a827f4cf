// The services the program hands to its betting modules for their dialogs:
// help topics, message boxes, the open-file dialog, the program and user data
// folders and the text editor, as a plain table of C functions.
#pragma once

#include <rolvane/host_services.h>

#include <QString>

namespace rolvane {

struct ProgramStart;

// The table; it lives as long as the program.
const RVHostServices& ModuleHostServices();

// How the desktop's text editor is started on `path`: the desktop's program
// for plain text when it names one, else the desktop's opener.
ProgramStart TextEditorStart(const QString& path);

}  // namespace rolvane
