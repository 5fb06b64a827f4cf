/*
 * Formats calendar seconds as local time, and a pair of them as an elapsed time, in a stack buffer
 * that is copied into the returned string.
 */
#include "report/report_time.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace tumblecore {

namespace {
constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string ReportTimeText(int64_t calendarSeconds) {
  const std::time_t time = static_cast<std::time_t>(calendarSeconds);
  std::tm local{};
  // A time that cannot be converted, such as one whose year does not fit, gives an empty text.
  if (localtime_r(&time, &local) == nullptr) return std::string();
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d", kWeekdays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                local.tm_year + 1900);
  return text;
}

std::string ElapsedTimeText(int64_t startSeconds, int64_t endSeconds) {
  int64_t seconds = endSeconds - startSeconds;
  if (seconds < 0) seconds = 0;
  char text[64];
  // Hours are not wrapped into days: 90061 seconds print as 25:01:01.
  std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600,
                (seconds / 60) % 60, seconds % 60);
  return text;
}

}  // namespace tumblecore
