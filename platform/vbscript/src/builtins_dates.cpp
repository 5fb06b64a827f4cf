// Dates and times: Date ... FormatDateTime, CDate and IsDate.
#include <chrono>
#include <cmath>
#include <ctime>

#include "builtins.h"
#include "conversions.h"
#include "dates.h"

namespace vbs::detail {

namespace {

// A date argument: a Date, a number, or a text CDate reads; Null raises 94.
double dateArg(const Value& v) {
    // A date argument that is out of range raises Overflow here, while a calculated date that is
    // out of range raises InvalidCall in checkedDate.
    switch (v.type()) {
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    case VarType::Date: return v.rawDouble();
    case VarType::String: {
        // The date reading goes first: text is tried as a number only when parseDate finds no date
        // in it.
        auto d = parseDate(v.rawString());
        if (d) return *d;
        auto n = parseNumber(v.rawString());
        if (!n) throw ScriptError(err::TypeMismatch);
        return *n;
    }
    default: {
        double d = v.toDouble();
        if (!inDateRange(d)) throw ScriptError(err::Overflow);
        return d;
    }
    }
}

// For results worked out from arguments that were each valid, such as a DateAdd that runs past the
// last year.
Value checkedDate(double ole) {
    if (!inDateRange(ole)) throw ScriptError(err::InvalidCall);
    return Value::date(ole);
}

double nowOle() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0: March 2024 arrives as 124 and 2. Only whole
    // seconds go in, so Now has no fraction of a second.
    DateParts p{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    return oleOf(p);
}

Value nowFn(Runtime&, Args) { return Value::date(nowOle()); }
Value dateFn(Runtime&, Args) { return Value::date(std::floor(nowOle())); }
Value timeFn(Runtime&, Args) {
    double now = nowOle();
    // The fraction of the day: 18:00 gives 0.75, on day 0.
    return Value::date(now - std::floor(now));
}

// Seconds since local midnight.
Value timerFn(Runtime&, Args) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm stops at whole seconds, so the milliseconds come from the clock itself. 06:30:15.250
    // gives 21600 + 1800 + 15 + 0.25 = 23415.25.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + ms / 1000.0;
    return Value::single(static_cast<float>(seconds));
}

int64_t wholeArg(const Value& v) {
    if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    double d = v.toDouble();
    // Written as "not below" so that NaN, which fails every comparison, is refused too. The limit
    // also keeps the cast valid and leaves room for products such as hours * 3600 in 64 bits.
    if (!(std::fabs(d) < 1e9)) throw ScriptError(err::Overflow);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int64_t>(roundHalfEven(d));
}

Value dateSerialFn(Runtime&, Args a) {
    int64_t y = wholeArg(a[0]), m = wholeArg(a[1]), d = wholeArg(a[2]);
    // Two-digit years: 0-29 are 2000-2029, 30-99 are 1930-1999.
    if (y >= 0 && y <= 29) y += 2000;
    else if (y >= 30 && y <= 99) y += 1900;
    // Month and day are passed on as given, with no 1 to 12 or 1 to 31 test; only the finished
    // date is checked.
    return checkedDate(oleFromLinear(daysFromCivil(y, m, d)));
}

Value timeSerialFn(Runtime&, Args a) {
    // The parts are added up before any check, so each may be negative or above its usual limit:
    // (1, 90, 0) is 9000 seconds, 2:30, and (12, -15, 0) is 42300 seconds, 11:45.
    int64_t seconds = wholeArg(a[0]) * 3600 + wholeArg(a[1]) * 60 + wholeArg(a[2]);
    return checkedDate(oleFromLinear(static_cast<double>(seconds) / 86400.0));
}

Value cDateFn(Runtime&, Args a) {
    // Stricter than dateArg: text that parseDate can't read is a type mismatch, with no second try
    // as a number.
    if (a[0].type() == VarType::String) {
        auto d = parseDate(a[0].rawString());
        if (!d) throw ScriptError(err::TypeMismatch);
        return Value::date(*d);
    }
    // True counts as -1, the day before day 0.
    if (a[0].type() == VarType::Boolean) return Value::date(a[0].rawBool() ? -1 : 0);
    double d = dateArg(a[0]);
    if (!inDateRange(d)) throw ScriptError(err::Overflow);
    return Value::date(d);
}

Value dateValueFn(Runtime&, Args a) {
    double d = dateArg(a[0]);
    // Before day 0 an OLE date counts its time away from zero: -1.25 is day -1 at 06:00. In linear
    // form time runs forward, -0.75 here, so floor finds the right day, -1.
    return Value::date(oleFromLinear(std::floor(linearFromOle(d))));
}

Value timeValueFn(Runtime&, Args a) {
    double linear = linearFromOle(dateArg(a[0]));
    // Floor rather than truncation keeps the time between 0 and 1 for days before day 0 as well.
    return Value::date(linear - std::floor(linear));
}

Value isDateFn(Runtime&, Args a) {
    // Numbers are not dates here, although dateArg accepts them; Null and Empty answer False and
    // raise nothing.
    if (a[0].type() == VarType::Date) return Value(true);
    if (a[0].type() == VarType::String) return Value(parseDate(a[0].rawString()).has_value());
    return Value(false);
}

// Year ... Second of a date; Null gives Null.
template <int DateParts::*Field>
Value partFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    // Field picks the member of DateParts at compile time, so this one body serves all six
    // functions in the table.
    return Value::integer(static_cast<int16_t>(partsOf(dateArg(a[0])).*Field));
}

