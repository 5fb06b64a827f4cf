// The Date subtype: OLE dates (days since 12/30/1899, the time of day as the
// fraction), their parts, and dates read from text in the US order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vbs::detail {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

// Days and fraction as one increasing number (an OLE date counts the time
// of a day before 1899 backwards from the day: -1.25 is 12/29/1899 6:00 AM).
double linearFromOle(double ole);
double oleFromLinear(double linear);

// Day number of a civil date; month and day may lie outside their ranges
// (month 13 is January of the next year, day 0 the last of the month before).
double daysFromCivil(int64_t year, int64_t month, int64_t day);
// Days in `month` (1..12) of `year`.
int daysInMonth(int64_t year, int month);
DateParts partsOf(double ole);
// The date of `parts` as an OLE date.
double oleOf(const DateParts& parts);

// Dates VBScript's CDate accepts: "2/29/2024", "2024-02-29", "February 29, 2024",
// "29 Feb 2024", "2/29", "1:05 PM", "2/29/2024 13:05:10" ...
std::optional<double> parseDate(std::string_view text);

// Years 100 to 9999.
bool inDateRange(double ole);

const char* monthName(int month, bool abbreviate);   // 1..12
const char* weekdayName(int weekday, bool abbreviate);  // 1 Sunday .. 7 Saturday
// 1 (Sunday) .. 7 of `ole`.
int weekdayOf(double ole);

}  // namespace vbs::detail
