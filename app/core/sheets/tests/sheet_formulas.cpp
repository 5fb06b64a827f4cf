/*
 * Turns the XML into two maps, cells by (row, column) and background colours by style name, and
 * calculates nothing while doing so. Evaluate parses a cell's formula text each time it is asked,
 * with a recursive descent parser that computes values as it reads instead of building a tree. A
 * cell reference inside a formula calls Evaluate again, so a result follows its inputs through
 * other cells. No result is cached, which is why a value set with Type shows in the next Evaluate
 * of a cell that depends on it.
 */
#include "sheet_formulas.h"

#include <QString>
#include <QXmlStreamReader>

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace sheet_test {

namespace {

std::string Attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

// A repeat count left out of the XML means one cell.
int Repeat(const QXmlStreamReader& xml, const char* name) {
  const std::string text = Attribute(xml, name);
  return text.empty() ? 1 : std::stoi(text);
}

// A reference such as B12 as (row, column) from 0.
std::pair<int, int> CellAddress(const std::string& text) {
  // Letters are base 26 digits from A=1: B12 gives column 2 and row text "12", so (11, 1); AA1
  // gives 1*26+1 = 27, so column 26.
  std::size_t i = 0;
  int column = 0;
  while (i < text.size() && std::isupper(static_cast<unsigned char>(text[i]))) column = column * 26 + (text[i++] - 'A' + 1);
  // Rejects a reference without a leading capital letter, or with no text after its letters.
  if (column == 0 || i == text.size()) throw std::runtime_error("bad cell address " + text);
  return {std::stoi(text.substr(i)) - 1, column - 1};
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Both corners belong to the range and hold (row, column); a single cell has equal corners.
struct Range {
  std::pair<int, int> from, to;
};

// -1, 0 or 1 as the spreadsheet orders two values.
int Compare(const Value& a, const Value& b) {
  const bool aEmpty = std::holds_alternative<std::monostate>(a);
  const bool bEmpty = std::holds_alternative<std::monostate>(b);
  if (aEmpty && bEmpty) return 0;
  // Swaps the operands so that the next line handles an empty cell on one side only; the sign is
  // turned back here.
  if (aEmpty) return -Compare(b, a);
  // The empty side takes the other side's type, so it equals both 0 and "", and sorts below 5 but
  // above -5.
  if (bEmpty) return std::holds_alternative<double>(a) ? Compare(a, Value(0.0)) : Compare(a, Value(std::string()));
  if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b)) {
    const double x = std::get<double>(a), y = std::get<double>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (std::holds_alternative<double>(a)) return -1;  // numbers before texts
  if (std::holds_alternative<double>(b)) return 1;
  const std::string x = Lower(std::get<std::string>(a)), y = Lower(std::get<std::string>(b));
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Strict on purpose of arithmetic: an empty cell counts as 0, but even a text such as "12" throws
// instead of being converted.
double Number(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return 0;
  if (const double* d = std::get_if<double>(&v)) return *d;
  throw std::runtime_error("#VALUE!: text used as a number");
}

bool Truth(const Value& v) { return Number(v) != 0; }

// One pass over one formula. The methods share pos_, which moves forward past what each has read,
// so an object serves a single Run. From loosest to tightest the levels are Comparison, Sum and
// Primary, and parentheses and function arguments start again at Comparison.
class Formula {
 public:
  Formula(const Sheet& sheet, std::string text) : sheet_(sheet), text_(std::move(text)) {}

  Value Run() {
    Value v = Comparison();
    Skip();
    // Comparison reads at most one operator, so "1=2=3" stops before "=3" and ends here.
    if (pos_ != text_.size()) throw std::runtime_error("unread formula text: " + text_.substr(pos_));
    return v;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  // Blanks before the token are skipped even when it does not match; otherwise a failed attempt
  // leaves the position alone, so callers can try one token after another.
  bool Take(const std::string& token) {
    Skip();
    if (text_.compare(pos_, token.size(), token) != 0) return false;
    pos_ += token.size();
    return true;
  }
  void Expect(const std::string& token) {
    if (!Take(token)) throw std::runtime_error("expected " + token + " at " + text_.substr(pos_));
  }

  Value Comparison() {
    Value left = Sum();
    // The two-character operators come first: trying "<" before "<=" would match its first
    // character and leave "=" for Sum to fail on.
    for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
      if (!Take(op)) continue;
      const int order = Compare(left, Sum());
      const std::string o = op;
      const bool result = o == "=" ? order == 0 : o == "<>" ? order != 0 : o == "<" ? order < 0
                        : o == ">"  ? order > 0 : o == "<=" ? order <= 0 : order >= 0;
      return result ? 1.0 : 0.0;
    }
    return left;
  }

  // Works from left to right, so 5-2-1 is 2. A lone operand is returned unconverted, which lets a
  // text or an empty value reach Compare; Number is applied only once a + or - follows.
  Value Sum() {
    Value left = Primary();
    while (true) {
      if (Take("+")) left = Number(left) + Number(Primary());
      else if (Take("-")) left = Number(left) - Number(Primary());
      else return left;
    }
  }

  Value Primary() {
    Skip();
    if (Take("(")) {
      Value v = Comparison();
      Expect(")");
      return v;
    }
    // From here characters are read directly, without Take, so blanks inside the text are kept. A
    // doubled quote stands for one: "a""b" yields a"b.
    if (Take("\"")) {
      std::string s;
      while (true) {
        if (pos_ >= text_.size()) throw std::runtime_error("unclosed text");
        if (text_[pos_] == '"') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            s += '"';
            pos_ += 2;
            continue;
          }
          ++pos_;
          return s;
        }
        s += text_[pos_++];
      }
    }
    if (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      std::size_t used = 0;
      // stod stops at the first character that cannot belong to the number and reports the length:
      // "2.5+1" gives 2.5 and moves on by 3.
      const double d = std::stod(text_.substr(pos_), &used);
      pos_ += used;
      return d;
    }
    if (text_.compare(pos_, 1, "[") == 0) {
      const Range r = Reference();
      // Only COUNTIF takes a range, and it calls Reference itself; a range met here must have
      // equal corners.
      if (r.from != r.to) throw std::runtime_error("a range where a value is needed");
      return sheet_.Evaluate(r.from.first, r.from.second);
    }
    std::string name;
    while (pos_ < text_.size() && std::isupper(static_cast<unsigned char>(text_[pos_]))) name += text_[pos_++];
    if (name.empty()) throw std::runtime_error("cannot read " + text_.substr(pos_));
    Expect("(");
    return Call(name);
  }

  Range Reference() {
    Expect("[.");
    std::string first;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) first += text_[pos_++];
    // Starts as a range of one cell; a second address replaces the end. [.B2:.C4] becomes (1, 1)
    // to (3, 2).
    Range r{CellAddress(first), CellAddress(first)};
    if (Take(":.")) {
      std::string last;
      while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) last += text_[pos_++];
      r.to = CellAddress(last);
    }
    Expect("]");
    return r;
  }

  // Arguments after the opening parenthesis, each read on demand so that IF
  // reads only the branch it takes.
  std::vector<Value> AllArguments() {
    std::vector<Value> args;
    if (Take(")")) return args;
    do args.push_back(Comparison());
    while (Take(";"));
    Expect(")");
    return args;
  }

  // Reads and drops an argument that IF does not take.
  void SkipArgument() {
    int depth = 0;
    bool inText = false;
    // Stops on the ";" or ")" that ends the argument and leaves it for the caller. In INT(1);3)
    // the first ")" is met at depth 1 and passed, and the ";" at depth 0 ends it. A doubled quote
    // flips inText twice, so the text stays open.
    for (; pos_ < text_.size(); ++pos_) {
      const char c = text_[pos_];
      if (c == '"') inText = !inText;
      if (inText) continue;
      if (c == '(') ++depth;
      if (depth == 0 && (c == ';' || c == ')')) return;
      if (c == ')') --depth;
    }
  }

  Value Call(const std::string& name) {
    // Must come before AllArguments, which would evaluate both branches and throw for an error in
    // the one not taken.
    if (name == "IF") {
      const bool condition = Truth(Comparison());
      Expect(";");
      Value chosen;
      if (condition) {
        chosen = Comparison();
        if (Take(";")) SkipArgument();
      } else {
        SkipArgument();
        // Without a third argument a false condition gives 0, the value of false.
        chosen = Take(";") ? Comparison() : Value(0.0);
      }
      Expect(")");
      return chosen;
    }
    // Also handled before AllArguments, because its first argument is a range, which Primary
    // refuses.
    if (name == "COUNTIF") {
      const Range r = Reference();
      Expect(";");
      const Value wanted = Comparison();
      Expect(")");
      double count = 0;
      for (int row = r.from.first; row <= r.to.first; ++row) {
        for (int column = r.from.second; column <= r.to.second; ++column) {
          const Value v = sheet_.Evaluate(row, column);
          // Empty cells are left out first, since Compare would count them as equal to 0 or "".
          // The wanted value is matched for equality, so a text such as ">5" is not a condition.
          if (!std::holds_alternative<std::monostate>(v) && Compare(v, wanted) == 0) ++count;
        }
      }
      return count;
    }
    const std::vector<Value> args = AllArguments();
    if (name == "AND" || name == "OR") {
      // The starting values decide a call without arguments: AND gives 1, OR gives 0. The
      // arguments have all been evaluated by now, so an error in a later one throws even if an
      // earlier one settles the result.
      bool all = true, any = false;
      for (const Value& a : args) {
        const bool t = Truth(a);
        all = all && t;
        any = any || t;
      }
      return (name == "AND" ? all : any) ? 1.0 : 0.0;
    }
    if (name == "ISNUMBER" && args.size() == 1) return std::holds_alternative<double>(args[0]) ? 1.0 : 0.0;
    // Rounds down, not towards zero: -1.5 becomes -2.
    if (name == "INT" && args.size() == 1) return std::floor(Number(args[0]));
    throw std::runtime_error("unknown function " + name);
  }

  const Sheet& sheet_;
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace

