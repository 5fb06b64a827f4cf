// The shipped recording sheets: the spreadsheet is filled with throws as a
// user would type them and recomputed through its own formulas; its marks
// and Summary must agree with counts made here from the Pro rules. The
// printed page must have its numbered rows and the columns the wizard
// names.
#include "sheet_formulas.h"
#include "sheets/recording_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

using namespace rolvane;
using sheet_test::Sheet;
using sheet_test::Value;

namespace {

// Written out here instead of taken from the writers' texts, so a renamed or moved column makes
// the tests fail. A name's position is also its column index in the sheet, from 0 to 5.
const std::vector<std::string> kColumns = {"Throw", "Die 1", "Die 2", "Pro 1 pass", "Pro 2 pass", "Pro 3 failure"};
const std::vector<std::string> kSummaryFields = {"Number of throws", "Pro 1 passes", "Pro 2 passes",
                                                 "Pro 3 failures"};

Sheet GeneratedSpreadsheet() {
  std::ostringstream out;
  WriteRecordingSpreadsheet(out);
  return Sheet::Parse(out.str());
}

// A row as typed: each die's text, "" for nothing. A text that is a number
// is typed as that number.
struct TypedThrow {
  std::string die1, die2;
};

// A text becomes a number only if std::stod uses all of it: "2.5" gives 2.5, while "x" makes it
// throw and stays text. Nothing typed gives the empty value.
Value Typed(const std::string& text) {
  if (text.empty()) return std::monostate{};
  std::size_t used = 0;
  try {
    const double number = std::stod(text, &used);
    if (used == text.size()) return number;
  } catch (const std::invalid_argument&) {
  }
  return text;
}

// What the row's three Pro columns must show.
struct Marks {
  std::string pro1, pro2, pro3;
};

// One character from 1 to 6, so "", "0", "7", "2.5" and "x" are all refused.
bool IsDie(const std::string& text) { return text.size() == 1 && text[0] >= '1' && text[0] <= '6'; }

// Works out the marks from the rules without the sheet's formulas. The empty row is handled first,
// because IsDie would also refuse it and turn it into "check". Dice 3 and 4 give yes, no, yes; 1
// and 6 give three times no, although they add up to 7.
Marks Expected(const TypedThrow& t) {
  if (t.die1.empty() && t.die2.empty()) return {"", "", ""};
  if (!IsDie(t.die1) || !IsDie(t.die2)) return {"check", "check", "check"};
  const int a = t.die1[0] - '0';
  const int b = t.die2[0] - '0';
  const bool offEdge = a != 1 && a != 6 && b != 1 && b != 6;
  if (!offEdge) return {"no", "no", "no"};
  return {"yes", a == b ? "yes" : "no", a + b == 7 ? "yes" : "no"};
}

// A number comes out with six decimals, 5 as "5.000000", so expected numbers are passed through
// std::to_string as a double too. An empty cell reads "(empty)" and stays distinct from a formula
// that yields "".
std::string Text(const Value& v) {
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  if (const double* d = std::get_if<double>(&v)) return std::to_string(*d);
  return "(empty)";
}

}  // namespace

TEST(RecordingSpreadsheet, HasNumberedRowsForEveryThrowUnderTheWizardsColumns) {
  const Sheet sheet = GeneratedSpreadsheet();
  // The header is looked up by its text, so the test does not depend on how many rows stand above
  // it.
  const auto header = sheet.Find("Die 1");
  ASSERT_TRUE(header);
  const int headerRow = header->first;
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
    const sheet_test::Cell* cell = sheet.At(headerRow, column);
    ASSERT_TRUE(cell) << column;
    EXPECT_EQ(Text(cell->value), kColumns[column]);
  }
  for (int n = 1; n <= kRecordingSheetThrows; ++n) {
    const sheet_test::Cell* number = sheet.At(headerRow + n, 0);
    ASSERT_TRUE(number) << n;
    ASSERT_EQ(Text(number->value), std::to_string(static_cast<double>(n)));
  }
  // The row after the last throw must not exist, so the sheet has no more numbered rows than
  // promised.
  EXPECT_EQ(sheet.At(headerRow + kRecordingSheetThrows + 1, 0), nullptr);
}

