/*
 * Turns printf-style lines, indentation levels and tables into plain text or HTML in a report
 * file. The line functions format into one shared buffer and hand the result to EmitLine, which
 * writes a line or, while a table is open, adds a cell. HTML cells are written at once; text cells
 * wait until EndTable, when the column widths are known. Output passes through Write, which starts
 * an empty file's document first, and the first write failure is kept in writeError_. Opening has
 * to precede writing, since without a file Write drops its text.
 */
#include "report/report_writer.h"

#include "report/html_escape.h"

#include <cerrno>

#include <algorithm>
#include <cstring>

namespace tumblecore {

namespace {

// Must be above 0, because FormatLine grows the buffer by doubling and stores into its first
// element.
constexpr size_t kInitialLineBufferSize = 2000;
constexpr std::string_view kTextIndentStep = "    ";
// A browser guesses the character set of an HTML file that declares none,
// and a Latin-1 guess shows the UTF-8 name "André" as "AndrÃ©". The report
// has no head of its own: a browser takes a leading meta element into the
// head it makes up.
constexpr std::string_view kHtmlCharsetDeclaration = "<meta charset=\"utf-8\">\n";

// Null tells AddCell to leave the alignment attribute out.
const char* AlignmentWord(int32_t alignment) {
  switch (alignment) {
    case ALIGN_LEFT: return "left";
    case ALIGN_CENTER: return "center";
    case ALIGN_RIGHT: return "right";
    default: return nullptr;
  }
}

// A CR before an LF is dropped and the LF is copied on the next turn; a CR on its own becomes an
// LF. So a, CR, LF, b, CR, c ends up as three lines.
std::string WithLineFeedsOnly(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

} // namespace

ReportWriter::ReportWriter() : lineBuffer_(kInitialLineBufferSize) { ResetWriter(); }

ReportWriter::~ReportWriter() { CloseReport(); }

// Only stores the pair; OpenReportNew makes the call. The context must stay valid until then.
void ReportWriter::SetHeaderWriter(HeaderWriter writer, void* context) {
  headerWriter_ = writer;
  headerContext_ = context;
}

// Also puts the mode back to text, so another mode has to be set again before opening. The header
// writer and the debug switch are kept.
void ReportWriter::ResetWriter() {
  rows_.clear();
  widths_.clear();
  alignments_.clear();
  listOpened_.clear();
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  writeError_ = 0;
  mode_ = OUTPUT_TEXT;
  indent_ = 0;
  inTable_ = false;
  headerRow_ = false;
  rowPending_ = false;
  column_ = 0;
  nextAlignment_ = ALIGN_UNSET;
}

bool ReportWriter::OpenReportNew(const char* path) {
  if (mode_ == OUTPUT_NONE) return true;
  // A second open is refused while a file is open; replacing the handle would lose the first file
  // unclosed.
  if (file_ != nullptr || path == nullptr) return false;
  file_ = std::fopen(path, "w");
  if (file_ == nullptr) return false;
  fileEmpty_ = true;
  writeError_ = 0;
  indent_ = 0;
  listOpened_.clear();
  inTable_ = false;
  rows_.clear();
  // Runs last because the header is written through this same writer and needs the open file and
  // the cleared levels.
  if (headerWriter_ != nullptr) headerWriter_(headerContext_);
  return true;
}

bool ReportWriter::OpenReportAppend(const char* path) {
  if (file_ != nullptr || path == nullptr) return false;
  file_ = std::fopen(path, "a");
  writeError_ = 0;
  if (file_ != nullptr) {
    // A file that is new or empty starts its document with what is appended.
    fileEmpty_ = std::fseek(file_, 0, SEEK_END) == 0 && std::ftell(file_) == 0;
    return true;
  }
  // In mode none the fallback opens nothing and answers true; appending is
  // about the file, so no open file is a failure.
  return OpenReportNew(path) && file_ != nullptr;
}

void ReportWriter::CloseReport() {
  if (file_ == nullptr) return;
  // The last buffered lines reach the disk only here.
  if (std::fclose(file_) != 0) NoteWriteError();
  file_ = nullptr;
}

void ReportWriter::NoteWriteError() {
  // The first failure is kept, as later ones may just follow from it. EIO stands in when errno is
  // 0, so that a failure does not read as success.
  if (writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

void ReportWriter::SetDebugOutput(bool on) {
  debugOn_ = on;
  if (on) WriteText("Starting debug simulation output");
}

void ReportWriter::FormatLine(const char* format, va_list args) {
  for (;;) {
    // vsnprintf uses up the argument list it is given, so each attempt needs a fresh copy.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(lineBuffer_.data(), lineBuffer_.size(), format, copy);
    va_end(copy);
    if (length < 0) { // a broken format: write an empty line rather than garbage
      lineBuffer_[0] = '\0';
      return;
    }
    // The length leaves out the terminator, so a length equal to the buffer size was cut off. A
    // line of 5000 characters fails at 2000 and 4000 and fits at 8000.
    if (static_cast<size_t>(length) < lineBuffer_.size()) return;
    lineBuffer_.resize(lineBuffer_.size() * 2);
  }
}

void ReportWriter::PrintLineV(const char* format, va_list args) {
  if (!WritesLines()) return;
  FormatLine(format, args);
  EmitLine(lineBuffer_.data());
}

void ReportWriter::PrintLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintLineV(format, args);
  va_end(args);
}

// Identical to PrintLine: whether the text becomes a cell or a line depends on the table being
// open.
void ReportWriter::Cell(const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintLineV(format, args);
  va_end(args);
}

void ReportWriter::DebugLine(const char* format, ...) {
  if (!debugOn_) return;
  va_list args;
  va_start(args, format);
  PrintLineV(format, args);
  va_end(args);
}

void ReportWriter::PrintIndented(const char* format, ...) {
  if (!WritesLines()) return;
  va_list args;
  va_start(args, format);
  Indent();
  PrintLineV(format, args);
  Outdent();
  va_end(args);
}

void ReportWriter::DebugIndented(const char* format, ...) {
  if (!debugOn_ || !WritesLines()) return;
  va_list args;
  va_start(args, format);
  Indent();
  PrintLineV(format, args);
  Outdent();
  va_end(args);
}

void ReportWriter::WriteText(std::string_view text) {
  if (!WritesLines()) return;
  EmitLine(text);
}

void ReportWriter::PrintPlainTextV(const char* format, va_list args) {
  if (!WritesLines()) return;
  FormatLine(format, args);
  const std::string_view text = lineBuffer_.data();
  // Unlike PrintLine, which lets markup in the text through, this escapes it, for texts that are
  // to appear literally.
  if (mode_ == OUTPUT_HTML && text.find_first_of("&<>") != std::string_view::npos) {
    EmitLine(HtmlEscapeText(text));
  } else {
    EmitLine(text);
  }
}

void ReportWriter::EmitLine(std::string_view text) {
  if (inTable_) {
    AddCell(text);
    return;
  }
  WriteIndentation();
  // Texts from elsewhere (a script's error description) may hold CR LF or
  // CR line breaks: the report keeps one kind of line end.
  std::string lineFeedsOnly;
  if (text.find('\r') != std::string_view::npos) {
    lineFeedsOnly = WithLineFeedsOnly(text);
    // The view now refers to the local string, which is why that string is declared outside this
    // block.
    text = lineFeedsOnly;
  }
  if (mode_ != OUTPUT_HTML) {
    Write(text);
    Write("\n");
  } else if (text.find('\n') == std::string_view::npos) {
    Write(text);
    Write("<br>\n");
  } else {
    // Lines of one text (a script error's message, source line and caret)
    // stay lines, with their blanks: the caret stands under its column.
    Write("<pre>");
    Write(text);
    Write("</pre>\n");
  }
  Flush();
}

int32_t ReportWriter::IndentDeeper() {
  const int32_t old = indent_;
  ++indent_;
  // Kept in every mode, one entry per level, so that the list stays in step with indent_.
  listOpened_.push_back(0);
  return old;
}

void ReportWriter::OutdentOneLevel() {
  --indent_;
  if (!listOpened_.empty()) {
    if (listOpened_.back() != 0 && mode_ == OUTPUT_HTML) Write("</ul>");
    listOpened_.pop_back();
  }
}

void ReportWriter::WriteIndentation() {
  if (mode_ == OUTPUT_HTML) {
    // Lists open lazily, so a level with no line leaves no empty list.
    for (uint8_t& opened : listOpened_) {
      if (opened == 0) {
        Write("<ul>\n");
        opened = 1;
      }
    }
    return;
  }
  for (int32_t level = 0; level < indent_; ++level) Write(kTextIndentStep);
}

void ReportWriter::BlankLines(int32_t count) {
  for (int32_t line = 0; line < count; ++line) WriteText("");
}

void ReportWriter::Separator(int32_t count) {
  if (!WritesLines()) return;
  if (mode_ == OUTPUT_HTML) {
    Write("<hr>\n");
  } else {
    // A negative count is raised to 0 before the conversion, which would otherwise turn it into an
    // enormous length.
    Write(std::string(static_cast<size_t>(std::max(count, 0)), '='));
    Write("\n");
  }
  Flush();
}

bool ReportWriter::BeginTable() {
  if (mode_ == OUTPUT_NONE) return true;
  if (inTable_) return false;
  alignments_.clear();
  // Applies to the columns of the first row. Once a column has an alignment, later rows reuse it.
  nextAlignment_ = ALIGN_LEFT;
  inTable_ = true;
  if (mode_ == OUTPUT_HTML) {
    WriteIndentation();
    Write("<table>\n");
    headerRow_ = true;
    rowPending_ = true;
    column_ = 0;
  } else {
    // One empty row is present from the start because AddCell appends to the last row.
    rows_.assign(1, {});
    widths_.clear();
  }
  return true;
}

void ReportWriter::AddCell(std::string_view text) {
  const size_t index = mode_ == OUTPUT_HTML ? static_cast<size_t>(column_) : rows_.back().size();
  // Cells arrive from left to right, so the index is at most one past the known columns and a
  // single new entry is enough.
  if (index >= alignments_.size()) {
    alignments_.push_back(nextAlignment_);
    widths_.push_back(0);
  }
  if (mode_ == OUTPUT_HTML) {
    if (rowPending_) {
      Write("<tr>\n");
      rowPending_ = false;
    }
    const char* word = AlignmentWord(alignments_[index]);
    Write(word != nullptr ? "    <td align=" : "    <td");
    if (word != nullptr) Write(word);
    Write(">");
    Write(text);
    if (headerRow_) Write("<hr>");
    Write("</td>\n");
    Flush();
    ++column_;
    return;
  }
  rows_.back().emplace_back(text);
  widths_[index] = std::max(widths_[index], static_cast<int32_t>(text.size()));
}

bool ReportWriter::EndRow() {
  if (mode_ == OUTPUT_NONE) return true;
  if (!inTable_) return false;
  if (mode_ == OUTPUT_HTML) {
    // A row without cells was never opened: closing it would leave a stray </tr>.
    if (!rowPending_) Write("</tr>\n");
    headerRow_ = false;
    rowPending_ = true;
    column_ = 0;
    Flush();
  } else {
    // Opens the next row at once. After the last EndRow this leaves an empty one, which
    // WriteTextTable removes.
    rows_.emplace_back();
  }
  // A column that first appears in a later row therefore has no alignment unless one is set before
  // its cell.
  nextAlignment_ = ALIGN_UNSET;
  return true;
}

bool ReportWriter::EndTable() {
  if (mode_ == OUTPUT_NONE) return true;
  if (!inTable_) return false;
  inTable_ = false;
  if (mode_ == OUTPUT_HTML) {
    Write("</table>");
    Flush();
  } else {
    WriteTextTable();
  }
  rows_.clear();
  widths_.clear();
  return true;
}

void ReportWriter::WriteTextTable() {
  if (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
  for (size_t row = 0; row < rows_.size(); ++row) {
    WriteIndentation();
    for (size_t column = 0; column < widths_.size(); ++column) {
      const std::string_view text =
          column < rows_[row].size() ? std::string_view(rows_[row][column]) : std::string_view();
      // Cannot go below 0, since the width is the largest size seen in the column. A short row
      // gets empty text and full padding.
      const size_t padding = static_cast<size_t>(widths_[column]) - text.size();
      size_t before = 0;
      switch (alignments_[column]) {
        case ALIGN_LEFT: before = 0; break;
        case ALIGN_RIGHT: before = padding; break;
        case ALIGN_CENTER: before = padding / 2; break;
        default: before = 0; break;
      }
      // Centring puts the odd blank behind: a padding of 5 splits into 2 and 3. A column without
      // alignment gets no trailing padding.
      const size_t after = alignments_[column] == ALIGN_UNSET ? 0 : padding - before;
      Write(std::string(before, ' '));
      Write(text);
      Write(std::string(after, ' '));
      Write(" ");
    }
    Write("\n");
    // The first row serves as the heading and is underlined to the full width of each column.
    if (row == 0) {
      WriteIndentation();
      for (const int32_t width : widths_) {
        Write(std::string(static_cast<size_t>(width), '='));
        Write(" ");
      }
      Write("\n");
    }
  }
  Flush();
}

void ReportWriter::Write(std::string_view text) {
  if (file_ == nullptr || text.empty()) return;
  if (fileEmpty_) StartDocument();
  WriteBytes(text);
}

void ReportWriter::StartDocument() {
  // Cleared before anything is written, and the declaration goes straight to WriteBytes, so Write
  // does not start the document twice.
  fileEmpty_ = false;
  if (mode_ == OUTPUT_HTML) WriteBytes(kHtmlCharsetDeclaration);
}

void ReportWriter::WriteBytes(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) NoteWriteError();
}

void ReportWriter::Flush() {
  // Buffered text may fail to reach the disk only at this point, so the result counts as a write
  // error too.
  if (file_ != nullptr && std::fflush(file_) != 0) NoteWriteError();
}

}  // namespace tumblecore
