// Painting hands image work to Qt's global thread pool. Its threads let go
// of their per-thread data only as they end, a moment after the pool has
// deleted them. In a leak-checked build the checker runs at exit and must not
// find one half way, so a process that painted lets those threads end first.
// Elsewhere this costs nothing: the pool's own clean-up at exit suffices.
#pragma once

#include <QThreadPool>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace rolvane {

// The process's threads as the system lists them; 0 where it does not.
inline int CountProcessThreads() {
  std::error_code error;
  int count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
    ++count;
  return count;
}

// threadsToKeep: the count before any painting (CountProcessThreads). The
// wait is bounded, in case some other thread never ends.
inline void LetQtPoolThreadsEnd([[maybe_unused]] int threadsToKeep) {
#ifdef ROLVANE_LEAK_CHECKED
  QThreadPool::globalInstance()->waitForDone();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (CountProcessThreads() > threadsToKeep && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
}

}  // namespace rolvane
