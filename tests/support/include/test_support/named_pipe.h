// A named pipe where a reader expects a file, for the tests that a reader
// refuses it at once. A reader that opened it anyway would wait for a
// writer for ever; a watch thread frees a read still waiting at the deadline
// by opening the pipe's writing end, so the test fails instead of hanging.
// The read itself runs on the calling thread, so it may be a window's.
#ifndef ROLVANE_TEST_SUPPORT_NAMED_PIPE_H
#define ROLVANE_TEST_SUPPORT_NAMED_PIPE_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_.string());
  }
  ~NamedPipe() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // True when read ended within the deadline.
  bool ReadEndsInTime(const std::function<void()>& read) const {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool freed = false;
    std::thread watch([&] {
      std::unique_lock lock(mutex);
      if (ended.wait_for(lock, kDeadline, [&] { return done; })) return;
      freed = true;
      // The reader may open the pipe again after each free: free it until it ends.
      while (!done) {
        lock.unlock();
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        lock.lock();
        ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; });
      }
    });
    read();
    {
      const std::lock_guard lock(mutex);
      done = true;
    }
    ended.notify_one();
    watch.join();
    return !freed;
  }

 private:
  static constexpr std::chrono::seconds kDeadline{10};
  std::filesystem::path path_;
};

#endif
