#include "shell/recording_sheets.h"

#include "shell/associated_program.h"
#include "shell/desktop_programs.h"
#include "shell/message_box.h"

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

struct SheetKind {
  const char* fileName;
  const char* extension;
  const char* mimeType;
  const char* failureTitle;
  const char* failureText;
};

const SheetKind kSpreadsheet{
    kRecordingSheetSpreadsheet, ".fods", "application/vnd.oasis.opendocument.spreadsheet-flat-xml",
    "Excel program not present",
    "Microsoft Excel or Office is required to view the recording\n"
    "spreadsheet. Choose the HTML file from the same menu instead."};

const SheetKind kWebPage{kRecordingSheetHtml, ".html", "text/html", "Browser not installed",
                         "Your system is not capable of viewing browser/html files."};

bool OpenSheet(const SheetKind& kind, const fs::path& programFolder, QWidget* owner) {
  const fs::path sheet = programFolder / kind.fileName;
  std::error_code error;
  const bool opened = fs::is_regular_file(sheet, error) &&
                      DesktopHasProgramFor(QString::fromLatin1(kind.mimeType)) &&
                      OpenWithAssociatedProgram(QString::fromLatin1(kind.extension),
                                                QString::fromStdString(sheet.string()), true);
  if (!opened) {
    ShowMessage(owner, MessageIcon::Exclamation, QString::fromLatin1(kind.failureTitle),
                QString::fromLatin1(kind.failureText));
  }
  return opened;
}

}  // namespace

bool OpenRecordingSheetExcel(const fs::path& programFolder, QWidget* owner) {
  return OpenSheet(kSpreadsheet, programFolder, owner);
}

bool OpenRecordingSheetHtml(const fs::path& programFolder, QWidget* owner) {
  return OpenSheet(kWebPage, programFolder, owner);
}

}  // namespace rolvane
