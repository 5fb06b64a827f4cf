// The report file: lines in text, HTML or no output, nested by indentation,
// with simple tables (aligned columns in text, <table> in HTML) and a debug
// switch. Every report and debug line of the engine and of the betting
// modules goes through PrintLine, so they all look alike.
#pragma once

#include <tumblecore/tumblecore.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tumblecore {

enum ReportAlignment : int32_t {
  ALIGN_LEFT = 0,
  ALIGN_CENTER = 1,
  ALIGN_RIGHT = 2,
  ALIGN_UNSET = 3
};

class ReportWriter {
public:
  // Writes the report header into a freshly opened file. The run installs
  // it (SetHeaderWriter); without one a new file starts empty.
  using HeaderWriter = void (*)(void* context);

  ReportWriter();
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // OutputType: 0 text, 1 HTML, 2 none.
  int32_t Mode() const { return mode_; }
  void SetMode(int32_t mode) { mode_ = mode; }

  void SetHeaderWriter(HeaderWriter writer, void* context);

  // Creates or truncates the file and writes the header. Mode none: true
  // with nothing opened. False when a file is open already or the file
  // cannot be created. An HTML document declares its character set, UTF-8,
  // before the first thing written into an empty file.
  bool OpenReportNew(const char* path);
  // Opens for appending in every mode (creating the file when missing);
  // falls back to OpenReportNew when that fails. True only with a file open.
  bool OpenReportAppend(const char* path);
  void CloseReport();
  bool IsOpen() const { return file_ != nullptr; }
  // The errno of the first write, flush or close of the open (or last)
  // report that failed; 0 while every one succeeded.
  int WriteError() const { return writeError_; }

  // Empty table state, no file, mode text, indentation 0.
  void ResetWriter();

  // On while a file is open writes "Starting debug simulation output".
  void SetDebugOutput(bool on);
  bool DebugOn() const { return debugOn_; }

  // True when a line would reach the file: callers may skip formatting
  // otherwise.
  bool WritesLines() const { return file_ != nullptr && mode_ != OUTPUT_NONE; }

  // One line (or, inside a table, one cell), printf rules; never cut.
  void PrintLine(const char* format, ...) TUMBLECORE_PRINTF(2, 3);
  void PrintLineV(const char* format, va_list args);
  // PrintLine only while the debug switch is on (dropped before formatting).
  void DebugLine(const char* format, ...) TUMBLECORE_PRINTF(2, 3);
  // One line one level deeper.
  void PrintIndented(const char* format, ...) TUMBLECORE_PRINTF(2, 3);
  void DebugIndented(const char* format, ...) TUMBLECORE_PRINTF(2, 3);
  // A ready text as one line (or cell), without printf formatting.
  void WriteText(std::string_view text);
  // A line from outside the engine (a betting module's report or debug
  // line): plain text, which an HTML report escapes, so that it reads the
  // same as in a text report.
  void PrintPlainTextV(const char* format, va_list args);

  // One level deeper; returns the old level. Without output the level stays
  // (the hand indents every come-out, so that case is inline).
  int32_t Indent() { return mode_ == OUTPUT_NONE ? indent_ : IndentDeeper(); }
  // One level back (never below the left margin).
  void Outdent() {
    if (mode_ != OUTPUT_NONE && indent_ != 0) OutdentOneLevel();
  }
  int32_t IndentLevel() const { return indent_; }

  void BlankLines(int32_t count);
  // Text: count "=" at the left margin; HTML: <hr>.
  void Separator(int32_t count);

  // Tables: every line written between BeginTable and EndTable is a cell.
  // False when a table is open already.
  bool BeginTable();
  // Alignment that the next new column takes (ReportAlignment).
  void SetAlignment(int32_t alignment) { nextAlignment_ = alignment; }
  // Same as PrintLine; names the intent inside a table.
  void Cell(const char* format, ...) TUMBLECORE_PRINTF(2, 3);
  bool EndRow();
  bool EndTable();
  bool InTable() const { return inTable_; }

private:
  int32_t IndentDeeper();
  void OutdentOneLevel();
  void FormatLine(const char* format, va_list args);
  void EmitLine(std::string_view text);
  void AddCell(std::string_view text);
  void WriteIndentation();
  void Write(std::string_view text);
  void StartDocument();
  void WriteBytes(std::string_view text);
  void Flush();
  void NoteWriteError();
  void WriteTextTable();

  int32_t mode_ = OUTPUT_TEXT;
  std::FILE* file_ = nullptr;
  bool fileEmpty_ = false; // nothing written to the open file yet
  int writeError_ = 0;
  int32_t indent_ = 0;
  bool inTable_ = false;
  std::vector<std::vector<std::string>> rows_; // text mode table cells
  std::vector<int32_t> widths_;                // text mode column widths
  std::vector<char> lineBuffer_;
  bool headerRow_ = false;
  bool debugOn_ = false;
  std::vector<int32_t> alignments_;
  int32_t nextAlignment_ = ALIGN_UNSET;
  std::vector<uint8_t> listOpened_; // HTML: one flag per open level
  bool rowPending_ = false;
  int32_t column_ = 0;
  HeaderWriter headerWriter_ = nullptr;
  void* headerContext_ = nullptr;
};

}  // namespace tumblecore
