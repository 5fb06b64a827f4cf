// Text and number conversions with VBScript's rules (C locale, US date form).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vbs::detail {

// A numeric text as CDbl reads it: blanks around, sign, digits, one point,
// exponent, or &H / &O forms. nullopt when it is not numeric.
std::optional<double> parseNumber(std::string_view text);

// CStr of a Double (15 significant digits) and a Single (7).
std::string formatDouble(double value);
std::string formatSingle(float value);
// CStr of a Date: "m/d/yyyy", "h:mm:ss AM" or both.
std::string formatDate(double oleDate);

// Round half to even, as CInt, CLng and Round do.
double roundHalfEven(double value);

bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace vbs::detail
