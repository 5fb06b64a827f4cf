#include "run/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

namespace rolvane {

namespace {

// Ctrl+C, a kill, and a closed terminal or ssh session.
constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

// The handler may only do async-signal-safe work: it writes one byte into a
// pipe that the UI thread watches.
int gSignalPipe[2] = {-1, -1};
std::array<struct sigaction, kStopSignals.size()> gPreviousActions;

void OnStopSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
  errno = saved;
}

// A run started under nohup was asked to outlive its terminal: its hang-up
// stays ignored.
bool KeepsIgnoring(int signal, const struct sigaction& previous) {
  return signal == SIGHUP && previous.sa_handler == SIG_IGN;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> onStop) : onStop_(std::move(onStop)) {
  if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::OnSignalByte);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], nullptr, &gPreviousActions[i]);
    if (!KeepsIgnoring(kStopSignals[i], gPreviousActions[i])) sigaction(kStopSignals[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &gPreviousActions[i], nullptr);
  notifier_.reset();
  ::close(gSignalPipe[0]);
  ::close(gSignalPipe[1]);
  gSignalPipe[0] = gSignalPipe[1] = -1;
}

void StopSignals::OnSignalByte() {
  char bytes[16];
  while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
  }
  received_ = true;
  if (onStop_) onStop_();
}

}  // namespace rolvane