TEST(RecordingSpreadsheet, FilledSheetMarksEachThrowAndCountsThemInTheGreySummary) {
  Sheet sheet = GeneratedSpreadsheet();
  const auto header = sheet.Find("Die 1");
  ASSERT_TRUE(header);
  const int firstRow = header->first + 1;

  // Every pair of faces in both orders, then random throws; among them rows
  // the user left half done or filled with what no die shows.
  std::vector<TypedThrow> typed;
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) typed.push_back({std::to_string(a), std::to_string(b)});
  }
  // Each of these six rows must show "check": a missing second or first die, a 7, a fraction, a
  // letter and a zero.
  const std::vector<TypedThrow> toCheck = {{"3", ""}, {"", "4"}, {"7", "3"}, {"2.5", "3"}, {"x", "3"}, {"0", "5"}};
  typed.insert(typed.end(), toCheck.begin(), toCheck.end());
  // The seed is fixed so that a failure can be repeated. The 36 pairs and 6 rows to check are
  // filled up to 900, which leaves 100 of the sheet's rows empty to show that these are not
  // counted.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> face(1, 6);
  while (typed.size() < 900) typed.push_back({std::to_string(face(random)), std::to_string(face(random))});
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const int row = firstRow + static_cast<int>(i);
    // An empty text types nothing, so the cell stays as the writer left it, as when a user skips
    // it.
    if (!typed[i].die1.empty()) sheet.Type(row, 1, Typed(typed[i].die1));
    if (!typed[i].die2.empty()) sheet.Type(row, 2, Typed(typed[i].die2));
  }

  int throws = 0, pro1 = 0, pro2 = 0, pro3 = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const Marks want = Expected(typed[i]);
    const int row = firstRow + static_cast<int>(i);
    ASSERT_EQ(Text(sheet.Evaluate(row, 3)), want.pro1) << "row " << i + 1;
    ASSERT_EQ(Text(sheet.Evaluate(row, 4)), want.pro2) << "row " << i + 1;
    ASSERT_EQ(Text(sheet.Evaluate(row, 5)), want.pro3) << "row " << i + 1;
    // The totals add up the expected marks, not the sheet's, so the Summary is compared with an
    // independent count. Each comparison adds 1 or 0.
    throws += want.pro1 == "yes" || want.pro1 == "no";
    pro1 += want.pro1 == "yes";
    pro2 += want.pro2 == "yes";
    pro3 += want.pro3 == "yes";
  }
  // Rows to check are not throws.
  ASSERT_EQ(throws, static_cast<int>(typed.size() - toCheck.size()));
  // In the order of kSummaryFields, so that one index serves both lists. With 900 rows typed and 6
  // of them to check, the first count is 894.
  const int counts[] = {throws, pro1, pro2, pro3};
  for (std::size_t field = 0; field < kSummaryFields.size(); ++field) {
    const auto label = sheet.Find(kSummaryFields[field]);
    ASSERT_TRUE(label) << kSummaryFields[field];
    // The field is the first formula cell right of its label.
    int column = label->second + 1;
    while (column < 10 && (!sheet.At(label->first, column) || sheet.At(label->first, column)->formula.empty())) ++column;
    const sheet_test::Cell* value = sheet.At(label->first, column);
    ASSERT_TRUE(value) << kSummaryFields[field];
    EXPECT_EQ(Text(sheet.Evaluate(label->first, column)), std::to_string(double(counts[field])))
        << kSummaryFields[field];
    // The sheet tells the user to copy the grey fields, so each of these values must really have
    // the grey background.
    EXPECT_EQ(sheet.Background(value->style), "#c0c0c0") << kSummaryFields[field];
  }
}

