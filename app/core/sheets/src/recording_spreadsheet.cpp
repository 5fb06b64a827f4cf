/*
 * Writes the recording spreadsheet as a single flat OpenDocument XML stream: styles, the rule for
 * die cells, then one table row after another. The formulas name cells by fixed row numbers and
 * column letters, so the row constants and the order in which WriteRecordingSpreadsheet emits its
 * rows must agree. A throw row has its number in A, the dice in B and C and the three Pro marks in
 * D, E and F. D is worked out from the dice, E and F build on D, and the Summary counts the marks
 * in D to F.
 */
#include "recording_sheet_texts.h"
#include "sheets/recording_sheets.h"

#include <string>

namespace rolvane {

namespace {

using recording_sheet::EscapeXml;
namespace texts = recording_sheet;

// Rows of the sheet, counted from 1 as the formulas count them.
constexpr int kSummaryFirstRow = 10;
// With four Summary fields from row 10 on, the check count lands in row 14, an empty row follows,
// the header is row 16 and the 1000 throws fill rows 17 to 1016.
constexpr int kCheckRow = kSummaryFirstRow + texts::kSummaryFieldCount;
constexpr int kHeaderRow = kCheckRow + 2;
constexpr int kFirstThrowRow = kHeaderRow + 1;
constexpr int kLastThrowRow = kFirstThrowRow + kRecordingSheetThrows - 1;

// A Summary label spans the columns left of its value, which sits in the
// Pro 1 column.
constexpr int kSummaryLabelColumns = 3;

// A reference to a cell of the same sheet in OpenDocument formula notation: row 17 and column B
// give "[.B17]".
std::string Cell(int row, char column) { return std::string("[.") + column + std::to_string(row) + "]"; }

// The range of one column over all throw rows: D gives "[.D17:.D1016]". The header stays outside
// it.
std::string MarkColumn(char column) {
  return std::string("[.") + column + std::to_string(kFirstThrowRow) + ":." + column + std::to_string(kLastThrowRow) +
         "]";
}

// Pro 1 pass of a throw row: empty until a die is typed, "check" while a
// die is missing or is not a whole number from 1 to 6, else "yes" when
// neither die is a one or a six.
std::string Pro1Formula(int row) {
  // The tests are nested so that the range and whole number checks are reached only when both
  // cells hold numbers. Dice 3 and 4 give "yes", 1 and 4 give "no", and 7 and 3, 2.5 and 3, or a 3
  // beside an empty cell give "check".
  const std::string a = Cell(row, 'B');
  const std::string b = Cell(row, 'C');
  return "of:=IF(AND(" + a + "=\"\";" + b + "=\"\");\"\";IF(AND(ISNUMBER(" + a + ");ISNUMBER(" + b + "));IF(OR(" + a +
         "<1;" + a + ">6;" + b + "<1;" + b + ">6;" + a + "<>INT(" + a + ");" + b + "<>INT(" + b +
         "));\"check\";IF(AND(" + a + ">1;" + a + "<6;" + b + ">1;" + b + "<6);\"yes\";\"no\"));\"check\"))";
}

// Pro 2 and Pro 3 judge only Pro 1 passes; other rows repeat the Pro 1
// mark ("no", "check" or empty).
std::string AmongPro1PassesFormula(int row, const std::string& condition) {
  const std::string pro1 = Cell(row, 'D');
  return "of:=IF(" + pro1 + "=\"yes\";IF(" + condition + ";\"yes\";\"no\");" + pro1 + ")";
}

// Dice 3 and 3 give "yes" and 3 and 4 give "no". The pair 1 and 1 also gives "no", because its Pro
// 1 mark is already "no" and the equality is not looked at.
std::string Pro2Formula(int row) { return AmongPro1PassesFormula(row, Cell(row, 'B') + "=" + Cell(row, 'C')); }
// Among Pro 1 passes both dice lie between 2 and 5, so a sum of 7 can only be 2 with 5 or 3 with
// 4. A 1 with a 6 has been ruled out by the Pro 1 mark.
std::string Pro3Formula(int row) { return AmongPro1PassesFormula(row, Cell(row, 'B') + "+" + Cell(row, 'C') + "=7"); }

std::string CountFormula(char column, const char* mark) {
  return "of:=COUNTIF(" + MarkColumn(column) + ";\"" + mark + "\")";
}

// The Summary's formulas, in the order of its fields.
std::string SummaryFormula(int field) {
  switch (field) {
    // A throw counts when its Pro 1 mark is "yes" or "no". Empty rows and rows marked "check" are
    // left out, so a half typed row does not raise the number of throws.
    case 0: return "of:=COUNTIF(" + MarkColumn('D') + ";\"yes\")+COUNTIF(" + MarkColumn('D') + ";\"no\")";
    case 1: return CountFormula('D', "yes");
    case 2: return CountFormula('E', "yes");
    // Field 3, the Pro 3 failures. A new Summary field would also end up here unless it gets a
    // case of its own.
    default: return CountFormula('F', "yes");
  }
}

// The static methods return the XML of one cell each, so that a caller can join them with + in
// column order; Row wraps the joined cells and is the only method that writes. The stream is held
// by reference and must outlive the writer.
class SheetWriter {
 public:
  explicit SheetWriter(std::ostream& out) : out_(out) {}

