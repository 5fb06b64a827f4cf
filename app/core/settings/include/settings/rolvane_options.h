// RolvaneOptions: the program's settings that are not part of a simulation,
// and the settings file that stores them together with the current
// simulation's setup (rounds, table rules, betting systems, shooters, spots).
#pragma once

#include <array>
#include <filesystem>
#include <string>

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
  void SetProgramFolder(const std::filesystem::path& folder) { programFolder_ = folder; }
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }

  void SetDefaults();

  // The given path, or the default settings file: Rolvane.dat in the current
  // folder when it exists there, else in the program folder. Answers whether
  // the file exists.
  bool GetSettingsPath(std::filesystem::path& out, const std::filesystem::path* path = nullptr) const;

  // First start: copies startup.dat to Rolvane.dat in the current folder when
  // Rolvane.dat is missing there and startup.dat exists (current folder first,
  // then the program folder's resources).
  void EnsureDefaultFile() const;

  // Writes the settings file (null: the default file, scrambled). The file is
  // written beside the old one and renamed over it, so a failed save keeps
  // the old file.
  bool Save(const std::filesystem::path* path = nullptr);
  // Reads a settings file into the current simulation and the options (null:
  // the default file). A missing file reads nothing and succeeds.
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

  // --- Fields, in the order of the settings they hold.
  std::string outputFile;       // output_file
  std::string lastError;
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

  CrapsSim* sim_ = nullptr;
  std::filesystem::path programFolder_;
  int loadDepth_ = 0;
};

// load_file may name a file that loads another; this bounds the chain.
inline constexpr int kMaxLoadFileDepth = 8;

// Name of the default settings file and of the shipped start file.
inline constexpr const char* kDefaultSettingsFileName = "Rolvane.dat";
inline constexpr const char* kStartupFileName = "startup.dat";
// A reference to no betting system, as the settings file writes it.
inline constexpr const char* kNullReference = "<_NULL_>";
