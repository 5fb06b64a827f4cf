/*
 * Keeps the current simulation, the options that point at it and the loaded modules in step. Open
 * comes first, then LoadBetModules, which writes into the simulation Open made. Later simulations
 * come from NewSimulation and end in either ReplaceSimulation or DiscardSimulation.
 */
#include <session/session.h>

#include <settings/setup_records.h>

namespace rolvane {

namespace {

// Not owned: Open sets it and Close clears it.
Session* gSession = nullptr;

// Help is the program's own: a folder of the same name elsewhere (such as
// the current folder) must not replace it.
constexpr const char* kHelpFolderName = "help";

}  // namespace

Session* TheSession() { return gSession; }

Session::~Session() { Close(); }

bool Session::Open(const std::filesystem::path& programFolder) {
  settingsModified_ = false;
  programFolder_ = programFolder;
  helpFilePath_ = programFolder / kHelpFolderName;
  options_.SetProgramFolder(programFolder);
  // Set before the engine is asked, so TheSession() answers with this object even when Open
  // returns false, until Close.
  gSession = this;
  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  if (sim_ == nullptr) return false;
  options_.SetSimulation(sim_);
  options_.SetDefaults();
  return true;
}

bool Session::LoadBetModules(const RVHostServices* services) {
  // The services are handed over before the modules load.
  modules_.SetHostServices(services);
  const bool found = modules_.LoadFrom(programFolder_) > 0;
  SimSetup& setup = *CurrentSimSetup();
  setup.modules = found ? modules_.Table() : nullptr;
  setup.moduleCount = found ? modules_.Count() : 0;
  return found;
}

void Session::Close() {
  if (sim_ != nullptr) {
    // Module instances are deleted by their modules, so before the
    // libraries go.
    options_.Clear(sim_, false);
    // The simulation lets go of the module table before UnloadAll, so it never points into
    // unloaded libraries.
    SimSetup& setup = *CurrentSimSetup();
    setup.modules = nullptr;
    setup.moduleCount = 0;
    modules_.UnloadAll();
    RVDeleteCrapsSim(sim_);
    sim_ = nullptr;
    options_.SetSimulation(nullptr);
  }
  // Another session may have been opened since; its registration is left alone.
  if (gSession == this) gSession = nullptr;
}

void Session::InitNewShooter(Shooter& shooter) const { ::InitNewShooter(*CurrentSimSetup(), shooter); }

void Session::InitNewSpot(TableSpot& spot) const { ::InitNewSpot(spot); }

void Session::InitNewWalkup(Walkup& walkup) const { ::InitNewWalkup(*CurrentSimSetup(), walkup); }

BetModule* Session::ModuleTable() { return modules_.Count() > 0 ? modules_.Table() : nullptr; }

// The caller owns the result until it is replaced in or discarded. The current simulation is not
// touched.
CrapsSim* Session::NewSimulation() {
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  if (sim == nullptr) return nullptr;
  SimSetup& setup = *RVGetSimSetup(sim);
  setup.modules = modules_.Table();
  setup.moduleCount = modules_.Count();
  return sim;
}

void Session::DiscardSimulation(CrapsSim* sim) {
  if (sim == nullptr || sim == sim_) return;
  options_.Clear(sim, false);
  RVDeleteCrapsSim(sim);
}

void Session::ReplaceSimulation(CrapsSim* sim) {
  if (sim == nullptr || sim == sim_) return;
  CrapsSim* old = sim_;
  // The options move to the new simulation before the old one is deleted, so they never hold a
  // dead pointer.
  sim_ = sim;
  options_.SetSimulation(sim_);
  if (old != nullptr) {
    options_.Clear(old, false);
    RVDeleteCrapsSim(old);
  }
}

bool Session::ClearSettings(bool resetWarnings) {
  // Created first, so that a failure returns with the old settings intact.
  CrapsSim* fresh = NewSimulation();
  if (fresh == nullptr) return false;
  // The warning flags live in the options: reset them with the old arrays.
  options_.Clear(sim_, resetWarnings);
  ReplaceSimulation(fresh);
  options_.currentSettingsFile.clear();
  return true;
}

}  // namespace rolvane
