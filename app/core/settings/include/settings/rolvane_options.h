// RolvaneOptions: the program's settings that are not part of a simulation,
// and the settings file that stores them together with the current
// simulation's setup (rounds, table rules, betting systems, shooters, spots).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include <rolvane/bet_module.h>

class DataFile;

class RolvaneOptions {
public:
  RolvaneOptions() = default;

  // Where the settings live: the simulation whose setup is read and written,
  // and the program folder (default settings folder and default file place).
  void SetSimulation(CrapsSim* sim) { sim_ = sim; }
  CrapsSim* Simulation() const { return sim_; }
  SimSetup* Setup() const { return sim_ ? RVGetSimSetup(sim_) : nullptr; }
  void SetProgramFolder(const std::filesystem::path& folder);
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  // The per-user folder that holds the default file when the program folder
  // cannot be written.
  void SetUserDataFolder(const std::filesystem::path& folder) { userDataFolder_ = folder; }
  // Set from the folder's permissions by SetProgramFolder; tests change it.
  void SetProgramFolderWritable(bool writable) { programFolderWritable_ = writable; }

  void SetDefaults();

  // The given path, or the default settings file: the first Rolvane.dat of
  // the current folder, the program folder and the per-user folder. When
  // none exists, the place a new one is saved to: the program folder, or
  // the per-user folder when the program folder cannot be written. Answers
  // whether the file exists.
  bool GetSettingsPath(std::filesystem::path& out, const std::filesystem::path* path = nullptr) const;
  // The shipped start-up settings (startup.dat in the program folder or its
  // resources), read in place of a default file that does not exist yet.
  bool FindStartupFile(std::filesystem::path& out) const;
  // Removes what a save that was killed half-way left beside the default file.
  void RemoveLeftoverSaves() const;

  // Writes the settings file (null: the default file, scrambled). The file is
  // written beside the old one and renamed over it, so a failed save keeps
  // the old file.
  bool Save(const std::filesystem::path* path = nullptr);
  // Reads a settings file into the current simulation and the options (null:
  // the default file; while there is none, the start-up settings). A missing
  // default file reads nothing and succeeds.
  bool Load(const std::filesystem::path* path = nullptr);
  // Reads tag lines from an open file up to the end tag.
  bool ReadSettings(DataFile& file, bool defaultFile);
  // Reads the settings items of a command-line text.
  bool LoadCommandLine(const std::string& commandLineText);

  // Frees the setup arrays of sim (null: the current simulation); with
  // resetWarnings the five warning flags become true again.
  bool Clear(CrapsSim* sim, bool resetWarnings);
  void FreeBetSystems(CrapsSim* sim);

  const std::string& LastError() const { return lastError; }
  // Values of the last load that were refused and replaced by their
  // defaults (a load with warnings still succeeds).
  const std::vector<std::string>& Warnings() const { return warnings; }

  // --- Fields, in the order of the settings they hold.
  std::string outputFile;       // output_file
  std::string lastError;
  std::vector<std::string> warnings;
  std::string settingsFolder;   // save_dir
  std::string currentSettingsFile;  // empty: the default settings file
  bool autorun = false;
  bool autorunRor = false;
  bool replaceFile = false;
  std::array<int32_t, 11> optReturn{};         // opt_return_2 .. opt_return_12
  std::array<DieOrientation, 8> optDiceSets{};  // come_out_left .. point_68_right
  double rorcalcEarnings = 0.0;
  double rorcalcSd = 0.0;
  int32_t lastShooter = 0;
  int32_t lastBetSystem = 0;
  bool warnProTest = true;
  bool warnFirstHelp = true;
  bool warnWizard = true;
  bool warnFirstTime = true;
  bool tossbookWin = true;
  int32_t psolveNumRolls = 100;
  int32_t psolvePro1Passes = 20;
  bool psolveSolveAll = true;
  bool tossbookSource = true;  // not stored: Windows data file at every start

private:
  bool ReadTopLevelLine(DataFile& file, int tag, bool& endReached, int& spotIndex);
  bool ReadLoadFile(DataFile& file);
  bool ReadBetSystemsBlock(DataFile& file, SimSetup& setup);
  bool ReadShootersBlock(DataFile& file, SimSetup& setup);
  bool ReadSpotsStart(DataFile& file, SimSetup& setup, int& spotIndex);
  bool ReadSpot(DataFile& file, SimSetup& setup, int& spotIndex);
  bool WriteSettings(DataFile& file, bool defaultFile);
  bool Fail(const std::string& message);
  template <typename Number>
  bool ReadChecked(DataFile& file, Number& value, std::type_identity_t<Number> fallback,
                   std::type_identity_t<Number> minimum = 0, std::type_identity_t<Number> maximum = 0);

  CrapsSim* sim_ = nullptr;
  std::filesystem::path programFolder_;
  std::filesystem::path userDataFolder_;
  bool programFolderWritable_ = true;
  std::vector<std::filesystem::path> DefaultFileCandidates() const;
  int loadDepth_ = 0;
  // Folder of the settings file being read; empty for the command line,
  // whose relative paths are taken from the current folder.
  std::filesystem::path readingFolder_;
};

// The Pro Test solver's defaults.
inline constexpr int32_t kDefaultSolverRolls = 100;
inline constexpr int32_t kDefaultSolverPro1Passes = 20;

// load_file may name a file that loads another; this bounds the chain.
inline constexpr int kMaxLoadFileDepth = 8;

// Name of the default settings file and of the shipped start file.
inline constexpr const char* kDefaultSettingsFileName = "Rolvane.dat";
inline constexpr const char* kStartupFileName = "startup.dat";
// A save writes this file beside its target and renames it over the target.
inline constexpr const char* kSaveTemporarySuffix = ".saving";
// A reference to no betting system, as the settings file writes it.
inline constexpr const char* kNullReference = "<_NULL_>";
