// Cancels a run from a second thread as soon as it shows as running, as the
// user's Cancel would while the run's own thread is busy (say, in a script
// that loops). Fails the test when the run does not start in time.
#ifndef ROLVANE_TEST_SUPPORT_CANCEL_WHEN_RUNNING_H
#define ROLVANE_TEST_SUPPORT_CANCEL_WHEN_RUNNING_H

#include <tumblecore/tumblecore.h>

#include <atomic>
#include <thread>

class CancelWhenRunning {
 public:
  explicit CancelWhenRunning(SimSetup& setup);
  // Call once the run has returned.
  ~CancelWhenRunning();
  CancelWhenRunning(const CancelWhenRunning&) = delete;
  CancelWhenRunning& operator=(const CancelWhenRunning&) = delete;

 private:
  std::atomic<bool> runReturned_{false};
  std::thread canceller_;
};

#endif