int firstDayOfWeek(Args a, size_t i) {
    // optionalLong falls back only for a missing or Empty argument, so Null needs its own test.
    if (i < a.size() && a[i].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t first = optionalLong(a, i, 1);
    if (first == 0) first = 1;  // vbUseSystemDayOfWeek: Sunday in the US
    if (first < 1 || first > 7) throw ScriptError(err::InvalidCall);
    return first;
}

// 1 .. 7 counted from the first day of the week.
int weekdayFrom(double ole, int first) { return (weekdayOf(ole) - first + 7) % 7 + 1; }

Value weekdayFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    // With Monday (2) as the first day, a Sunday (1) gives (1 - 2 + 7) % 7 + 1 = 7.
    return Value::integer(static_cast<int16_t>(weekdayFrom(dateArg(a[0]), firstDayOfWeek(a, 1))));
}

Value weekdayNameFn(Runtime&, Args a) {
    int32_t n = static_cast<int32_t>(wholeArg(a[0]));
    bool abbreviate = a.size() > 1 && !a[1].isEmpty() && a[1].toBool();
    int first = firstDayOfWeek(a, 2);
    if (n < 1 || n > 7) throw ScriptError(err::InvalidCall);
    // The reverse of weekdayFrom: place n in the week becomes a weekday counted from Sunday. With
    // Monday first, n = 1 gives 2, Monday, and n = 7 wraps round to 1, Sunday.
    return Value(weekdayName((n - 1 + first - 1) % 7 + 1, abbreviate));
}

Value monthNameFn(Runtime&, Args a) {
    int32_t n = static_cast<int32_t>(wholeArg(a[0]));
    bool abbreviate = a.size() > 1 && !a[1].isEmpty() && a[1].toBool();
    if (n < 1 || n > 12) throw ScriptError(err::InvalidCall);
    return Value(monthName(n, abbreviate));
}

