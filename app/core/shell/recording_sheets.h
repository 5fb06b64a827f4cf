// The Pro Test recording sheets shipped in the program folder: a spreadsheet
// and a web page that the user prints and fills in while throwing.
#pragma once

#include <filesystem>

class QWidget;

namespace rolvane {

inline constexpr const char* kRecordingSheetSpreadsheet = "recording_sheet.csv";
inline constexpr const char* kRecordingSheetHtml = "recording_sheet.html";

// Open the sheet of programFolder with the desktop's spreadsheet program or
// browser; a message box over owner says so when none is there. True when
// the sheet was opened.
bool OpenRecordingSheetExcel(const std::filesystem::path& programFolder, QWidget* owner);
bool OpenRecordingSheetHtml(const std::filesystem::path& programFolder, QWidget* owner);

}  // namespace rolvane