Sheet Sheet::Parse(const std::string& document) {
  Sheet sheet;
  QXmlStreamReader xml(QString::fromStdString(document));
  bool inTable = false, sawTable = false;
  // The row starts at -1 because each row element raises it before its cells are read.
  int row = -1, column = 0;
  std::string currentStyle;
  Cell* cell = nullptr;
  std::string cellText;
  while (!xml.atEnd()) {
    xml.readNext();
    const QString name = xml.qualifiedName().toString();
    if (xml.isStartElement()) {
      // Remembered for the cell properties nested in the style, which do not repeat the name.
      if (name == "style:style") currentStyle = Attribute(xml, "style:name");
      else if (name == "style:table-cell-properties" && !Attribute(xml, "fo:background-color").empty())
        sheet.backgrounds_[currentStyle] = Attribute(xml, "fo:background-color");
      else if (name == "table:table") inTable = sawTable = true;
      else if (inTable && name == "table:table-row") {
        ++row;
        column = 0;
      } else if (inTable && name == "table:covered-table-cell") {
        // Covered cells move the column on but are not stored, so At returns null for them.
        column += Repeat(xml, "table:number-columns-repeated");
      } else if (inTable && name == "table:table-cell") {
        const int repeat = Repeat(xml, "table:number-columns-repeated");
        Cell c;
        c.style = Attribute(xml, "table:style-name");
        c.formula = Attribute(xml, "table:formula");
        const std::string type = Attribute(xml, "office:value-type");
        if (type == "float") c.value = std::stod(Attribute(xml, "office:value"));
        else if (type == "string" && xml.attributes().hasAttribute(QLatin1String("office:string-value")))
          c.value = Attribute(xml, "office:string-value");
        for (int i = 0; i < repeat; ++i) sheet.cells_[{row, column + i}] = c;
        // Stays valid while cells are added, since std::map does not move its elements.
        cell = &sheet.cells_[{row, column}];
        cellText.clear();
        column += repeat;
      }
    } else if (xml.isCharacters() && cell) {
      cellText += xml.text().toString().toStdString();
    } else if (xml.isEndElement()) {
      if (name == "table:table-cell" && cell) {
        // A value taken from the attributes wins; the displayed text fills in only when they gave
        // none.
        if (std::holds_alternative<std::monostate>(cell->value) && !cellText.empty()) cell->value = cellText;
        cell = nullptr;
      } else if (name == "table:table") {
        inTable = false;
      }
    }
  }
  // The reader also reports its end after an error, so this comes before the check for a table.
  if (xml.hasError()) throw std::runtime_error("not well formed: " + xml.errorString().toStdString());
  if (!sawTable) throw std::runtime_error("no table");
  return sheet;
}

