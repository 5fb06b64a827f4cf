// When a run reads its clock: after as many throws as took about a quarter
// of a second at the pace of the latest readings. The progress window shows
// a time figure from the clock, so it stays fresh for a slow betting script
// as for a fast table, and a fast run still reads the clock only once in
// tens of thousands of throws.
#pragma once

#include <cstdint>

namespace tumblecore {

class ClockPacer {
 public:
  // The run starts: the clock was read at `now` with `throws` thrown.
  void Start(int64_t throws, int32_t now);

  // True when the clock is due after `throws` throws.
  bool Due(int64_t throws) const { return throws >= nextRead_; }

  // The clock was read at `now` with `throws` thrown: sets the next reading.
  void Read(int64_t throws, int32_t now);

  static constexpr int64_t kTargetMilliseconds = 250;
  static constexpr int64_t kMostThrowsBetweenReadings = int64_t{1} << 16;

 private:
  int64_t lastThrows_ = 0;
  int32_t lastTime_ = 0;
  int64_t interval_ = 1;
  int64_t nextRead_ = 1;
};

}  // namespace tumblecore
