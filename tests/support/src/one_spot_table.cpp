/*
 * Wires a simulation to records held inside the table object: the setup points at the system,
 * shooter and spot, and the spot reaches the shooter through the walkup. The run methods adjust
 * the setup and start the engine on it.
 */
#include "test_support/one_spot_table.h"

#include "test_support/test_files.h"

#include <cstdio>
#include <filesystem>

OneSpotTable::OneSpotTable(BetModule& module, const char* systemName, const char* shooterName, uint16_t randomSeed) {
  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  setup_ = RVGetSimSetup(sim_);
  system_.module = &module;
  // A name longer than the record's field is cut, and still terminated.
  std::snprintf(system_.name, sizeof system_.name, "%s", systemName);
  std::snprintf(shooter_.shooter_name, sizeof shooter_.shooter_name, "%s", shooterName);
  shooter_.shooter_system = &system_;
  shooter_.shooter_throw_type = THROW_RANDOM;
  walkup_.walkup_shooter = &shooter_;
  walkup_.walkup_freq = 1;
  walkup_.walkup_duration = -1;
  walkup_.walkup_bet_method = BET_METHOD_WITH_SHOOTER;
  spot_.walkupCount = 1;
  spot_.walkups = &walkup_;
  spot_.currentWalkup = -1;
  setup_->moduleCount = 1;
  setup_->modules = &module;
  setup_->betSystemCount = 1;
  setup_->betSystems = &system_;
  setup_->shooterCount = 1;
  setup_->shooters = &shooter_;
  setup_->spotCount = 1;
  setup_->spots = &spot_;
  setup_->output_type = OUTPUT_NONE;
  setup_->rounds_type = ROUNDS_THROWS;
  setup_->random_sim = 0;
  setup_->random_seed = randomSeed;
}

OneSpotTable::~OneSpotTable() { RVDeleteCrapsSim(sim_); }

int32_t OneSpotTable::RunThrows(int64_t throws) {
  setup_->num_rounds = throws;
  return RVRunSim(sim_);
}

// The length is whatever num_rounds holds, for instance from an earlier RunThrows.
int32_t OneSpotTable::RunWithTextReport(const std::string& path, std::vector<std::string>& lines) {
  setup_->output_type = OUTPUT_TEXT;
  setup_->reportPath = path.c_str();
  const int32_t result = RVRunSim(sim_);
  setup_->output_type = OUTPUT_NONE;
  // The path belongs to the caller, so no pointer to it may stay behind for a later run.
  setup_->reportPath = nullptr;
  lines = ReadTextLines(path);
  std::filesystem::remove(path);
  return result;
}
