/*
 * Keeps one process-wide limit in an atomic, so script threads can read it without a lock while
 * each call works out its deadline.
 */
#include "script_time_limit.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace orvalin {

namespace {

// Read by every script's thread; set before scripts run.
std::atomic<std::chrono::milliseconds::rep> gLimitMs{kDefaultScriptTimeLimit.count()};

}  // namespace

std::chrono::milliseconds ScriptTimeLimit() { return std::chrono::milliseconds(gLimitMs.load()); }

std::chrono::milliseconds SetScriptTimeLimit(std::chrono::milliseconds limit) {
  // Zero or a negative limit becomes 1 ms.
  const auto atLeastOne = std::max<std::chrono::milliseconds::rep>(limit.count(), 1);
  return std::chrono::milliseconds(gLimitMs.exchange(atLeastOne));
}

std::string ScriptTimeLimitText() {
  char text[32];
  // %g drops trailing zeros, so 1500 ms reads "1.5".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(gLimitMs.load()) / 1000.0);
  return text;
}

}  // namespace orvalin
