// The report's number texts: money as "-$1,234.50", counts as "1,000,000".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct CrapsSim;

namespace tumblecore {

// Lays out a plain printf number ("-1234.50"): the sign first, then "$" when
// asked, then the whole digits in groups of three joined by "," when asked,
// then the decimal point and the decimals unchanged.
std::string GroupDigits(std::string_view plain, bool dollarSign, bool grouping);

// Both write into sim.scratch: the text is valid until the next formatter
// call (or warning), so use one formatted value per report line and copy a
// text that must be kept.
const char* FormatMoney(CrapsSim& sim, double value, int32_t decimals, bool grouping);
const char* FormatCount(CrapsSim& sim, int64_t value);

}  // namespace tumblecore
