// SIGINT, SIGTERM and SIGHUP (a closed terminal) during an unattended run:
// instead of killing the program half-way through its report, they ask the
// run to stop, so the report is finished as a cancelled run and the program
// ends normally. A hang-up that was ignored when the run began (nohup) stays
// ignored.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace rolvane {

class StopSignals : public QObject {
 public:
  // onStop runs on the UI thread, once per signal received, while this
  // object lives; the signals' earlier handling comes back with its end.
  explicit StopSignals(std::function<void()> onStop);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool Received() const { return received_; }

 private:
  void OnSignalByte();

  std::function<void()> onStop_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool received_ = false;
};

}  // namespace rolvane
