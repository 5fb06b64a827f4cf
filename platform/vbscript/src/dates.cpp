/*
 * Reads dates from text and converts between OLE dates, civil dates and weekdays. parseDate splits
 * the text into pieces, lets takeTimePart pull the time out, gives what is left to parseDatePart
 * and joins both results. Arithmetic runs on a linear day number, where time always moves
 * forwards; linearFromOle and oleFromLinear translate at the edges, because OLE dates below zero
 * count the time away from zero. Only a date text without a year depends on outside state, the
 * local clock.
 */
#include "dates.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <vector>

#include "conversions.h"

namespace vbs::detail {

namespace {

constexpr const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};
constexpr const char* kMonthsShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDaysShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Days from 0000-03-01 based civil calendar to OLE day numbers.
constexpr int64_t kOleEpochShift = 719468 - 25569;

bool leapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// One piece of a date text: a number, a word, or a separator character.
struct Piece {
    enum Kind { Number, Word, Sep };
    explicit Piece(Kind k, int64_t n = 0, int d = 0) : kind(k), number(n), digits(d) {}
    Kind kind;
    int64_t number;
    // Leading zeros count too, so the width tells a year from a day or month: "24" is widened to
    // 2024, while "0024" stays 24 and is later refused as below 100.
    int digits;
    std::string word;
    char sep = 0;
};

// Blanks only divide pieces and are dropped. Any other character that is no digit or letter
// becomes a Sep, and the later steps decide whether it may stand there. An empty result means
// either a blank text or a number that is too long.
std::vector<Piece> pieces(std::string_view text) {
    std::vector<Piece> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            Piece p(Piece::Number);
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && p.digits < 10) {
                p.number = p.number * 10 + (text[i] - '0');
                ++p.digits;
                ++i;
            }
            // Ten digits always fit in int64_t; an eleventh makes the whole text unusable rather
            // than splitting the number in two.
            if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) return {};
            out.push_back(p);
        } else if (std::isalpha(c)) {
            Piece p(Piece::Word);
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) p.word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
            out.push_back(p);
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else {
            Piece p(Piece::Sep);
            p.sep = static_cast<char>(c);
            out.push_back(p);
            ++i;
        }
    }
    return out;
}

int monthOfWord(const std::string& w) {
    for (int m = 0; m < 12; ++m) {
        std::string full = toLower(kMonths[m]);
        // Any beginning of three or more letters will do, so "feb", "sept" and "septem" match but
        // "ma" does not. The word must already be in lower case, as pieces leaves it.
        if (w == full || (w.size() >= 3 && full.compare(0, w.size(), w) == 0)) return m + 1;
    }
    return 0;
}

bool weekdayWord(const std::string& w) {
    for (const char* d : kDays) {
        std::string full = toLower(d);
        if (w == full || (w.size() >= 3 && full.compare(0, w.size(), w) == 0)) return true;
    }
    return false;
}

int64_t fullYear(const Piece& p) {
    // One or two digits fall in 1930 to 2029: 29 gives 2029, 30 gives 1930.
    if (p.digits <= 2) return p.number < 30 ? 2000 + p.number : 1900 + p.number;
    return p.number;
}

// The time of day a date text holds, in seconds.
struct TimePart {
    bool present = false;
    double seconds = 0;
};

// The day a date text holds, as an OLE day number.
struct DatePart {
    bool present = false;
    double days = 0;
};

