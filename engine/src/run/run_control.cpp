/*
 * Sleeps the calling thread in half-second steps; cancel is tested only after a sleep, so without
 * a pause it goes unnoticed here.
 */
#include "run/run_control.h"

#include <chrono>
#include <thread>

namespace tumblecore {

bool WaitWhilePaused(SimSetup& setup) {
  while (PauseRequested(setup)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (CancelRequested(setup)) return true;
  }
  return false;
}

}  // namespace tumblecore
