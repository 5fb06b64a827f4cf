#include "shell/recording_sheets.h"

#include "shell/associated_program.h"
#include "shell/message_box.h"

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The sheet of programFolder opened like any other file the program opens,
// which says what to install when the desktop has no program for it.
bool OpenSheet(const char* fileName, const char* mimeType, const fs::path& programFolder, QWidget* owner) {
  const fs::path sheet = programFolder / fileName;
  const QString path = QString::fromStdString(sheet.string());
  std::error_code error;
  if (!fs::is_regular_file(sheet, error)) {
    ShowMessage(owner, MessageIcon::Exclamation, QStringLiteral("Recording sheet missing"),
                QStringLiteral("The recording sheet is missing from the program folder:\n%1").arg(path));
    return false;
  }
  return OpenOrSayWhatIsMissing(owner, path, QLatin1String(mimeType));
}

}  // namespace

bool OpenRecordingSheetExcel(const fs::path& programFolder, QWidget* owner) {
  return OpenSheet(kRecordingSheetSpreadsheet, kSpreadsheetMimeType, programFolder, owner);
}

bool OpenRecordingSheetHtml(const fs::path& programFolder, QWidget* owner) {
  return OpenSheet(kRecordingSheetHtml, kHtmlMimeType, programFolder, owner);
}

}  // namespace rolvane