// The time of day in a date text: h:mm[:ss] [AM|PM], or h AM. The first
// such run of pieces is the time; every other piece goes to `rest`. Nothing
// when the time is out of range.
std::optional<TimePart> takeTimePart(const std::vector<Piece>& ps, std::vector<Piece>& rest) {
    TimePart time;
    int64_t hour = 0, minute = 0, second = 0;
    for (size_t i = 0; i < ps.size(); ++i) {
        const Piece& p = ps[i];
        bool clock = p.kind == Piece::Number && i + 2 < ps.size() && ps[i + 1].kind == Piece::Sep &&
                     ps[i + 1].sep == ':' && ps[i + 2].kind == Piece::Number;
        bool bareHour = p.kind == Piece::Number && i + 1 < ps.size() && ps[i + 1].kind == Piece::Word &&
                        (ps[i + 1].word == "am" || ps[i + 1].word == "pm" || ps[i + 1].word == "a" || ps[i + 1].word == "p");
        // Once a time is found, the pieces of a second one go to `rest`, where parseDatePart
        // refuses the colon.
        if (!time.present && (clock || bareHour)) {
            time.present = true;
            hour = p.number;
            if (clock) {
                minute = ps[i + 2].number;
                // i stays on the last piece used, since the loop's own step moves past it. For
                // "1:05:10 PM" it goes from 0 to 2, 4 and 5.
                i += 2;
                if (i + 2 < ps.size() && ps[i + 1].kind == Piece::Sep && ps[i + 1].sep == ':' &&
                    ps[i + 2].kind == Piece::Number) {
                    second = ps[i + 2].number;
                    i += 2;
                }
            }
            // A word other than an AM or PM mark is not consumed, so in "13:05 Feb 29" the month
            // still reaches `rest`.
            if (i + 1 < ps.size() && ps[i + 1].kind == Piece::Word) {
                const std::string& w = ps[i + 1].word;
                if (w == "am" || w == "a" || w == "pm" || w == "p") {
                    if (hour < 1 || hour > 12) return std::nullopt;
                    // 12 AM is hour 0 and 12 PM is hour 12, so 12 drops to 0 before the
                    // afternoon's 12 hours are added.
                    if (hour == 12) hour = 0;
                    if (w[0] == 'p') hour += 12;
                    ++i;
                }
            }
            if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
            continue;
        }
        rest.push_back(p);
    }
    time.seconds = hour * 3600.0 + minute * 60.0 + second;
    return time;
}

// The day of a date's pieces once the time is out: numbers and at most one
// month word, with / - . , separators. Not present when the pieces hold no
// number and no month; nothing when they are no date.
std::optional<DatePart> parseDatePart(const std::vector<Piece>& rest) {
    std::vector<int64_t> numbers;
    std::vector<int> digits;
    int month = 0;
    for (const Piece& p : rest) {
        if (p.kind == Piece::Number) {
            numbers.push_back(p.number);
            digits.push_back(p.digits);
        } else if (p.kind == Piece::Word) {
            // A weekday name is skipped without being compared with the date.
            if (weekdayWord(p.word)) continue;
            int m = monthOfWord(p.word);
            // An unknown word or a second month name makes the text no date.
            if (m == 0 || month != 0) return std::nullopt;
            month = m;
        } else if (p.sep != '/' && p.sep != '-' && p.sep != '.' && p.sep != ',') {
            return std::nullopt;
        }
    }
    // A text with only a time ends here, and so does "Monday 1:05 PM"; parseDate then decides by
    // whether a time was present.
    if (numbers.empty() && month == 0) return DatePart{};
    int64_t y = 0, m = 0, d = 0;
    auto yearOf = [&](size_t i) { return fullYear(Piece(Piece::Number, numbers[i], digits[i])); };
    if (month != 0) {
        m = month;
        if (numbers.size() == 2) {
            // "February 29, 2024", "29 Feb 2024": the year is the 4-digit one or the last.
            size_t yi = digits[0] >= 3 ? 0 : 1;
            y = yearOf(yi);
            d = numbers[1 - yi];
        } else if (numbers.size() == 1) {
            // "Feb 29" (this year) or "Feb 2024".
            if (digits[0] >= 3) {
                y = numbers[0];
                d = 1;
            } else {
                d = numbers[0];
                y = -1;  // this year
            }
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        if (digits[0] >= 3) {  // yyyy-mm-dd
            y = numbers[0];
            m = numbers[1];
            d = numbers[2];
        } else {  // m/d/y
            m = numbers[0];
            d = numbers[1];
            y = yearOf(2);
        }
    } else if (numbers.size() == 2) {
        if (digits[1] >= 3) {  // m/yyyy
            m = numbers[0];
            y = numbers[1];
            d = 1;
        } else {  // m/d of this year
            m = numbers[0];
            d = numbers[1];
            y = -1;
        }
    } else {
        return std::nullopt;
    }
    // -1 cannot come from the text, because pieces never yields a negative number, so it is free
    // to mark a missing year.
    if (y == -1) {
        std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        y = local.tm_year + 1900;
    }
    // The month is tested before daysInMonth uses it as an index. The day test also keeps
    // 2/30/2024 from rolling over into March, which daysFromCivil would allow.
    if (m < 1 || m > 12 || y < 100 || y > 9999 || d < 1 || d > daysInMonth(y, static_cast<int>(m)))
        return std::nullopt;
    return DatePart{true, daysFromCivil(y, m, d)};
}

}  // namespace

