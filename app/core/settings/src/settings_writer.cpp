// Writing a settings file: the rows in their fixed order, betting systems
// before shooters before spots, because a reader resolves references by the
// names it has already read.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

// A failure with the system's reason after the file, as
// "Could not open output file: /sys/x.rvs (Permission denied)".
std::string WithReason(const std::string& failure, const std::string& reason) {
  // Save passes an empty reason when the system gave none, and the message then ends without empty
  // parentheses.
  return reason.empty() ? failure : failure + " (" + reason + ")";
}

// A missing system still gets its row, with kNullReference in place of a name.
const char* NameOrNull(const BetSystem* system) { return system ? system->name : kNullReference; }

void WriteTableRules(DataFile& file, const TableRules& rules) {
  // The fields come back as pointers in tag order, so field i belongs to the tag i places after
  // table_min; i = 2, for example, is written as odds_allowed. The order in StoredTableRuleFields
  // and the order of the tags must change together.
  const auto fields = StoredTableRuleFields(rules);
  for (int i = 0; i < kStoredTableRuleCount; ++i) file.WriteInt(TagNumber(SettingsTag::kTableMin) + i, *fields[i]);
}

// Writes one shooter as a block between its start and end tags. The throw type decides which
// detail rows follow: the test record for THROW_PRO_TEST, the two ratios for THROW_SRR, and none
// for other types, so values held for a type that is not selected are not saved.
void WriteShooter(DataFile& file, const Shooter& shooter) {
  file.WriteTag(TagNumber(SettingsTag::kShooterStart));
  file.WriteString(TagNumber(SettingsTag::kShooterName), shooter.shooter_name);
  // The system is stored by name, which works because the betting systems are already in the file
  // at this point.
  file.WriteString(TagNumber(SettingsTag::kShooterSystem), NameOrNull(shooter.shooter_system));
  file.WriteInt(TagNumber(SettingsTag::kShooterThrowType), shooter.shooter_throw_type);
  if (shooter.shooter_throw_type == THROW_PRO_TEST) {
    const ProTestRecord& test = shooter.proTest;
    file.WriteInt(TagNumber(SettingsTag::kShooterK1Pass), test.shooter_k1_pass);
    file.WriteInt(TagNumber(SettingsTag::kShooterK2Pass), test.shooter_k2_pass);
    file.WriteInt(TagNumber(SettingsTag::kShooterK3Fail), test.shooter_k3_fail);
    file.WriteInt(TagNumber(SettingsTag::kShooterKNumRolls), test.shooter_k_num_rolls);
    file.WriteInt(TagNumber(SettingsTag::kShooterKConf), test.shooter_k_conf);
    file.WriteInt(TagNumber(SettingsTag::kShooterUseK1), test.shooter_use_k1);
    file.WriteInt(TagNumber(SettingsTag::kShooterUseK2), test.shooter_use_k2);
    file.WriteInt(TagNumber(SettingsTag::kShooterUseK3), test.shooter_use_k3);
  } else if (shooter.shooter_throw_type == THROW_SRR) {
    file.WriteDouble(TagNumber(SettingsTag::kShooterSrr), shooter.shooter_srr);
    file.WriteDouble(TagNumber(SettingsTag::kShooterSrrMax), shooter.shooter_srr_max);
  }
  file.WriteTag(TagNumber(SettingsTag::kShooterEnd));
}

void WriteSpot(DataFile& file, const TableSpot& spot) {
  // A walkup without a shooter cannot be named in the file; it is left out.
  int written = 0;
  // The count stands on the spot's opening row, ahead of the walkups, so it has to be known before
  // the first one is written. With three walkups of which the second has no shooter, the row says
  // 2 and the blocks of the first and third follow.
  for (int w = 0; w < spot.walkupCount; ++w)
    if (spot.walkups[w].walkup_shooter) ++written;
  file.WriteInt(TagNumber(SettingsTag::kSpotStart), written);
  for (int w = 0; w < spot.walkupCount; ++w) {
    const Walkup& walkup = spot.walkups[w];
    // This must stay the same test as in the counting loop, or the count would disagree with the
    // blocks.
    if (!walkup.walkup_shooter) continue;
    file.WriteTag(TagNumber(SettingsTag::kWalkupStart));
    file.WriteString(TagNumber(SettingsTag::kWalkupShooter), walkup.walkup_shooter->shooter_name);
    file.WriteInt(TagNumber(SettingsTag::kWalkupFreq), walkup.walkup_freq);
    file.WriteInt(TagNumber(SettingsTag::kWalkupDuration), walkup.walkup_duration);
    file.WriteInt(TagNumber(SettingsTag::kWalkupBetMethod), walkup.walkup_bet_method);
    // The alternate system is stored only for the method that uses it; for other methods the row
    // is absent, not null.
    if (walkup.walkup_bet_method == BET_METHOD_ALTERNATE)
      file.WriteString(TagNumber(SettingsTag::kWalkupAltSystem), NameOrNull(walkup.walkup_alt_system));
    file.WriteTag(TagNumber(SettingsTag::kWalkupEnd));
  }
  file.WriteTag(TagNumber(SettingsTag::kSpotEnd));
}