TEST(RecordingSpreadsheet, StoredValuesAreThoseOfTheEmptySheet) {
  // A program that shows stored values before it recalculates shows the
  // same as one that recalculates.
  const Sheet sheet = GeneratedSpreadsheet();
  const auto header = sheet.Find("Die 1");
  ASSERT_TRUE(header);
  int formulas = 0;
  // Sheet rows count from 0 here; the last one visited is the row of the last throw.
  for (int row = 0; row <= header->first + kRecordingSheetThrows; ++row) {
    for (int column = 0; column < 8; ++column) {
      const sheet_test::Cell* cell = sheet.At(row, column);
      if (!cell || cell->formula.empty()) continue;
      ++formulas;
      ASSERT_EQ(Text(sheet.Evaluate(row, column)), Text(cell->value)) << row << "," << column << " " << cell->formula;
    }
  }
  // Three marks for each throw and four Summary fields make at least 3004 formulas. Without this
  // bound the test would pass even if the loop found no formula at all.
  EXPECT_GE(formulas, 3 * kRecordingSheetThrows + 4);
}

TEST(RecordingSheetHtml, HasTheRulesASummaryAndAThousandNumberedRows) {
  std::ostringstream out;
  WriteRecordingSheetHtml(out);
  const std::string page = out.str();

  std::string header;
  for (const std::string& column : kColumns) header += "<th>" + column + "</th>";
  const std::size_t headerAt = page.find("<thead><tr>" + header + "</tr></thead>");
  ASSERT_NE(headerAt, std::string::npos);

  // The Summary to fill in comes before the throws.
  std::size_t last = 0;
  // Each label must stand behind the one before it, which checks the order of the fields as well
  // as their presence.
  for (const std::string& field : kSummaryFields) {
    const std::size_t at = page.find("<th>" + field + "</th><td></td>");
    ASSERT_NE(at, std::string::npos) << field;
    EXPECT_LT(at, headerAt) << field;
    EXPECT_GT(at, last) << field;
    last = at;
  }
  for (const char* rule : {"22, 33, 44 or 55", "25, 52, 34 or 43", "neither die shows a one or a six"}) {
    EXPECT_NE(page.find(rule), std::string::npos) << rule;
  }

  std::string blanks;
  for (std::size_t i = 1; i < kColumns.size(); ++i) blanks += "<td></td>";
  // Matches a whole row with exactly five empty cells after its number, so a row with a cell too
  // few or too many is not counted and the numbering check fails.
  const std::regex row("<tr><td class=\"n\">([0-9]+)</td>" + blanks + "</tr>");
  int expected = 1;
  for (auto it = std::sregex_iterator(page.begin() + static_cast<long>(headerAt), page.end(), row);
       it != std::sregex_iterator(); ++it) {
    ASSERT_EQ(std::stoi((*it)[1]), expected);
    ++expected;
  }
  // The counter stands one past the last number found, hence the minus 1.
  EXPECT_EQ(expected - 1, kRecordingSheetThrows);
}

TEST(RecordingSheets, BothAreWrittenIntoTheFolderAndAFailedWriteIsSaid) {
  // The process number in the folder's name keeps test runs that go on at the same time out of
  // each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("recording_sheets_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string error;
  ASSERT_TRUE(WriteRecordingSheets(folder, error)) << error;
  for (const char* name : {kRecordingSheetSpreadsheet, kRecordingSheetHtml}) {
    std::ostringstream expected;
    if (std::string(name) == kRecordingSheetHtml) WriteRecordingSheetHtml(expected);
    else WriteRecordingSpreadsheet(expected);
    // Read as binary, so that the comparison covers the exact bytes, line ends included.
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), expected.str()) << name;
  }
  std::filesystem::remove_all(folder);

  // The folder has just been removed, and opening a file for writing does not create directories,
  // so the write must fail. The spreadsheet is written first, so the message names that file.
  EXPECT_FALSE(WriteRecordingSheets(folder / "missing", error));
  EXPECT_NE(error.find("recording_sheet.fods"), std::string::npos) << error;
}