std::optional<std::pair<int, int>> Sheet::Find(const std::string& text) const {
  // The map is ordered by row, then column, which gives the row by row search. Formula cells are
  // passed over, and unlike Compare the match is case-sensitive.
  for (const auto& [address, cell] : cells_) {
    if (const std::string* s = std::get_if<std::string>(&cell.value); s && cell.formula.empty() && *s == text)
      return address;
  }
  return std::nullopt;
}

const Cell* Sheet::At(int row, int column) const {
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? nullptr : &found->second;
}

void Sheet::Type(int row, int column, Value value) {
  Cell& cell = cells_[{row, column}];
  // Evaluate prefers a formula to the value, so the typed value would be ignored if the formula
  // stayed. The style is kept.
  cell.formula.clear();
  cell.value = std::move(value);
}

Value Sheet::Evaluate(int row, int column) const {
  const Cell* cell = At(row, column);
  if (!cell) return std::monostate{};
  if (cell->formula.empty()) return cell->value;
  const std::string prefix = "of:=";
  if (cell->formula.compare(0, prefix.size(), prefix) != 0) throw std::runtime_error("not an OpenFormula: " + cell->formula);
  // The value stored with a formula is not used. With 2 in A1, "of:=[.A1]+1" gives 3.
  return Formula(*this, cell->formula.substr(prefix.size())).Run();
}

std::string Sheet::Background(const std::string& style) const {
  const auto found = backgrounds_.find(style);
  return found == backgrounds_.end() ? std::string() : found->second;
}

}  // namespace sheet_test
