// The Pro Test recording sheets the program folder ships: a spreadsheet in
// which the user types each throw's dice while the sheet marks and counts
// the Pro 1, 2 and 3 results itself, and a web page to print and fill in by
// hand. Both are written here, without any widget; the build runs
// write_recording_sheets to put them in the program folder.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace rolvane {

inline constexpr const char* kRecordingSheetSpreadsheet = "recording_sheet.fods";
inline constexpr const char* kRecordingSheetHtml = "recording_sheet.html";

// Numbered rows of both sheets, one throw each.
inline constexpr int kRecordingSheetThrows = 1000;

// The spreadsheet, a flat OpenDocument file: Die 1 and Die 2 columns the
// user fills, formula columns "yes" / "no" for Pro 1 pass, Pro 2 pass and
// Pro 3 failure, and a Summary whose grey fields count the throws and the
// three results.
void WriteRecordingSpreadsheet(std::ostream& out);

// The printable page: the rules, a Summary to fill in, and the numbered
// rows with the same columns.
void WriteRecordingSheetHtml(std::ostream& out);

// Writes both sheets into folder under their names; false with a reason
// when a file could not be written completely.
bool WriteRecordingSheets(const std::filesystem::path& folder, std::string& error);

}  // namespace rolvane
