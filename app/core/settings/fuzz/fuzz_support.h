// What the settings fuzz targets share: a fresh simulation with a betting
// module per input, and the inputs they pass over.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fake_module.h"
#include "settings/rolvane_options.h"

// A simulation that knows the test betting module, and the options on it;
// everything is freed when it ends, so the leak checker sees each input.
class FuzzSettings {
public:
  FuzzSettings() : module_(MakeFakeModule("Fake Module")) {
    sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
    SimSetup* setup = RVGetSimSetup(sim_);
    setup->modules = &module_;
    setup->moduleCount = 1;
    options.SetProgramFolder("/nonexistent-rolvane-program");
    options.SetDefaults();
    options.SetSimulation(sim_);
  }
  ~FuzzSettings() {
    options.Clear(sim_, false);
    RVDeleteCrapsSim(sim_);
  }
  FuzzSettings(const FuzzSettings&) = delete;
  FuzzSettings& operator=(const FuzzSettings&) = delete;

  RolvaneOptions options;

private:
  BetModule module_;
  CrapsSim* sim_ = nullptr;
};

// load_file reads whatever file an input names (a device that never ends, a
// pipe); the targets read only their input.
inline bool NamesOtherFiles(const std::string& text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("load_file") != std::string::npos;
}
