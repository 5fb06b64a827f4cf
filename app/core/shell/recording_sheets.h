// Opening the Pro Test recording sheets shipped in the program folder: a
// spreadsheet the user fills in while throwing and a web page to print.
#pragma once

#include "sheets/recording_sheets.h"

#include <filesystem>

class QWidget;

namespace rolvane {

// Open the sheet of programFolder with the desktop's spreadsheet program or
// browser; a message box over owner says so when none is there. True when
// the sheet was opened.
bool OpenRecordingSheetExcel(const std::filesystem::path& programFolder, QWidget* owner);
bool OpenRecordingSheetHtml(const std::filesystem::path& programFolder, QWidget* owner);

}  // namespace rolvane
