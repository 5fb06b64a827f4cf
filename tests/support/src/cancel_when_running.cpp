/*
 * Cancels a simulation run from a second thread as soon as the shared running field is nonzero,
 * looking once a millisecond.
 */
#include "test_support/cancel_when_running.h"

#include <gtest/gtest.h>

#include <chrono>

CancelWhenRunning::CancelWhenRunning(SimSetup& setup)
    : canceller_([this, &setup] {
        // Bounds the wait for the run's start; reached only when a test fails.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::atomic_ref<int32_t>(setup.running).load() == 0) {
          if (runReturned_) return;
          if (std::chrono::steady_clock::now() > giveUp) {
            ADD_FAILURE() << "the run did not start";
            return;
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::atomic_ref<int32_t>(setup.cancel).store(1);
      }) {}

CancelWhenRunning::~CancelWhenRunning() {
  // Set before the join, so a thread still waiting for the start leaves at its next look instead
  // of holding the join.
  runReturned_ = true;
  canceller_.join();
}
