// A flat OpenDocument spreadsheet read into cells, and a recomputation of
// its formulas for the functions the recording sheet uses (IF, AND, OR,
// ISNUMBER, INT, COUNTIF, comparisons and +), as spreadsheet programs
// define them: an empty cell equals "" and 0, a number is never equal to a
// text and sorts before any text, texts compare without regard to case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace sheet_test {

// Empty, a number (truth values are 1 and 0) or a text.
using Value = std::variant<std::monostate, double, std::string>;

struct Cell {
  Value value;          // typed, or stored with a formula
  std::string formula;  // empty for a typed cell
  std::string style;
};

class Sheet {
 public:
  // Rows and columns count from 0. Throws std::runtime_error when the
  // document is not well formed or holds no table.
  static Sheet Parse(const std::string& document);

  // The first cell whose value is this text, row by row.
  std::optional<std::pair<int, int>> Find(const std::string& text) const;
  const Cell* At(int row, int column) const;
  // Types a value into a cell, as the user would.
  void Type(int row, int column, Value value);
  // The cell's value, recomputed from its formula when it has one. Throws
  // std::runtime_error on a formula it cannot read or an error value.
  Value Evaluate(int row, int column) const;
  // A cell style's background colour; empty when it has none.
  std::string Background(const std::string& style) const;

 private:
  std::map<std::pair<int, int>, Cell> cells_;
  std::map<std::string, std::string> backgrounds_;
};

}  // namespace sheet_test