  void Row(const std::string& cells) { out_ << "<table:table-row>" << cells << "</table:table-row>\n"; }

  static std::string Text(const std::string& text, const char* style = nullptr, int span = 1) {
    std::string cell = "<table:table-cell office:value-type=\"string\"";
    if (style) cell += std::string(" table:style-name=\"") + style + "\"";
    if (span > 1) cell += " table:number-columns-spanned=\"" + std::to_string(span) + "\"";
    cell += "><text:p>" + EscapeXml(text) + "</text:p></table:table-cell>";
    // A cell that spans several columns must be followed by one covered cell for each further
    // column. A Summary label with span 3 adds two, which puts the next cell in column D.
    for (int i = 1; i < span; ++i) cell += "<table:covered-table-cell/>";
    return cell;
  }

  static std::string Number(int value, const char* style) {
    const std::string n = std::to_string(value);
    return std::string("<table:table-cell table:style-name=\"") + style + "\" office:value-type=\"float\" office:value=\"" +
           n + "\"><text:p>" + n + "</text:p></table:table-cell>";
  }

  // A formula cell with the value it has on the empty sheet, so that a
  // program which shows stored values before recalculating shows it right.
  static std::string StringFormula(const std::string& formula, const char* style) {
    // The formula goes into an attribute and contains quotes and the signs < and >, so it has to
    // be escaped. Its stored value is an empty string, which is what a mark shows while no die is
    // typed.
    return std::string("<table:table-cell table:style-name=\"") + style + "\" table:formula=\"" + EscapeXml(formula) +
           "\" office:value-type=\"string\" office:string-value=\"\"/>";
  }

  static std::string CountFormulaCell(const std::string& formula, const char* style) {
    return std::string("<table:table-cell table:style-name=\"") + style + "\" table:formula=\"" + EscapeXml(formula) +
           "\" office:value-type=\"float\" office:value=\"0\"><text:p>0</text:p></table:table-cell>";
  }

  static std::string DieInput() {
    // Both names are links: "input" to a style in WriteStyles and "die" to the rule in
    // WriteDieValidation. Renaming one side alone would break the link.
    return "<table:table-cell table:style-name=\"input\" table:content-validation-name=\"die\"/>";
  }

 private:
  std::ostream& out_;
};

// The names defined here are those that the column definitions and the cell methods refer to. The
// grey of "summary" is the mark by which the user finds the fields to copy.
void WriteStyles(std::ostream& out) {
  out << R"(<office:automatic-styles>
<style:style style:name="narrow" style:family="table-column"><style:table-column-properties style:column-width="1.6cm"/></style:style>
<style:style style:name="die" style:family="table-column"><style:table-column-properties style:column-width="1.8cm"/></style:style>
<style:style style:name="mark" style:family="table-column"><style:table-column-properties style:column-width="2.8cm"/></style:style>
<style:style style:name="title" style:family="table-cell"><style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
<style:style style:name="bold" style:family="table-cell"><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="head" style:family="table-cell"><style:table-cell-properties fo:background-color="#e0e0e0" fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="number" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #808080"/><style:paragraph-properties fo:text-align="end"/><style:text-properties fo:color="#606060"/></style:style>
<style:style style:name="input" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="center"/></style:style>
<style:style style:name="judged" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #808080"/><style:paragraph-properties fo:text-align="center"/></style:style>
<style:style style:name="summary" style:family="table-cell"><style:table-cell-properties fo:background-color="#c0c0c0" fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="plain" style:family="table-cell"><style:paragraph-properties fo:text-align="center"/></style:style>
</office:automatic-styles>
)";
}

// Die cells take whole numbers from 1 to 6 only; anything else is refused
// with a message.
void WriteDieValidation(std::ostream& out) {
  // The base address is the first die cell, B17, on the table named "Pro Test"; it changes with
  // the table's name. The quotes around that name are needed for its space and are written as
  // entities inside the attribute.
  out << "<table:content-validations><table:content-validation table:name=\"die\" "
         "table:condition=\"of:cell-content-is-whole-number() and cell-content-is-between(1,6)\" "
         "table:allow-empty-cell=\"true\" table:base-cell-address=\"&apos;Pro Test&apos;.B"
      << kFirstThrowRow
      << "\">"
         "<table:error-message table:title=\"Not a die's number\" table:message-type=\"stop\" "
         "table:display=\"true\"><text:p>A die shows a whole number from 1 to 6.</text:p></table:error-message>"
         "</table:content-validation></table:content-validations>\n";
}

}  // namespace

