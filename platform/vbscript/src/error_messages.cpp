// VBScript's texts for its error numbers.
#include <unordered_map>

#include "vbscript/error.h"

namespace vbs {

// Turns an error number into its message by looking it up in one table that holds run-time and
// compile errors together, so a number can stand for only one text across both groups. The table
// is built on the first call and then shared, unchanged, by later calls; C++ makes that first
// construction happen once even when threads race for it. Two numbers may share a text, as 7 and
// 1001 do, so a message can't be mapped back to its number. CompileError::text() comes here when
// its own description is empty, which makes the wording below what such an error reports.
std::string describeError(int32_t code) {
    static const std::unordered_map<int32_t, const char*> texts = {
        // Run-time errors.
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {35, "Sub or Function not defined"},
        {51, "Internal error"},
        {91, "Object variable not set"},
        {92, "For loop not initialized"},
        {94, "Invalid use of Null"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {451, "Object not a collection"},
        {457, "This key is already associated with an element of this collection"},
        {458, "Variable uses an Automation type not supported in VBScript"},
        {500, "Variable is undefined"},
        {501, "Illegal assignment"},
        {506, "Class not defined"},
        {32811, "Element not found"},
        {err::Interrupted, "Script execution was interrupted"},
        // Compile errors.
        {1001, "Out of memory"},
        {1002, "Syntax error"},
        {1005, "Expected '('"},
        {1006, "Expected ')'"},
        {1010, "Expected identifier"},
        {1011, "Expected '='"},
        {1012, "Expected 'If'"},
        {1013, "Expected 'To'"},
        {1014, "Expected 'End'"},
        {1015, "Expected 'Function'"},
        {1016, "Expected 'Sub'"},
        {1017, "Expected 'Then'"},
        {1018, "Expected 'Wend'"},
        {1019, "Expected 'Loop'"},
        {1020, "Expected 'Next'"},
        {1021, "Expected 'Case'"},
        {1022, "Expected 'Select'"},
        {1023, "Expected expression"},
        {1024, "Expected statement"},
        {1025, "Expected end of statement"},
        {1026, "Expected integer constant"},
        {1027, "Expected 'While', 'Until' or end of statement"},
        {1028, "Expected 'While', 'Until' or end of statement"},
        {1029, "Expected 'With'"},
        {1031, "Invalid number"},
        {1032, "Invalid character"},
        {1033, "Unterminated string constant"},
        {1037, "Invalid use of 'Me' keyword"},
        {1038, "'loop' without 'do'"},
        {1039, "Invalid 'exit' statement"},
        {1040, "Invalid 'for' loop control variable"},
        {1041, "Name redefined"},
        {1042, "Must be first statement on the line"},
        {1044, "Cannot use parentheses when calling a Sub"},
        {1045, "Expected literal constant"},
        {1046, "Expected 'In'"},
        {1047, "Expected 'Class'"},
        {1048, "Must be defined inside a Class"},
        {1049, "Expected Let or Set or Get in property declaration"},
        {1050, "Expected 'Property'"},
        {1052, "Cannot have multiple default property/method in a Class"},
        {1053, "Class initialize or terminate do not have arguments"},
        {1054, "Property set or let must have at least one argument"},
        {1055, "Unexpected 'Next'"},
        {1057, "'Default' specification must also specify 'Public'"},
        {1058, "'Default' specification can only be specified on Property Get"},
    };
    // A lookup with find leaves the table as it is and doesn't throw for a number it lacks; at()
    // would raise std::out_of_range while an error is already being reported, and operator[]
    // doesn't compile on a const map.
    auto it = texts.find(code);
    // An unlisted number still gets a text, so the result is never empty: 11 gives "Division by
    // zero", 12 the fallback. The fallback says "runtime" for compile numbers too, such as 1030.
    // Either way the characters are copied into a new string that the caller owns.
    return it != texts.end() ? it->second : "Unknown runtime error";
}

}  // namespace vbs
