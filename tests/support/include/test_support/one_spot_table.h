// A simulation around one betting system: one shooter at the only spot, who
// walks up for every hand and bets with the system. Set up for a run of
// throws without a report; a test changes what it needs through the records.
#ifndef ROLVANE_TEST_SUPPORT_ONE_SPOT_TABLE_H
#define ROLVANE_TEST_SUPPORT_ONE_SPOT_TABLE_H

#include <rolvane/bet_module.h>

#include <cstdint>
#include <string>
#include <vector>

class OneSpotTable {
 public:
  // The system belongs to `module`, which must outlive the table; the
  // shooter throws at random until a test says otherwise.
  OneSpotTable(BetModule& module, const char* systemName, const char* shooterName, uint16_t randomSeed);
  ~OneSpotTable();
  OneSpotTable(const OneSpotTable&) = delete;
  OneSpotTable& operator=(const OneSpotTable&) = delete;

  CrapsSim* Sim() const { return sim_; }
  SimSetup& Setup() { return *setup_; }
  BetSystem& System() { return system_; }
  Shooter& ShooterRecord() { return shooter_; }
  const Shooter& ShooterRecord() const { return shooter_; }

  // Runs for a number of throws; answers RVRunSim's result.
  int32_t RunThrows(int64_t throws);
  // Runs as set up, with a text report at `path`; answers RVRunSim's result
  // and the report's lines, and removes the file.
  int32_t RunWithTextReport(const std::string& path, std::vector<std::string>& lines);

 private:
  CrapsSim* sim_ = nullptr;
  SimSetup* setup_ = nullptr;
  BetSystem system_{};
  Shooter shooter_{};
  Walkup walkup_{};
  TableSpot spot_{};
};

#endif