void WriteRecordingSpreadsheet(std::ostream& out) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
)";
  WriteStyles(out);
  out << "<office:body><office:spreadsheet>\n";
  WriteDieValidation(out);
  // One narrow column, two for the dice and three for the marks make the six columns of the
  // header.
  out << "<table:table table:name=\"Pro Test\">\n"
         "<table:table-column table:style-name=\"narrow\"/>"
         "<table:table-column table:style-name=\"die\" table:number-columns-repeated=\"2\"/>"
         "<table:table-column table:style-name=\"mark\" table:number-columns-repeated=\"3\"/>\n";

  SheetWriter sheet(out);
  using W = SheetWriter;
  // From here each Row call is one sheet row, and the formulas rely on the count. Title, names,
  // two hints, three rules, the reminder and the Summary heading fill rows 1 to 9, so the first
  // field falls on kSummaryFirstRow. A rule or a line more or less needs that constant changed as
  // well.
  sheet.Row(W::Text(texts::kTitle, "title"));
  sheet.Row(W::Text("Shooter:", "bold") + "<table:table-cell/>" + W::Text("Date:", "bold") + "<table:table-cell/>" +
            W::Text("Dice set:", "bold"));
  sheet.Row(W::Text("Type each throw's dice into the Die 1 and Die 2 columns, one throw a row."));
  sheet.Row(W::Text("The Pro columns and the Summary fill in by themselves."));
  for (const char* rule : texts::kRules) sheet.Row(W::Text(rule));
  sheet.Row(W::Text(texts::kHardwayReminder, "bold"));
  sheet.Row(W::Text(std::string(texts::kSummaryTitle) + ": copy the grey fields into the wizard", "bold",
                    texts::kColumnCount));
  for (int field = 0; field < texts::kSummaryFieldCount; ++field) {
    sheet.Row(W::Text(texts::kSummaryFields[field], nullptr, kSummaryLabelColumns) +
              W::CountFormulaCell(SummaryFormula(field), "summary"));
  }
  // This count has the plain style instead of the grey one, since it is not among the fields to
  // copy. It tells the user how many rows still need correcting.
  sheet.Row(W::Text("Rows marked check", nullptr, kSummaryLabelColumns) +
            W::CountFormulaCell(CountFormula('D', "check"), "plain"));
  // The empty row 15, which kHeaderRow allows for by adding 2 to the check row.
  sheet.Row("<table:table-cell/>");

  std::string header;
  for (const char* column : texts::kColumns) header += W::Text(column, "head");
  sheet.Row(header);
  for (int row = kFirstThrowRow; row <= kLastThrowRow; ++row) {
    // Row 17 is throw 1 and row 1016 is throw 1000. The cells are joined in the order A to F, on
    // which the column letters in the formulas depend.
    sheet.Row(W::Number(row - kFirstThrowRow + 1, "number") + W::DieInput() + W::DieInput() +
              W::StringFormula(Pro1Formula(row), "judged") + W::StringFormula(Pro2Formula(row), "judged") +
              W::StringFormula(Pro3Formula(row), "judged"));
  }
  out << "</table:table>\n</office:spreadsheet></office:body>\n</office:document>\n";
}

}  // namespace rolvane
