// Waits of the run-window tests on the engine's shared fields, each bounded
// by a deadline that is reached only when a test fails.
#pragma once

#include "run/shared_run_fields.h"

#include <tumblecore/tumblecore.h>

#include <QTest>

#include <chrono>
#include <functional>
#include <thread>

namespace rolvane::testing {

inline constexpr int kRunDeadlineMs = 30000;

// True once the counter has stood still between two looks: a running
// engine moves it many times a millisecond, a held one not at all.
inline bool WaitUntilStill(const std::function<int64_t()>& counter) {
  int64_t last = -1;
  return QTest::qWaitFor(
      [&] {
        const int64_t now = counter();
        const bool still = now == last;
        last = now;
        return still;
      },
      kRunDeadlineMs);
}

// A run function that starts the engine only once Cancel was pressed (the
// engine clears cancel when its run starts); gives up with errors when no
// press comes.
inline int32_t RunOnceCancelled(CrapsSim* sim) {
  SimSetup& setup = *RVGetSimSetup(sim);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRunDeadlineMs);
  while (LoadShared(setup.cancel) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) return SIM_RESULT_ERRORS;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return RVRunSim(sim);
}

// Cancels the run when the scope ends, also when an assertion returns from
// it early, so that an endless run always ends.
class CancelAtExit {
 public:
  explicit CancelAtExit(SimSetup& setup) : setup_(setup) {}
  ~CancelAtExit() { StoreShared(setup_.cancel, int32_t{1}); }
  CancelAtExit(const CancelAtExit&) = delete;
  CancelAtExit& operator=(const CancelAtExit&) = delete;

 private:
  SimSetup& setup_;
};

}  // namespace rolvane::testing
