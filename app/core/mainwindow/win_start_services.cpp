// Services of the main window that the editors and commands call: new
// records, new and replaced simulations, clearing the settings.
#include "mainwindow/win_start.h"

#include <settings/setup_records.h>

namespace rolvane {

void WinStart::InitNewShooter(Shooter& shooter) const { ::InitNewShooter(*CurrentSimSetup(), shooter); }

void WinStart::InitNewSpot(TableSpot& spot) const { ::InitNewSpot(spot); }

void WinStart::InitNewWalkup(Walkup& walkup) const { ::InitNewWalkup(*CurrentSimSetup(), walkup); }

int32_t WinStart::ModuleCount() const { return modules_.Count(); }

BetModule* WinStart::ModuleTable() { return modules_.Count() > 0 ? modules_.Table() : nullptr; }

CrapsSim* WinStart::NewSimulation() const {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  if (sim == nullptr) return nullptr;
  SimSetup& setup = *RVGetSimSetup(sim);
  setup.modules = const_cast<BetModuleLibraries&>(modules_).Table();
  setup.moduleCount = modules_.Count();
  return sim;
}

void WinStart::DiscardSimulation(CrapsSim* sim) {
  if (sim == nullptr || sim == sim_) return;
  options_.Clear(sim, false);
  RVDeleteCrapsSim(sim);
}

void WinStart::ReplaceSimulation(CrapsSim* sim) {
  if (sim == nullptr || sim == sim_) return;
  CrapsSim* old = sim_;
  sim_ = sim;
  options_.SetSimulation(sim_);
  if (old != nullptr) {
    options_.Clear(old, false);
    RVDeleteCrapsSim(old);
  }
}

void WinStart::SetLastReportFile(const std::filesystem::path& path) {
  lastReportFile_ = path;
  lastReportFileText_ = path.string();
}

void WinStart::ClearSettings(bool ask) {
  bool resetWarnings = false;
  if (ask && !(confirmClearSettings_ && confirmClearSettings_(resetWarnings))) return;
  CrapsSim* fresh = NewSimulation();
  if (fresh == nullptr) return;
  // The warning flags live in the options: reset them with the old arrays.
  options_.Clear(sim_, resetWarnings);
  ReplaceSimulation(fresh);
  options_.currentSettingsFile.clear();
  UpdateWindowTitle();
}

}  // namespace rolvane
