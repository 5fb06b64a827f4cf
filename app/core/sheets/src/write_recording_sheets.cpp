/*
 * Opens each sheet's file, lets the matching writer fill it and reports the first file that fails;
 * the second sheet is then not attempted.
 */
#include "sheets/recording_sheets.h"

#include <fstream>

namespace rolvane {

namespace {

bool WriteSheet(const std::filesystem::path& file, void (*write)(std::ostream&), std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) write(out);
  // Closing flushes what is still buffered, so the check comes after it and also catches a disk
  // that fills up at the very end.
  out.close();
  if (!out) {
    error = "could not write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteRecordingSheets(const std::filesystem::path& folder, std::string& error) {
  return WriteSheet(folder / kRecordingSheetSpreadsheet, WriteRecordingSpreadsheet, error) &&
         WriteSheet(folder / kRecordingSheetHtml, WriteRecordingSheetHtml, error);
}

}  // namespace rolvane