double linearFromOle(double ole) {
    if (ole >= 0) return ole;
    double days = std::ceil(ole);  // -1.25: day -1; -0.25: day 0
    double fraction = days - ole;  // 0.25
    return days + fraction;
}

// The reverse for linear values: -0.75 has floor -1 and fraction 0.25, which gives -1.25.
double oleFromLinear(double linear) {
    if (linear >= 0) return linear;
    double days = std::floor(linear);
    double fraction = linear - days;
    return days - fraction;
}

// m must be 1 to 12, since it indexes the table directly.
int daysInMonth(int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Finds the first of the month by counting in 400-year eras of 146097 days, then adds the day as a
// plain offset. That is why any d works: day 0 of March 2024 is February 29.
double daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Months outside 1..12 move the year.
    int64_t m0 = m - 1;
    y += m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    m = ((m0 % 12) + 12) % 12 + 1;
    // The year is counted from March, so January and February go with the year before and the leap
    // day comes last.
    int64_t yy = y - (m <= 2);
    int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    int64_t yoe = yy - era * 400;
    // Days from March 1 to the first of the month: for February, (153 * 11 + 2) / 5 is 337.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<double>(era * 146097 + doe - kOleEpochShift) + static_cast<double>(d - 1);
}

// The inverse of daysFromCivil, with the time rounded to whole seconds. `ole` must be finite and
// its day must fit the integers used below.
DateParts partsOf(double ole) {
    double linear = linearFromOle(ole);
    double days = std::floor(linear);
    int64_t secondsOfDay = std::llround((linear - days) * 86400.0);
    // Rounding can reach the next midnight: 0.999999 is 86399.9 seconds, which becomes 0:00:00 on
    // day 1.
    if (secondsOfDay >= 86400) {
        secondsOfDay -= 86400;
        days += 1;
    }
    int64_t z = static_cast<int64_t>(days) + kOleEpochShift;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    DateParts p;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2));
    p.hour = static_cast<int>(secondsOfDay / 3600);
    p.minute = static_cast<int>(secondsOfDay / 60 % 60);
    p.second = static_cast<int>(secondsOfDay % 60);
    return p;
}

// Time fields are summed as seconds, so hour 25 moves into the next day. The sum is made in linear
// form and converted last: 12/29/1899 6:00 AM is -1 + 0.25 = -0.75, then -1.25.
double oleOf(const DateParts& p) {
    double linear = daysFromCivil(p.year, p.month, p.day) + (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
    return oleFromLinear(linear);
}

bool inDateRange(double ole) {
    // 12/31/9999 is day 2958465, so the open upper bound keeps that day's whole time.
    return std::isfinite(ole) && ole >= -657434.0 - 1e-9 && ole < 2958466.0;  // 1/1/100 .. 12/31/9999
}

std::optional<double> parseDate(std::string_view text) {
    std::vector<Piece> ps = pieces(text);
    if (ps.empty()) return std::nullopt;
    std::vector<Piece> rest;
    // The time has to come out first: parseDatePart would refuse its colons and its AM or PM.
    std::optional<TimePart> time = takeTimePart(ps, rest);
    if (!time) return std::nullopt;
    std::optional<DatePart> date = parseDatePart(rest);
    if (!date || (!date->present && !time->present)) return std::nullopt;
    // With no date the day is 0, so "1:05 PM" gives 47100 / 86400, about 0.545.
    return oleFromLinear(date->days + time->seconds / 86400.0);
}

// The names are static strings that callers need not free. The number is not checked here and must
// be 1 to 12, as it must be 1 to 7 in weekdayName.
const char* monthName(int month, bool abbreviate) { return abbreviate ? kMonthsShort[month - 1] : kMonths[month - 1]; }

const char* weekdayName(int weekday, bool abbreviate) {
    return abbreviate ? kDaysShort[weekday - 1] : kDays[weekday - 1];
}

int weekdayOf(double ole) {
    // 12/30/1899 (day 0) was a Saturday.
    int64_t day = static_cast<int64_t>(std::floor(linearFromOle(ole)));
    // Day 0 gives 6 + 1 = 7, Saturday, and day 1 gives 1, Sunday. The second + 7 is for earlier
    // days, where % yields a negative: day -8 goes from -2 to 5 and so to 6, Friday.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

}  // namespace vbs::detail
