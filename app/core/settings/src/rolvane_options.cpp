/*
 * Finds and opens settings files for the reader, resets the options, and frees the setup arrays of
 * a simulation. A load resolves its path, checks the version tag and then lets ReadSettings write
 * straight into the current simulation, so SetSimulation must come first. Since load_file enters
 * Load again from inside a read, the nesting depth and the folder for relative names are members
 * that each level restores.
 */
#include "settings/rolvane_options.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include <datafile/data_file.h>

#include "settings/settings_tags.h"
#include "settings/setup_records.h"
#include "settings/settings_text.h"

namespace fs = std::filesystem;

void RolvaneOptions::SetDefaults() {
  outputFile = "rvsim.txt";
  lastError.clear();
  // Copies the folder as it is now, so SetProgramFolder has to run before SetDefaults.
  settingsFolder = programFolder_.string();
  currentSettingsFile.clear();
  autorun = false;
  autorunRor = false;
  replaceFile = false;
  optReturn.fill(0);
  optDiceSets.fill(0);
  rorcalcEarnings = 0.0;
  rorcalcSd = 0.0;
  lastShooter = 0;
  lastBetSystem = 0;
  warnProTest = warnFirstHelp = warnWizard = warnFirstTime = tossbookWin = true;
  psolveNumRolls = kDefaultSolverRolls;
  psolvePro1Passes = kDefaultSolverPro1Passes;
  psolveSolveAll = true;
  tossbookSource = true;
}

void RolvaneOptions::SetProgramFolder(const fs::path& folder) {
  programFolder_ = folder;
  programFolderWritable_ = ::access(folder.c_str(), W_OK) == 0;
}

// The order is the search priority. An empty user folder is left out because it would only repeat
// the relative name in the current folder.
std::vector<fs::path> RolvaneOptions::DefaultFileCandidates() const {
  std::vector<fs::path> candidates{fs::path(kDefaultSettingsFileName), programFolder_ / kDefaultSettingsFileName};
  if (!userDataFolder_.empty()) candidates.push_back(userDataFolder_ / kDefaultSettingsFileName);
  return candidates;
}

bool RolvaneOptions::GetSettingsPath(fs::path& out, const fs::path* path) const {
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  if (path) {
    out = *path;
    return fs::exists(out, error);
  }
  for (const fs::path& candidate : DefaultFileCandidates()) {
    if (fs::exists(candidate, error)) {
      out = candidate;
      return true;
    }
  }
  // A new default file goes beside the program, or, where the program
  // folder cannot be written (an installed program), into the user's folder.
  out = programFolderWritable_ || userDataFolder_.empty() ? programFolder_ / kDefaultSettingsFileName
                                                         : userDataFolder_ / kDefaultSettingsFileName;
  return false;
}

bool RolvaneOptions::FindStartupFile(fs::path& out) const {
  std::error_code error;
  for (const fs::path& source : {programFolder_ / kStartupFileName, programFolder_ / "resources" / kStartupFileName}) {
    if (fs::exists(source, error)) {
      out = source;
      return true;
    }
  }
  return false;
}

void RolvaneOptions::RemoveLeftoverSaves() const {
  std::error_code error;
  for (const fs::path& candidate : DefaultFileCandidates()) {
    fs::path temporary = candidate;
    // += extends the file name itself, giving Rolvane.dat.saving; / would name a file inside a
    // folder called Rolvane.dat.
    temporary += kSaveTemporarySuffix;
    fs::remove(temporary, error);
  }
}

bool RolvaneOptions::Fail(const std::string& message) {
  // The first message wins, so the detailed cause survives when outer calls fail in turn.
  if (lastError.empty()) lastError = message;
  return false;
}

bool RolvaneOptions::Load(const fs::path* path) {
  lastError.clear();
  if (loadDepth_ == 0) warnings.clear();
  fs::path resolved;
  const bool defaultFile = path == nullptr;
  if (!GetSettingsPath(resolved, path)) {
    // A missing default file is a normal first start, which takes the
    // shipped start-up settings; a named file that is missing is an error
    // the user must hear of.
    if (!defaultFile) return Fail(FormatText("Could not open options file: %s", resolved.c_str()));
    if (!FindStartupFile(resolved)) return true;
  }
  std::error_code error;
  // Depths 0 to 7 may read, and a ninth nested file is refused; this also ends a file that loads
  // itself.
  if (loadDepth_ >= kMaxLoadFileDepth)
    return Fail(FormatText("Settings files load each other too deeply: %s", resolved.c_str()));

  DataFile file;
  if (!file.OpenRead(resolved.c_str(), kSettingsTags)) {
    std::string message = FormatText("Could not open options file: %s", resolved.c_str());
    if (file.NoRegularFile()) message += std::string("\n") + file.ErrorText();
    return Fail(message);
  }
  // Checked before anything is stored, so a file of another kind leaves the setup and options as
  // they were.
  if (!file.ExpectTag(TagNumber(SettingsTag::kRolvaneV1_0))) {
    std::string message = FormatText("Invalid Rolvane file: %s", resolved.c_str());
    if (file.LineTooLong()) message += std::string("\n") + file.ErrorText();
    file.Close();
    return Fail(message);
  }
  // No return may come between here and the decrement, or later loads would start too deep and
  // resolve names from the wrong folder.
  ++loadDepth_;
  // A load_file inside this file names its file from this file's folder.
  const fs::path namingFolder = std::exchange(readingFolder_, fs::absolute(resolved, error).parent_path());
  const bool loaded = ReadSettings(file, defaultFile);
  // Back to the outer file's folder for its remaining lines: after /a/x loads sub/y, names count
  // from /a again, not /a/sub.
  readingFolder_ = namingFolder;
  --loadDepth_;
  return loaded;
}

// Shooters and walkups may still point at the freed systems; the caller must re-aim those
// references or free their owners too.
void RolvaneOptions::FreeBetSystems(CrapsSim* sim) {
  if (!sim) sim = sim_;
  if (!sim) return;
  SimSetup& setup = *RVGetSimSetup(sim);
  for (int i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
    // The module deletes its own instance data, which must happen while the array holding the
    // system still exists.
    if (system.module && system.module->InstDel && system.instance) system.module->InstDel(&system);
    system.instance = nullptr;
  }
  FreeBetSystemArray(setup.betSystems);
  setup.betSystems = nullptr;
  setup.betSystemCount = 0;
}

bool RolvaneOptions::Clear(CrapsSim* sim, bool resetWarnings) {
  if (resetWarnings) warnProTest = warnFirstHelp = warnWizard = warnFirstTime = tossbookWin = true;
  if (!sim) sim = sim_;
  if (!sim) return true;
  SimSetup& setup = *RVGetSimSetup(sim);
  FreeBetSystems(sim);
  FreeShooterArray(setup.shooters);
  setup.shooters = nullptr;
  setup.shooterCount = 0;
  // The count is needed to reach each spot's walkups, so it is zeroed only afterwards.
  FreeSpotArray(setup.spots, setup.spotCount);
  setup.spots = nullptr;
  setup.spotCount = 0;
  return true;
}
