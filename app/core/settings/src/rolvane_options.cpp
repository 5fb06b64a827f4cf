#include "settings/rolvane_options.h"

#include <system_error>

#include <datafile/data_file.h>

#include "settings/settings_tags.h"
#include "settings/setup_records.h"
#include "settings/settings_text.h"

namespace fs = std::filesystem;

void RolvaneOptions::SetDefaults() {
  outputFile = "rvsim.txt";
  lastError.clear();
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
  psolveNumRolls = 100;
  psolvePro1Passes = 20;
  psolveSolveAll = true;
  tossbookSource = true;
}

bool RolvaneOptions::GetSettingsPath(fs::path& out, const fs::path* path) const {
  std::error_code error;
  if (path) {
    out = *path;
  } else if (fs::exists(kDefaultSettingsFileName, error)) {
    out = kDefaultSettingsFileName;
  } else {
    out = programFolder_ / kDefaultSettingsFileName;
  }
  return fs::exists(out, error);
}

void RolvaneOptions::EnsureDefaultFile() const {
  std::error_code error;
  if (fs::exists(kDefaultSettingsFileName, error)) return;
  for (const fs::path& source : {fs::path(kStartupFileName), programFolder_ / kStartupFileName,
                                 programFolder_ / "resources" / kStartupFileName}) {
    if (fs::exists(source, error)) {
      fs::copy_file(source, kDefaultSettingsFileName, fs::copy_options::overwrite_existing, error);
      return;
    }
  }
}

bool RolvaneOptions::Fail(const std::string& message) {
  if (lastError.empty()) lastError = message;
  return false;
}

bool RolvaneOptions::Load(const fs::path* path) {
  lastError.clear();
  fs::path resolved;
  const bool defaultFile = path == nullptr;
  if (!GetSettingsPath(resolved, path)) {
    // A missing default file is a normal first start; a named file that is
    // missing is an error the user must hear of.
    if (defaultFile) return true;
    return Fail(FormatText("Could not open options file: %s", resolved.c_str()));
  }
  if (loadDepth_ >= kMaxLoadFileDepth)
    return Fail(FormatText("Settings files load each other too deeply: %s", resolved.c_str()));

  DataFile file;
  if (!file.OpenRead(resolved.c_str(), kSettingsTags))
    return Fail(FormatText("Could not open options file: %s", resolved.c_str()));
  if (!file.ExpectTag(TAG_ROLVANE_V_1_0)) {
    file.Close();
    return Fail(FormatText("Invalid Rolvane file: %s", resolved.c_str()));
  }
  ++loadDepth_;
  const bool loaded = ReadSettings(file, defaultFile);
  --loadDepth_;
  return loaded;
}

void RolvaneOptions::FreeBetSystems(CrapsSim* sim) {
  if (!sim) sim = sim_;
  if (!sim) return;
  SimSetup& setup = *RVGetSimSetup(sim);
  for (int i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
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
  FreeSpotArray(setup.spots, setup.spotCount);
  setup.spots = nullptr;
  setup.spotCount = 0;
  return true;
}
