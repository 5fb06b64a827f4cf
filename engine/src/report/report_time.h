// Times as the report shows them.
#pragma once

#include <cstdint>
#include <string>

namespace tumblecore {

// Local time in the fixed 24-character form "Wed Jun 30 21:49:08 1993",
// English names whatever the user's locale.
std::string ReportTimeText(int64_t calendarSeconds);

// "hh:mm:ss" of the whole seconds from start to end (0 when end is earlier).
std::string ElapsedTimeText(int64_t startSeconds, int64_t endSeconds);

}  // namespace tumblecore
