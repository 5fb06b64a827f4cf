// Shortens the script host's time limit for one test, so that a test of a
// script that never ends waits a fraction of a second instead of the
// program's 10 seconds. Header only: the tests that use it link the host.
#ifndef ROLVANE_TEST_SUPPORT_SCRIPT_TIME_LIMIT_H
#define ROLVANE_TEST_SUPPORT_SCRIPT_TIME_LIMIT_H

#include <orvalin/orvalin.h>

class ShortScriptTimeLimit {
 public:
  static constexpr int32_t kMilliseconds = 250;
  // How the host's messages give it.
  static constexpr const char* kSecondsText = "0.25";

  ShortScriptTimeLimit() : previous_(SBSetTimeLimit(kMilliseconds)) {}
  ~ShortScriptTimeLimit() { SBSetTimeLimit(previous_); }
  ShortScriptTimeLimit(const ShortScriptTimeLimit&) = delete;
  ShortScriptTimeLimit& operator=(const ShortScriptTimeLimit&) = delete;

 private:
  int32_t previous_;
};

#endif