std::string intervalArg(const Value& v) {
    if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string s = toLower(v.toString());
    // A unit added here needs its own branch in DateAdd, DateDiff and DatePart: their last
    // branches take whatever is left as days or seconds without a test.
    static const char* const known[] = {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"};
    for (const char* k : known)
        if (s == k) return s;
    throw ScriptError(err::InvalidCall);
}

// DateAdd(interval, number, date)
Value dateAddFn(Runtime&, Args a) {
    std::string interval = intervalArg(a[0]);
    // The two Nulls differ: a Null number is an error, a Null date gives Null. The number is
    // tested first, so it decides when both are Null.
    if (a[1].isNull()) throw ScriptError(err::InvalidUseOfNull);
    if (a[2].isNull()) return Value::null();
    double number = a[1].toDouble();
    double ole = dateArg(a[2]);
    if (interval == "yyyy" || interval == "q" || interval == "m") {
        int64_t months = static_cast<int64_t>(std::trunc(number)) * (interval == "yyyy" ? 12 : interval == "q" ? 3 : 1);
        // 120000 months are 10000 years, more than lies between the years 100 and 9999, so no step
        // refused here could have ended on a valid date.
        if (std::llabs(months) > 120000) throw ScriptError(err::InvalidCall);
        DateParts p = partsOf(ole);
        // Months counted from January of year 0. 31 January 2024 less two months is 24288 - 2 =
        // 24286, which splits into year 2023 and month 11; the day then drops from 31 to 30.
        int64_t total = p.year * 12LL + (p.month - 1) + months;
        DateParts q = p;
        // Division rounds down for negative totals too, so the month stays within 1 to 12 for
        // daysInMonth, which runs before the year is checked: -1 gives year -1, month 12.
        q.year = static_cast<int>(total >= 0 ? total / 12 : -((-total + 11) / 12));
        q.month = static_cast<int>(total - q.year * 12LL) + 1;
        // The day stays, or becomes the last of a shorter month.
        int lastDay = daysInMonth(q.year, q.month);
        if (q.day > lastDay) q.day = lastDay;
        if (q.year < 100 || q.year > 9999) throw ScriptError(err::InvalidCall);
        return checkedDate(oleOf(q));
    }
    // "w" adds single days here, while in DateDiff it counts spans of seven days.
    double perUnit = interval == "ww" ? 7 : interval == "h" ? 1.0 / 24 : interval == "n" ? 1.0 / 1440
                   : interval == "s" ? 1.0 / 86400 : 1;  // d, y, w: days
    double linear = linearFromOle(ole) + std::trunc(number) * perUnit;
    if (interval == "h" || interval == "n" || interval == "s") {
        // Whole seconds, free of the rounding of the fractions.
        linear = std::round(linear * 86400.0) / 86400.0;
    }
    return checkedDate(oleFromLinear(linear));
}

// Boundaries of `interval` crossed from a to b.
double dateDiff(const std::string& interval, double a, double b, int first) {
    // Crossed boundaries count, not elapsed time: from 31 December 23:59 to 1 January 00:00 is one
    // year, one quarter, one month and one day. Going backwards gives negative counts.
    double la = linearFromOle(a), lb = linearFromOle(b);
    DateParts pa = partsOf(a), pb = partsOf(b);
    if (interval == "yyyy") return pb.year - pa.year;
    if (interval == "q") return (pb.year * 4 + (pb.month - 1) / 3) - (pa.year * 4 + (pa.month - 1) / 3);
    if (interval == "m") return (pb.year * 12 + pb.month) - (pa.year * 12 + pa.month);
    double da = std::floor(la), db = std::floor(lb);
    if (interval == "d" || interval == "y") return db - da;
    // Full spans of seven days, cut towards zero: 13 days give 1 and -13 give -1.
    if (interval == "w") return std::trunc((db - da) / 7);
    if (interval == "ww") {
        // Weeks starting on `first` (day 0 was a Saturday, weekday 7).
        auto weekIndex = [first](double day) { return std::floor((day + 6 - (first - 1)) / 7); };
        // With Sunday first, Saturday (day 0) has index 0 and Sunday (day 1) index 1, so that
        // single day crosses a week. With Monday first the index steps up at day 2 instead.
        return weekIndex(db) - weekIndex(da);
    }
    // Rounded to the nearest second before hours and minutes are floored: 13:00 may be stored a
    // hair below the hour and would otherwise fall into hour 12.
    auto seconds = [](double linear) { return std::floor(linear * 86400.0 + 0.5); };
    double sa = seconds(la), sb = seconds(lb);
    if (interval == "h") return std::floor(sb / 3600) - std::floor(sa / 3600);
    if (interval == "n") return std::floor(sb / 60) - std::floor(sa / 60);
    return sb - sa;
}

// DateDiff(interval, date1, date2[, firstdayofweek[, firstweekofyear]])
Value dateDiffFn(Runtime&, Args a) {
    std::string interval = intervalArg(a[0]);
    // The interval has been checked by now, so an unknown one raises an error even when a date is
    // Null.
    if (a[1].isNull() || a[2].isNull()) return Value::null();
    double r = dateDiff(interval, dateArg(a[1]), dateArg(a[2]), firstDayOfWeek(a, 3));
    return Value(static_cast<int64_t>(r));
}

// DatePart(interval, date[, firstdayofweek[, firstweekofyear]])
Value datePartFn(Runtime&, Args a) {
    std::string interval = intervalArg(a[0]);
    if (a[1].isNull()) return Value::null();
    double ole = dateArg(a[1]);
    int first = firstDayOfWeek(a, 2);
    DateParts p = partsOf(ole);
    int r;
    if (interval == "yyyy") r = p.year;
    else if (interval == "q") r = (p.month - 1) / 3 + 1;
    else if (interval == "m") r = p.month;
    else if (interval == "y") r = static_cast<int>(std::floor(linearFromOle(ole)) - daysFromCivil(p.year, 1, 1)) + 1;
    else if (interval == "d") r = p.day;
    else if (interval == "w") r = weekdayFrom(ole, first);
    else if (interval == "ww") {
        // Week 1 is the one holding 1 January, however short. In 2024 that is a Monday, so with
        // Sunday first, 7 January already starts week 2.
        double jan1 = daysFromCivil(p.year, 1, 1);
        r = static_cast<int>(dateDiff("ww", oleFromLinear(jan1), ole, first)) + 1;
    } else if (interval == "h") r = p.hour;
    else if (interval == "n") r = p.minute;
    else r = p.second;
    return Value::integer(static_cast<int16_t>(r));
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// FormatDateTime(date[, format]): 0 general, 1 long date, 2 short date, 3 long time, 4 short time.
Value formatDateTimeFn(Runtime&, Args a) {
    // Tested before dateArg, which would raise InvalidUseOfNull instead.
    if (a[0].isNull()) throw ScriptError(err::TypeMismatch);
    double ole = dateArg(a[0]);
    int32_t format = optionalLong(a, 1, 0);
    DateParts p = partsOf(ole);
    switch (format) {
    case 0: return Value(Value::date(ole).toString());
    case 1:
        return Value(std::string(weekdayName(weekdayOf(ole), false)) + ", " + monthName(p.month, false) + " " +
                     std::to_string(p.day) + ", " + std::to_string(p.year));
    case 2: return Value(std::to_string(p.month) + "/" + std::to_string(p.day) + "/" + std::to_string(p.year));
    case 3: {
        // Hours 0 and 12 both show as 12: 0:05:09 is 12:05:09 AM, and 15:00:00 is 3:00:00 PM.
        int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
        return Value(std::to_string(h12) + ":" + twoDigits(p.minute) + ":" + twoDigits(p.second) +
                     (p.hour < 12 ? " AM" : " PM"));
    }
    // Seconds are dropped, not rounded: 23:59:59 shows 23:59.
    case 4: return Value(twoDigits(p.hour) + ":" + twoDigits(p.minute));
    default: throw ScriptError(err::InvalidCall);
    }
}

}  // namespace

void addDateBuiltins(std::vector<Builtin>& t) {
    // The numbers are the fewest and most arguments. The functions read required arguments without
    // a size check, so the first number must cover them.
    t.insert(t.end(), {
        {"Now", 0, 0, nowFn}, {"Date", 0, 0, dateFn}, {"Time", 0, 0, timeFn}, {"Timer", 0, 0, timerFn},
        {"DateSerial", 3, 3, dateSerialFn}, {"TimeSerial", 3, 3, timeSerialFn},
        {"DateValue", 1, 1, dateValueFn}, {"TimeValue", 1, 1, timeValueFn},
        {"DateAdd", 3, 3, dateAddFn}, {"DateDiff", 3, 5, dateDiffFn}, {"DatePart", 2, 4, datePartFn},
        {"Year", 1, 1, partFn<&DateParts::year>}, {"Month", 1, 1, partFn<&DateParts::month>},
        {"Day", 1, 1, partFn<&DateParts::day>}, {"Hour", 1, 1, partFn<&DateParts::hour>},
        {"Minute", 1, 1, partFn<&DateParts::minute>}, {"Second", 1, 1, partFn<&DateParts::second>},
        {"Weekday", 1, 2, weekdayFn}, {"WeekdayName", 1, 3, weekdayNameFn}, {"MonthName", 1, 2, monthNameFn},
        {"CDate", 1, 1, cDateFn, Builtin::Conversion}, {"IsDate", 1, 1, isDateFn}, {"FormatDateTime", 1, 2, formatDateTimeFn},
    });
}

}  // namespace vbs::detail
