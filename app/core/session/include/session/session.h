// Session: what the user works on, apart from any window. It owns the
// current engine simulation, the loaded betting modules and their table,
// the settings (RolvaneOptions), the program folder with its help folder,
// and whether the settings changed since they were last loaded or saved.
// The main window owns the session and hands it to the dialogs that edit it.
#pragma once

#include <modules/bet_module_loader.h>
#include <rolvane/bet_module.h>
#include <settings/rolvane_options.h>

#include <cstdint>
#include <filesystem>

namespace rolvane {

class Session {
 public:
  Session() = default;
  ~Session();  // closes
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the session in programFolder with a first simulation and the
  // default settings; it becomes TheSession(). False when the engine gives
  // no simulation.
  bool Open(const std::filesystem::path& programFolder);
  // Loads the betting modules of the program folder, handing them services,
  // into the current simulation. False when the folder holds no module files.
  bool LoadBetModules(const RVHostServices* services);
  // Clears the simulation (its module instances go first), unloads the
  // modules and deletes the simulation. Nothing happens when not open.
  void Close();

  // --- The simulation.
  CrapsSim* Simulation() const { return sim_; }
  SimSetup* CurrentSimSetup() const { return sim_ ? RVGetSimSetup(sim_) : nullptr; }
  void InitNewShooter(Shooter& shooter) const;
  void InitNewSpot(TableSpot& spot) const;
  void InitNewWalkup(Walkup& walkup) const;
  // A new engine simulation that knows the loaded betting modules.
  CrapsSim* NewSimulation();
  // Makes sim current; the old one is cleared (its module instances
  // deleted) and deleted.
  void ReplaceSimulation(CrapsSim* sim);
  // Clears and deletes a simulation that never became current.
  void DiscardSimulation(CrapsSim* sim);
  // Empties the settings into a new simulation with the same modules and
  // forgets the settings file; resetWarnings sets the warning flags again.
  // False when the engine gives no simulation (nothing changes then).
  bool ClearSettings(bool resetWarnings);

  // --- The modules, the settings and the program folder.
  int32_t ModuleCount() const { return modules_.Count(); }
  // Null while no module is loaded.
  BetModule* ModuleTable();
  RolvaneOptions& Options() { return options_; }
  const RolvaneOptions& Options() const { return options_; }
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  const std::filesystem::path& HelpFilePath() const { return helpFilePath_; }

  // Whether the settings changed since they were last loaded or saved.
  bool SettingsModified() const { return settingsModified_; }
  void SetSettingsModified(bool modified) { settingsModified_ = modified; }

 private:
  CrapsSim* sim_ = nullptr;
  BetModuleLibraries modules_;
  RolvaneOptions options_;
  std::filesystem::path programFolder_;
  std::filesystem::path helpFilePath_;
  bool settingsModified_ = false;
};

// The open session, for the services no window hands one to (help, module
// host services, warnings); null before it opens and after it closes.
Session* TheSession();

}  // namespace rolvane
