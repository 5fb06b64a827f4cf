// Writing a settings file: the rows in their fixed order, betting systems
// before shooters before spots, because a reader resolves references by the
// names it has already read.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include <datafile/data_file.h>
#include <datafile/module_line_callbacks.h>

#include "settings/rolvane_options.h"
#include "settings/settings_tags.h"
#include "settings/settings_text.h"
#include "settings/setup_limits.h"
#include "table_rule_fields.h"

namespace fs = std::filesystem;

namespace {

const char* NameOrNull(const BetSystem* system) { return system ? system->name : kNullReference; }

void WriteTableRules(DataFile& file, const TableRules& rules) {
  const auto fields = StoredTableRuleFields(rules);
  for (int i = 0; i < kStoredTableRuleCount; ++i) file.WriteInt(TAG_TABLE_MIN + i, *fields[i]);
}

void WriteShooter(DataFile& file, const Shooter& shooter) {
  file.WriteTag(TAG_SHOOTER_START);
  file.WriteString(TAG_SHOOTER_NAME, shooter.shooter_name);
  file.WriteString(TAG_SHOOTER_SYSTEM, NameOrNull(shooter.shooter_system));
  file.WriteInt(TAG_SHOOTER_THROW_TYPE, shooter.shooter_throw_type);
  if (shooter.shooter_throw_type == THROW_PRO_TEST) {
    const ProTestRecord& test = shooter.proTest;
    file.WriteInt(TAG_SHOOTER_K1_PASS, test.shooter_k1_pass);
    file.WriteInt(TAG_SHOOTER_K2_PASS, test.shooter_k2_pass);
    file.WriteInt(TAG_SHOOTER_K3_FAIL, test.shooter_k3_fail);
    file.WriteInt(TAG_SHOOTER_K_NUM_ROLLS, test.shooter_k_num_rolls);
    file.WriteInt(TAG_SHOOTER_K_CONF, test.shooter_k_conf);
    file.WriteInt(TAG_SHOOTER_USE_K1, test.shooter_use_k1);
    file.WriteInt(TAG_SHOOTER_USE_K2, test.shooter_use_k2);
    file.WriteInt(TAG_SHOOTER_USE_K3, test.shooter_use_k3);
  } else if (shooter.shooter_throw_type == THROW_SRR) {
    file.WriteDouble(TAG_SHOOTER_SRR, shooter.shooter_srr);
    file.WriteDouble(TAG_SHOOTER_SRR_MAX, shooter.shooter_srr_max);
  }
  file.WriteTag(TAG_SHOOTER_END);
}

void WriteSpot(DataFile& file, const TableSpot& spot) {
  // A walkup without a shooter cannot be named in the file; it is left out.
  int written = 0;
  for (int w = 0; w < spot.walkupCount; ++w)
    if (spot.walkups[w].walkup_shooter) ++written;
  file.WriteInt(TAG_SPOT_START, written);
  for (int w = 0; w < spot.walkupCount; ++w) {
    const Walkup& walkup = spot.walkups[w];
    if (!walkup.walkup_shooter) continue;
    file.WriteTag(TAG_WALKUP_START);
    file.WriteString(TAG_WALKUP_SHOOTER, walkup.walkup_shooter->shooter_name);
    file.WriteInt(TAG_WALKUP_FREQ, walkup.walkup_freq);
    file.WriteInt(TAG_WALKUP_DURATION, walkup.walkup_duration);
    file.WriteInt(TAG_WALKUP_BET_METHOD, walkup.walkup_bet_method);
    if (walkup.walkup_bet_method == BET_METHOD_ALTERNATE)
      file.WriteString(TAG_WALKUP_ALT_SYSTEM, NameOrNull(walkup.walkup_alt_system));
    file.WriteTag(TAG_WALKUP_END);
  }
  file.WriteTag(TAG_SPOT_END);
}

// The rename itself is an entry of the folder: synced too, so it is not
// lost with a power failure after the save reported success.
void SyncFolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

bool RolvaneOptions::WriteSettings(DataFile& file, bool defaultFile) {
  const SimSetup& setup = *Setup();
  file.WriteTag(TAG_ROLVANE_V_1_0);
  if (defaultFile) {
    file.WriteString(TAG_SAVE_DIR, settingsFolder.c_str());
    file.WriteBool(TAG_WARN_PRO_TEST, warnProTest);
    file.WriteBool(TAG_WARN_FIRST_HELP, warnFirstHelp);
    file.WriteBool(TAG_WARN_WIZARD, warnWizard);
    file.WriteBool(TAG_WARN_FIRST_TIME, warnFirstTime);
    file.WriteBool(TAG_TOSSBOOK_WIN, tossbookWin);
    file.WriteInt(TAG_PSOLVE_NUM_ROLLS, psolveNumRolls);
    file.WriteInt(TAG_PSOLVE_PRO1_PASSES, psolvePro1Passes);
    file.WriteBool(TAG_PSOLVE_SOLVE_ALL, psolveSolveAll);
    file.WriteDouble(TAG_RORCALC_EARNINGS, rorcalcEarnings);
    file.WriteDouble(TAG_RORCALC_SD, rorcalcSd);
  }
  file.WriteInt64(TAG_ROR_SESSIONS, setup.ror_sessions);
  file.WriteInt64(TAG_ROR_MAX_ROUNDS, setup.ror_max_rounds);
  file.WriteInt(TAG_ROR_UPPER_LIMIT, setup.ror_upper_limit);
  file.WriteInt(TAG_ROR_LOWER_LIMIT, setup.ror_lower_limit);
  file.WriteInt(TAG_LAST_SHOOTER, lastShooter);
  file.WriteInt(TAG_LAST_BET_SYSTEM, lastBetSystem);
  file.WriteInt64(TAG_NUM_ROUNDS, setup.num_rounds);
  file.WriteInt(TAG_ROUNDS_TYPE, setup.rounds_type);
  file.WriteInt(TAG_SIM_TYPE, setup.sim_type);
  file.WriteInt(TAG_OUTPUT_TYPE, setup.output_type);
  file.WriteString(TAG_OUTPUT_FILE, outputFile.c_str());
  file.WriteInt(TAG_DEBUG_OUTPUT, setup.debug_output);
  file.WriteUShort(TAG_RANDOM_SEED, setup.random_seed);
  file.WriteInt(TAG_RANDOM_SIM, setup.random_sim);
  file.WriteBool(TAG_REPLACE_FILE, replaceFile);
  for (int i = 0; i < 11; ++i) file.WriteInt(TAG_OPT_RETURN_2 + i, optReturn[i]);
  for (int i = 0; i < 8; ++i) file.WriteInt(TAG_COME_OUT_LEFT + i, optDiceSets[i]);
  WriteTableRules(file, setup.tableRules);

  file.WriteInt(TAG_BET_SYSTEMS_START, setup.betSystemCount);
  for (int i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
    file.WriteTag(TAG_BET_SYSTEM_START);
    file.WriteString(TAG_BET_SYSTEM_NAME, system.name);
    file.WriteString(TAG_BET_SYSTEM_SYSTEM_NAME, system.module ? system.module->name : kNullReference);
    if (system.module) {
      file.WriteTag(TAG_BET_SYSTEM_DATA);
      if (!system.module->InstSave || !system.module->InstSave(&system, &file, WriteModuleLine))
        return Fail("Could not save bet system instance data");
    }
    file.WriteTag(TAG_BET_SYSTEM_END);
  }
  file.WriteTag(TAG_BET_SYSTEMS_END);

  file.WriteInt(TAG_SHOOTERS_START, setup.shooterCount);
  for (int i = 0; i < setup.shooterCount; ++i) WriteShooter(file, setup.shooters[i]);
  file.WriteTag(TAG_SHOOTERS_END);

  file.WriteInt(TAG_SPOTS_START, setup.spotCount);
  for (int i = 0; i < setup.spotCount; ++i) WriteSpot(file, setup.spots[i]);
  file.WriteTag(TAG_SPOTS_END);
  file.WriteTag(TAG_ROLVANE_END);
  return true;
}

bool RolvaneOptions::Save(const fs::path* path) {
  lastError.clear();
  if (!Setup()) return Fail("Could not save the settings: there is no simulation");
  // A file the reader would refuse or misread must never replace one it reads.
  if (const std::string reason = UnsavableSetupReason(*Setup()); !reason.empty())
    return Fail("Could not save the settings. " + reason);
  fs::path resolved;
  const bool defaultFile = path == nullptr;
  GetSettingsPath(resolved, path);

  // Write beside the old file and rename over it only when all went well,
  // so a failed save never costs the user the settings they had.
  fs::path temporary = resolved;
  temporary += kSaveTemporarySuffix;
  DataFile file;
  if (!file.OpenWrite(temporary.c_str(), kSettingsTags, false))
    return Fail(FormatText("Could not open output file: %s", resolved.c_str()));
  file.SetScrambleOnWrite(defaultFile);
  // The new file is on the disk before it replaces the old one, so a power
  // loss leaves one whole file or the other.
  const bool written = WriteSettings(file, defaultFile) && file.Sync();
  const bool closed = file.Close();
  std::error_code error;
  if (!written || !closed) {
    fs::remove(temporary, error);
    return Fail(FormatText("Could not write output file: %s", resolved.c_str()));
  }
  fs::rename(temporary, resolved, error);
  if (error) {
    fs::remove(temporary, error);
    return Fail(FormatText("Could not replace output file: %s", resolved.c_str()));
  }
  SyncFolderOf(resolved);
  return true;
}