// The rename itself is an entry of the folder: synced too, so it is not
// lost with a power failure after the save reported success.
void SyncFolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  // A bare file name has an empty parent path, which open would reject; "." stands for the current
  // folder, where such a file lies.
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place by now, so a folder that cannot be opened does not turn the
  // save into a failure.
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

// Writes all rows in order to a file that is already open. Setup() must not be null, which Save
// checks first. False comes back only when a betting system's module cannot save its data; Save
// judges the rest by the results of Sync and Close.
bool RolvaneOptions::WriteSettings(DataFile& file, bool defaultFile) {
  const SimSetup& setup = *Setup();
  file.WriteTag(TagNumber(SettingsTag::kRolvaneV1_0));
  // These rows hold the user's folder, warnings and tool values, not the simulation, so a file
  // saved under a chosen path goes without them.
  if (defaultFile) {
    file.WriteString(TagNumber(SettingsTag::kSaveDir), settingsFolder.c_str());
    file.WriteBool(TagNumber(SettingsTag::kWarnProTest), warnProTest);
    file.WriteBool(TagNumber(SettingsTag::kWarnFirstHelp), warnFirstHelp);
    file.WriteBool(TagNumber(SettingsTag::kWarnWizard), warnWizard);
    file.WriteBool(TagNumber(SettingsTag::kWarnFirstTime), warnFirstTime);
    file.WriteBool(TagNumber(SettingsTag::kTossbookWin), tossbookWin);
    file.WriteInt(TagNumber(SettingsTag::kPsolveNumRolls), psolveNumRolls);
    file.WriteInt(TagNumber(SettingsTag::kPsolvePro1Passes), psolvePro1Passes);
    file.WriteBool(TagNumber(SettingsTag::kPsolveSolveAll), psolveSolveAll);
    file.WriteDouble(TagNumber(SettingsTag::kRorcalcEarnings), rorcalcEarnings);
    file.WriteDouble(TagNumber(SettingsTag::kRorcalcSd), rorcalcSd);
  }
  file.WriteInt64(TagNumber(SettingsTag::kRorSessions), setup.ror_sessions);
  file.WriteInt64(TagNumber(SettingsTag::kRorMaxRounds), setup.ror_max_rounds);
  file.WriteInt(TagNumber(SettingsTag::kRorUpperLimit), setup.ror_upper_limit);
  file.WriteInt(TagNumber(SettingsTag::kRorLowerLimit), setup.ror_lower_limit);
  file.WriteInt(TagNumber(SettingsTag::kLastShooter), lastShooter);
  file.WriteInt(TagNumber(SettingsTag::kLastBetSystem), lastBetSystem);
  file.WriteInt64(TagNumber(SettingsTag::kNumRounds), setup.num_rounds);
  file.WriteInt(TagNumber(SettingsTag::kRoundsType), setup.rounds_type);
  file.WriteInt(TagNumber(SettingsTag::kSimType), setup.sim_type);
  file.WriteInt(TagNumber(SettingsTag::kOutputType), setup.output_type);
  file.WriteString(TagNumber(SettingsTag::kOutputFile), outputFile.c_str());
  file.WriteInt(TagNumber(SettingsTag::kDebugOutput), setup.debug_output);
  file.WriteUShort(TagNumber(SettingsTag::kRandomSeed), setup.random_seed);
  file.WriteInt(TagNumber(SettingsTag::kRandomSim), setup.random_sim);
  file.WriteBool(TagNumber(SettingsTag::kReplaceFile), replaceFile);
  // Eleven tags in a row: optReturn[0] goes to opt_return_2 and optReturn[10] to opt_return_12.
  for (int i = 0; i < 11; ++i) file.WriteInt(TagNumber(SettingsTag::kOptReturn2) + i, optReturn[i]);
  // Eight tags in a row, left before right for each set: index 0 is come_out_left, index 3 is
  // point_410_right.
  for (int i = 0; i < 8; ++i) file.WriteInt(TagNumber(SettingsTag::kComeOutLeft) + i, optDiceSets[i]);
  WriteTableRules(file, setup.tableRules);

  file.WriteInt(TagNumber(SettingsTag::kBetSystemsStart), setup.betSystemCount);
  for (int i = 0; i < setup.betSystemCount; ++i) {
    BetSystem& system = setup.betSystems[i];
    file.WriteTag(TagNumber(SettingsTag::kBetSystemStart));
    file.WriteString(TagNumber(SettingsTag::kBetSystemName), system.name);
    // A system without a module keeps its place and name, but gets a null reference and no data
    // section.
    file.WriteString(TagNumber(SettingsTag::kBetSystemSystemName),
                     system.module ? system.module->name : kNullReference);
    if (system.module) {
      file.WriteTag(TagNumber(SettingsTag::kBetSystemData));
      // The module writes its own rows through WriteModuleLine. A module without InstSave counts
      // as failed, just like one whose InstSave reports failure. Returning here leaves the file
      // without its closing tags, which is harmless because Save deletes the temporary.
      if (!system.module->InstSave || !system.module->InstSave(&system, &file, WriteModuleLine))
        return Fail("Could not save bet system instance data");
    }
    file.WriteTag(TagNumber(SettingsTag::kBetSystemEnd));
  }
  file.WriteTag(TagNumber(SettingsTag::kBetSystemsEnd));

  file.WriteInt(TagNumber(SettingsTag::kShootersStart), setup.shooterCount);
  for (int i = 0; i < setup.shooterCount; ++i) WriteShooter(file, setup.shooters[i]);
  file.WriteTag(TagNumber(SettingsTag::kShootersEnd));

  file.WriteInt(TagNumber(SettingsTag::kSpotsStart), setup.spotCount);
  for (int i = 0; i < setup.spotCount; ++i) WriteSpot(file, setup.spots[i]);
  file.WriteTag(TagNumber(SettingsTag::kSpotsEnd));
  file.WriteTag(TagNumber(SettingsTag::kRolvaneEnd));
  return true;
}

