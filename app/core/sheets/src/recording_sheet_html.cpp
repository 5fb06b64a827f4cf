/*
 * Writes the printable recording sheet as one self-contained HTML page, from top to bottom,
 * straight into the caller's stream. Title, rules, column heads and Summary labels come from the
 * texts that the spreadsheet uses too, so both sheets say the same. Nothing is computed in the
 * page: the Summary and the throw rows are empty cells to fill in by hand. The stream's state is
 * not checked here; that is left to the caller.
 */
#include "recording_sheet_texts.h"
#include "sheets/recording_sheets.h"

namespace rolvane {

namespace {

using recording_sheet::EscapeXml;
namespace texts = recording_sheet;

}  // namespace

void WriteRecordingSheetHtml(std::ostream& out) {
  const std::string title = EscapeXml(texts::kTitle);
  // The style sheet is made for paper: the table-header-group rule lets the column heads repeat on
  // each printed page, page-break-inside keeps a row from being split between two pages, and
  // noprint hides the printing hint on paper.
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << title
      << "</title>\n<style>\n"
         "body { font-family: sans-serif; font-size: 10pt; margin: 1.5em; }\n"
         "h1 { font-size: 15pt; margin: 0 0 .3em 0; }\n"
         "h2 { font-size: 12pt; margin: .8em 0 .3em 0; }\n"
         ".line { display: inline-block; border-bottom: 1px solid #000; width: 11em; }\n"
         "table { border-collapse: collapse; }\n"
         "table.throws { width: 100%; }\n"
         "th, td { border: 1px solid #444; padding: 2px 6px; height: 1.4em; }\n"
         "th { background: #e8e8e8; font-size: 9pt; }\n"
         "thead { display: table-header-group; }\n"
         "tr { page-break-inside: avoid; }\n"
         "td.n { text-align: right; width: 3.5em; color: #555; }\n"
         "table.summary td { width: 7em; background: #d8d8d8; }\n"
         "table.summary th { text-align: left; background: none; font-size: 10pt; }\n"
         "@media print { body { margin: 0; } .noprint { display: none; } }\n"
         "</style>\n</head>\n<body>\n<h1>"
      << title << "</h1>\n";
  out << "<p class=\"noprint\">Print this page from your browser's File menu; the first five pages or so are "
         "usually enough (the whole table has room for "
      << kRecordingSheetThrows
      << " throws). Fill in one row per throw, then copy the Summary into Rolvane's Pro Test wizard.</p>\n"
         "<p>Shooter: <span class=\"line\"></span> &nbsp; Date: <span class=\"line\"></span> &nbsp; Dice set: "
         "<span class=\"line\"></span></p>\n";
  out << "<p>Write the dice of each throw in the Die 1 and Die 2 columns and <b>yes</b> or <b>no</b> in the three "
         "Pro columns:</p>\n<ul>\n";
  for (const char* rule : texts::kRules) out << "<li>" << EscapeXml(rule) << "</li>\n";
  out << "</ul>\n<p><b>" << EscapeXml(texts::kHardwayReminder) << "</b></p>\n";

  out << "<h2>" << texts::kSummaryTitle << "</h2>\n<table class=\"summary\">\n";
  for (const char* field : texts::kSummaryFields) out << "<tr><th>" << EscapeXml(field) << "</th><td></td></tr>\n";
  out << "</table>\n\n<h2>Throws</h2>\n<table class=\"throws\">\n<thead><tr>";
  for (const char* column : texts::kColumns) out << "<th>" << EscapeXml(column) << "</th>";
  out << "</tr></thead>\n<tbody>\n";
  // The empty cells are the same in each row, so they are built once. The count starts at 1
  // because the throw's number fills the first column: 6 columns leave 5 blanks.
  std::string blanks;
  for (int column = 1; column < texts::kColumnCount; ++column) blanks += "<td></td>";
  for (int throwNumber = 1; throwNumber <= kRecordingSheetThrows; ++throwNumber) {
    out << "<tr><td class=\"n\">" << throwNumber << "</td>" << blanks << "</tr>\n";
  }
  out << "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace rolvane
