// The tables of built-in functions and vb... constants.
#include "builtins.h"

#include <string>
#include <unordered_map>

namespace vbs::detail {

// Builds a one-dimensional array that takes over `items`. A new ArrayData starts with one
// reference, and Value::array takes that one, so no reference is added here. The memory charge
// stays empty until Value::charge is called on the result.
Value makeArray(std::vector<Value> items) {
    auto* a = new ArrayData;
    // The bound is read before the move below empties `items`. Three items give an upper bound of
    // 2, and no items give -1, an array with one dimension and no elements.
    a->upper.push_back(static_cast<int32_t>(items.size()) - 1);
    a->items = std::move(items);
    return Value::array(a);
}

namespace {

// Gathers the built-ins of each group in one list, then indexes copies of them by lower-case name,
// so the list can go when this returns.
std::unordered_map<std::string, Builtin> buildBuiltins() {
    std::vector<Builtin> all;
    addTypeBuiltins(all);
    addMathBuiltins(all);
    addStringBuiltins(all);
    addMiscBuiltins(all);
    addDateBuiltins(all);
    addCodeBuiltins(all);
    addEncodingBuiltins(all);
    std::unordered_map<std::string, Builtin> table;
    for (const Builtin& b : all) {
        std::string lower(b.name);
        // tolower is undefined for a negative char, hence the cast to unsigned char first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // emplace keeps the entry already there: if two groups gave the same name, the one added
        // earlier would win.
        table.emplace(lower, b);
    }
    return table;
}

// Keys must be written in lower case, because findConstant looks names up exactly as they are
// passed.
std::unordered_map<std::string, Value> buildConstants() {
    // `i` makes an Integer and `l` a Long, a difference scripts can see through VarType. The cast
    // to 16 bits would change a value above 32767, so 65536 has to use `l`.
    auto i = [](int v) { return Value::integer(static_cast<int16_t>(v)); };
    auto l = [](int32_t v) { return Value(v); };
    // vbnullchar passes its length of 1 explicitly: the const char* constructor would stop at the
    // NUL and make a string of no characters.
    return {
        {"vbcr", Value("\r")}, {"vblf", Value("\n")}, {"vbcrlf", Value("\r\n")},
        {"vbnewline", Value("\r\n")}, {"vbtab", Value("\t")}, {"vbnullstring", Value("")},
        {"vbnullchar", Value(std::string_view("\0", 1))}, {"vbformfeed", Value("\f")},
        {"vbverticaltab", Value("\v")},
        {"vbtrue", i(-1)}, {"vbfalse", i(0)}, {"vbusedefault", i(-2)},
        {"vbbinarycompare", i(0)}, {"vbtextcompare", i(1)}, {"vbdatabasecompare", i(2)},
        {"vbmsgboxhelpbutton", l(16384)}, {"vbmsgboxsetforeground", l(65536)}, {"vbmsgboxright", l(524288)},
        {"vbmsgboxrtlreading", l(1048576)},
        {"vbempty", i(0)}, {"vbnull", i(1)}, {"vbinteger", i(2)}, {"vblong", i(3)}, {"vbsingle", i(4)},
        {"vbdouble", i(5)}, {"vbcurrency", i(6)}, {"vbdate", i(7)}, {"vbstring", i(8)}, {"vbobject", i(9)},
        {"vberror", i(10)}, {"vbboolean", i(11)}, {"vbvariant", i(12)}, {"vbdataobject", i(13)},
        {"vbdecimal", i(14)}, {"vbbyte", i(17)}, {"vbarray", i(8192)},
        {"vbokonly", i(0)}, {"vbokcancel", i(1)}, {"vbabortretryignore", i(2)}, {"vbyesnocancel", i(3)},
        {"vbyesno", i(4)}, {"vbretrycancel", i(5)}, {"vbcritical", i(16)}, {"vbquestion", i(32)},
        {"vbexclamation", i(48)}, {"vbinformation", i(64)}, {"vbdefaultbutton1", i(0)},
        {"vbdefaultbutton2", i(256)}, {"vbdefaultbutton3", i(512)}, {"vbdefaultbutton4", i(768)},
        {"vbapplicationmodal", i(0)}, {"vbsystemmodal", i(4096)},
        {"vbok", i(1)}, {"vbcancel", i(2)}, {"vbabort", i(3)}, {"vbretry", i(4)}, {"vbignore", i(5)},
        {"vbyes", i(6)}, {"vbno", i(7)},
        {"vbobjecterror", l(-2147221504)},
        {"vbsunday", i(1)}, {"vbmonday", i(2)}, {"vbtuesday", i(3)}, {"vbwednesday", i(4)},
        {"vbthursday", i(5)}, {"vbfriday", i(6)}, {"vbsaturday", i(7)}, {"vbusesystemdayofweek", i(0)},
        {"vbfirstjan1", i(1)}, {"vbfirstfourdays", i(2)}, {"vbfirstfullweek", i(3)},
        {"vbgeneraldate", i(0)}, {"vblongdate", i(1)}, {"vbshortdate", i(2)}, {"vblongtime", i(3)},
        {"vbshorttime", i(4)},
        {"vbblack", l(0)}, {"vbred", l(0xFF)}, {"vbgreen", l(0xFF00)}, {"vbyellow", l(0xFFFF)},
        {"vbblue", l(0xFF0000)}, {"vbmagenta", l(0xFF00FF)}, {"vbcyan", l(0xFFFF00)}, {"vbwhite", l(0xFFFFFF)},
    };
}

}  // namespace

// Expects a lower-case name: "len" and "Len" are different keys. The result is null for an unknown
// name.
const Builtin* findBuiltin(std::string_view lowerName) {
    // Built on the first call, which C++ makes safe when several threads arrive together. The
    // table never changes afterwards, so callers can keep the pointers returned.
    static const std::unordered_map<std::string, Builtin> table = buildBuiltins();
    auto it = table.find(std::string(lowerName));
    return it == table.end() ? nullptr : &it->second;
}

const Value* findConstant(std::string_view lowerName) {
    // Read-only after the first call: the shared strings are never written.
    static const std::unordered_map<std::string, Value> table = buildConstants();
    auto it = table.find(std::string(lowerName));
    // Null means that no constant has this name. vbEmpty and vbNull are found, as the Integers 0
    // and 1 rather than as Empty and Null values.
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace vbs::detail