// Saves to the given path, or to the default settings file when path is null. True is returned
// only after the finished temporary has been renamed over the target.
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
  // The suffix is added to the full path, so the temporary shares the target's folder; a rename
  // cannot cross file systems.
  temporary += kSaveTemporarySuffix;
  DataFile file;
  // Successful calls do not reset errno, so an old value could otherwise be reported as the reason
  // for this failure.
  errno = 0;
  if (!file.OpenWrite(temporary.c_str(), kSettingsTags, false)) {
    const std::string reason = errno != 0 ? std::generic_category().message(errno) : std::string();
    return Fail(WithReason(FormatText("Could not open output file: %s", resolved.c_str()), reason));
  }
  // Only the default file is scrambled. The choice is made before the first row is written.
  file.SetScrambleOnWrite(defaultFile);
  // The new file is on the disk before it replaces the old one, so a power
  // loss leaves one whole file or the other.
  const bool written = WriteSettings(file, defaultFile) && file.Sync();
  // Close has its own statement so that it also runs when writing failed; joined to the line above
  // with &&, it would be skipped.
  const bool closed = file.Close();
  std::error_code error;
  if (!written || !closed) {
    // The error_code overload keeps a failed removal from throwing, and its result is ignored
    // because the save has failed anyway.
    fs::remove(temporary, error);
    return Fail(FormatText("Could not write output file: %s", resolved.c_str()));
  }
  fs::rename(temporary, resolved, error);
  if (error) {
    // The text is taken first because the removal below reuses error and would overwrite the
    // cause.
    const std::string reason = error.message();
    fs::remove(temporary, error);
    return Fail(WithReason(FormatText("Could not replace output file: %s", resolved.c_str()), reason));
  }
  SyncFolderOf(resolved);
  return true;
}
