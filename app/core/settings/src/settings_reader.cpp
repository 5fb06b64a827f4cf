// Reading a settings file (or the command line's items) into the current
// simulation and the options. Top-level lines may come in any order; the
// betting-system, shooter and spot blocks resolve references by name against
// what was read before them.
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <datafile/data_file.h>
#include <datafile/module_line_callbacks.h>

#include "settings/rolvane_options.h"
#include "settings/settings_tags.h"
#include "settings/settings_text.h"
#include "settings/setup_limits.h"
#include "settings/setup_records.h"
#include "shooter_fields.h"
#include "table_rule_fields.h"

namespace {

// A name echoed in a message is cut to this many characters.
constexpr std::size_t kNameEchoLength = 60;
constexpr int kConfidenceMin = 70;
constexpr int kConfidenceMax = 99;

bool IsNullReference(const std::string& name) { return strcasecmp(name.c_str(), kNullReference) == 0; }

// Reads the next tag; -2 only at the end of the input (lines without a colon
// are skipped, as a settings file allows).
int NextTag(DataFile& file) {
  for (;;) {
    const int tag = file.ReadTag();
    if (tag != -2 || file.IsExhausted()) return tag;
  }
}

// References into an array that is about to be replaced: remembered by name
// and aimed again into the new array, so nothing points into freed memory.
template <typename Record>
class ReferenceKeeper {
public:
  void Remember(Record** slot, const char* name) {
    if (*slot) slots_.push_back({slot, name});
    *slot = nullptr;
  }
  template <typename Lookup>
  void Reaim(Lookup lookup) {
    for (auto& [slot, name] : slots_) *slot = lookup(name.c_str());
    slots_.clear();
  }

private:
  struct Slot {
    Record** slot;
    std::string name;
  };
  std::vector<Slot> slots_;
};

void RememberSystemReferences(SimSetup& setup, ReferenceKeeper<BetSystem>& keeper) {
  for (int s = 0; s < setup.shooterCount; ++s) {
    BetSystem*& system = setup.shooters[s].shooter_system;
    keeper.Remember(&system, system ? system->name : "");
  }
  for (int p = 0; p < setup.spotCount; ++p)
    for (int w = 0; w < setup.spots[p].walkupCount; ++w) {
      BetSystem*& system = setup.spots[p].walkups[w].walkup_alt_system;
      keeper.Remember(&system, system ? system->name : "");
    }
}

void RememberShooterReferences(SimSetup& setup, ReferenceKeeper<Shooter>& keeper) {
  for (int p = 0; p < setup.spotCount; ++p)
    for (int w = 0; w < setup.spots[p].walkupCount; ++w) {
      Shooter*& shooter = setup.spots[p].walkups[w].walkup_shooter;
      keeper.Remember(&shooter, shooter ? shooter->shooter_name : "");
    }
}

// Reads a name value into a fixed 300-character field; tooLong is the
// message for a name that does not fit, given the start of the name.
bool ReadName(DataFile& file, char (&target)[RV_NAME_SIZE], const char* tooLong, std::string& error) {
  std::string name;
  file.ReadString(name);
  if (name.size() >= RV_NAME_SIZE) {
    error = FormatText(tooLong, (name.substr(0, kNameEchoLength) + "...").c_str());
    return false;
  }
  std::memcpy(target, name.c_str(), name.size() + 1);
  return true;
}

// The position of a tag read from the file within a run of consecutive tags
// (first..last), or -1 when it lies outside the run.
int PositionInRun(int tag, SettingsTag first, SettingsTag last) {
  if (tag < TagNumber(first) || tag > TagNumber(last)) return -1;
  return tag - TagNumber(first);
}

// Skips the instance lines of a betting system whose module is unknown, up to
// its end marker.
bool SkipToBetSystemEnd(DataFile& file) {
  char name[64];
  for (;;) {
    name[0] = '\0';
    if (!file.ReadTagName(name, sizeof name)) {
      if (file.IsExhausted()) return false;
      continue;
    }
    if (strcasecmp(name, kSettingsTags[TagNumber(SettingsTag::kBetSystemEnd)]) == 0) return true;
  }
}

// A block that names a system's module or data twice must not leave the
// first instance behind: its module deletes it before the system changes.
void DeleteInstance(BetSystem& system) {
  if (system.instance && system.module && system.module->InstDel) system.module->InstDel(&system);
  system.instance = nullptr;
}

// The load failure, with the module's own reason on a second line when it
// keeps one (such as the line that held a bad value).
std::string InstanceLoadError(const BetModule& module) {
  std::string message = "Could not load bet system instance data";
  char reason[400] = "";
  if (module.LoadError && module.LoadError(reason, sizeof reason) > 0) message += std::string("\n") + reason;
  return message;
}

// References find their record by name through `find`: a record that its
// own name does not find (another of that name comes first) would drop out
// of the run without a word. That record's name, or null.
template <typename Record, typename NameOf>
const char* NameThatMissesItsRecord(Record* records, int count, Record* (*find)(Record*, int, const char*),
                                    NameOf nameOf) {
  for (int i = 0; i < count; ++i) {
    if (find(records, count, nameOf(records[i])) != &records[i]) return nameOf(records[i]);
  }
  return nullptr;
}

bool ReadNumber(DataFile& file, int32_t& value, int32_t minimum, int32_t maximum) {
  return file.ReadInt(value, minimum, maximum);
}
bool ReadNumber(DataFile& file, int64_t& value, int64_t minimum, int64_t maximum) {
  return file.ReadInt64(value, minimum, maximum);
}
bool ReadNumber(DataFile& file, uint16_t& value, uint16_t minimum, uint16_t maximum) {
  return file.ReadUShort(value, minimum, maximum);
}
// A decimal has no range; one that is no finite number is refused.
bool ReadNumber(DataFile& file, double& value, double, double) { return file.ReadDouble(value); }
// A flag is any whole number, true only for 1.
bool ReadNumber(DataFile& file, bool& value, bool, bool) { return file.ReadBool(value); }

// A default as its own type writes it: "6" for a decimal six, "1" for true.
template <typename Number>
std::string DefaultText(Number value) {
  if constexpr (std::is_same_v<Number, bool>) {
    return value ? "1" : "0";
  } else {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  }
}

// The values of a new simulation, which a refused value falls back to.
const SimSetup& EngineDefaults() {
  static const SimSetup defaults = [] {
    CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
    const SimSetup copy = *RVGetSimSetup(sim);
    RVDeleteCrapsSim(sim);
    return copy;
  }();
  return defaults;
}

// The entry of a field table for a tag, or none.
template <typename Field, std::size_t Count>
const Field* FindField(const Field (&table)[Count], SettingsTag tag) {
  const auto found = std::find_if(std::begin(table), std::end(table), [tag](const Field& f) { return f.tag == tag; });
  return found == std::end(table) ? nullptr : found;
}

}  // namespace

// One bad value must not cost the user every other setting: a value that is
// not wholly a number, or a number outside its range (or too large for its
// field), is replaced by its default and the rest of the file is read; a
// warning names the line and what was wrong.
template <typename Number>
bool RolvaneOptions::ReadChecked(DataFile& file, Number& value, std::type_identity_t<Number> fallback,
                                 std::type_identity_t<Number> minimum, std::type_identity_t<Number> maximum) {
  if (ReadNumber(file, value, minimum, maximum)) return true;
  warnings.push_back(std::string(file.ErrorText()) + "; the default " + DefaultText(fallback) + " is used");
  value = fallback;
  return true;
}

bool RolvaneOptions::ReadSettings(DataFile& file, bool defaultFile) {
  (void)defaultFile;  // every key is accepted from any file
  // "num_rounds: 1e6" or "random_seed: 77 # my seed" must not quietly run
  // with the number they start with.
  file.SetWholeNumbersOnly(true);
  bool endReached = false;
  int spotIndex = -1;
  for (;;) {
    const int tag = NextTag(file);
    if (tag < 0) break;  // unknown tag or end of input: DataFile says which
    if (!ReadTopLevelLine(file, tag, endReached, spotIndex) || endReached) break;
  }
  // The selections may come before or after their blocks: checked once the
  // whole input is read.
  const SimSetup& setup = *Setup();
  if (lastShooter < 0 || lastShooter >= std::max(setup.shooterCount, 1)) lastShooter = 0;
  if (lastBetSystem < 0 || lastBetSystem >= std::max(setup.betSystemCount, 1)) lastBetSystem = 0;
  // A value refused with a warning leaves its text in the file's error; only
  // a failed read reports it.
  if (!endReached && lastError.empty()) lastError = file.ErrorText();
  file.Close();
  return endReached;
}

bool RolvaneOptions::ReadTopLevelLine(DataFile& file, int tag, bool& endReached, int& spotIndex) {
  SimSetup& setup = *Setup();
  TableRules& rules = setup.tableRules;
  constexpr int32_t kMaxInt32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMaxCount64 = std::numeric_limits<int64_t>::max();
  const SimSetup& defaults = EngineDefaults();
  const auto ruleFields = StoredTableRuleFields(rules);
  const auto ruleDefaults = StoredTableRuleFields(defaults.tableRules);
  if (const int i = PositionInRun(tag, SettingsTag::kOptReturn2, SettingsTag::kOptReturn12); i >= 0)
    return ReadChecked(file, optReturn[i], 0);
  if (const int i = PositionInRun(tag, SettingsTag::kComeOutLeft, SettingsTag::kPoint68Right); i >= 0)
    return ReadChecked(file, optDiceSets[i], 0, 0, 23);
  if (tag == TagNumber(SettingsTag::kVigPercent))
    return ReadChecked(file, rules.vig_percent, defaults.tableRules.vig_percent, 0, kMaxInt32);
  if (const int i = PositionInRun(tag, SettingsTag::kTableMin, SettingsTag::kYo11OddsTo); i >= 0)
    return ReadChecked(file, *ruleFields[i], *ruleDefaults[i]);

  switch (static_cast<SettingsTag>(tag)) {
    case SettingsTag::kAutorun: autorun = true; file.SkipRest(); return true;
    case SettingsTag::kAutorunRor: autorunRor = true; file.SkipRest(); return true;
    case SettingsTag::kReplaceFile: return ReadChecked(file, replaceFile, false);
    case SettingsTag::kWarnProTest: return ReadChecked(file, warnProTest, true);
    case SettingsTag::kWarnFirstHelp: return ReadChecked(file, warnFirstHelp, true);
    case SettingsTag::kWarnWizard: return ReadChecked(file, warnWizard, true);
    case SettingsTag::kWarnFirstTime: return ReadChecked(file, warnFirstTime, true);
    case SettingsTag::kTossbookWin: return ReadChecked(file, tossbookWin, true);
    case SettingsTag::kPsolveSolveAll: return ReadChecked(file, psolveSolveAll, true);
    case SettingsTag::kLoadFile: return ReadLoadFile(file);
    case SettingsTag::kSaveDir: return file.ReadString(settingsFolder) || true;
    case SettingsTag::kOutputFile: return file.ReadString(outputFile) || true;
    case SettingsTag::kRorcalcEarnings: return ReadChecked(file, rorcalcEarnings, 0.0);
    case SettingsTag::kRorcalcSd: return ReadChecked(file, rorcalcSd, 0.0);
    case SettingsTag::kLastShooter: return ReadChecked(file, lastShooter, 0);
    case SettingsTag::kLastBetSystem: return ReadChecked(file, lastBetSystem, 0);
    case SettingsTag::kPsolveNumRolls: return ReadChecked(file, psolveNumRolls, kDefaultSolverRolls);
    case SettingsTag::kPsolvePro1Passes: return ReadChecked(file, psolvePro1Passes, kDefaultSolverPro1Passes);
    case SettingsTag::kRandomSim: return ReadChecked(file, setup.random_sim, defaults.random_sim);
    // Values that the engine and the windows use to pick words and modes.
    case SettingsTag::kRoundsType: return ReadChecked(file, setup.rounds_type, defaults.rounds_type, ROUNDS_THROWS, ROUNDS_BETS);
    case SettingsTag::kSimType: return ReadChecked(file, setup.sim_type, defaults.sim_type, SIM_NORMAL, SIM_RISK_OF_RUIN);
    case SettingsTag::kOutputType: return ReadChecked(file, setup.output_type, defaults.output_type, OUTPUT_TEXT, OUTPUT_NONE);
    case SettingsTag::kDebugOutput: return ReadChecked(file, setup.debug_output, defaults.debug_output, DEBUG_NONE, DEBUG_ALL);
    case SettingsTag::kRorUpperLimit: return ReadChecked(file, setup.ror_upper_limit, defaults.ror_upper_limit);
    case SettingsTag::kRorLowerLimit: return ReadChecked(file, setup.ror_lower_limit, defaults.ror_lower_limit);
    case SettingsTag::kRandomSeed: return ReadChecked(file, setup.random_seed, defaults.random_seed);
    case SettingsTag::kNumRounds: return ReadChecked(file, setup.num_rounds, defaults.num_rounds, int64_t{0}, kMaxCount64);
    case SettingsTag::kRorSessions: return ReadChecked(file, setup.ror_sessions, defaults.ror_sessions);
    case SettingsTag::kRorMaxRounds: return ReadChecked(file, setup.ror_max_rounds, defaults.ror_max_rounds);
    case SettingsTag::kBetSystemsStart: return ReadBetSystemsBlock(file, setup);
    case SettingsTag::kShootersStart: return ReadShootersBlock(file, setup);
    case SettingsTag::kSpotsStart: return ReadSpotsStart(file, setup, spotIndex);
    case SettingsTag::kSpotStart: return ReadSpot(file, setup, spotIndex);
    case SettingsTag::kSpotsEnd:
      if (spotIndex + 1 != setup.spotCount)
        return Fail(FormatText("Number of spots in the file is less than the number specified: %d", setup.spotCount));
      return true;
    case SettingsTag::kRolvaneEnd: endReached = true; return true;
    default:
      // The version tag and block tags met outside their block.
      file.SkipRest();
      return true;
  }
}

bool RolvaneOptions::ReadLoadFile(DataFile& file) {
  std::string path;
  file.ReadString(path);
  std::filesystem::path nested(path);
  if (nested.is_relative() && !readingFolder_.empty()) nested = readingFolder_ / nested;
  // The nested load reports into lastError; keep what it says.
  const std::string before = lastError;
  // The nested file's warnings add to those of the lines read before it.
  std::vector<std::string> earlierWarnings = std::move(warnings);
  const bool loaded = Load(&nested);
  earlierWarnings.insert(earlierWarnings.end(), warnings.begin(), warnings.end());
  warnings = std::move(earlierWarnings);
  if (!loaded) return false;
  lastError = before;
  currentSettingsFile = nested.string();
  return true;
}

bool RolvaneOptions::ReadBetSystemsBlock(DataFile& file, SimSetup& setup) {
  ReferenceKeeper<BetSystem> references;
  RememberSystemReferences(setup, references);
  FreeBetSystems(sim_);
  int32_t count = 0;
  if (!file.ReadInt(count, 0, kMostSetupRecords)) return false;
  setup.betSystems = AllocateBetSystems(count);
  setup.betSystemCount = count;
  auto reaim = [&] {
    references.Reaim([&](const char* name) { return FindBetSystemByName(setup.betSystems, setup.betSystemCount, name); });
  };

  bool ok = true;
  int index = 0;
  std::string error;
  for (bool done = false; ok && !done;) {
    const int tag = NextTag(file);
    if (tag < 0) { ok = false; break; }
    const bool inSystem = index < count;
    switch (static_cast<SettingsTag>(tag)) {
      case SettingsTag::kBetSystemStart:
        if (!inSystem) ok = Fail(FormatText("Number of bet systems is greater than the number specified: %d", count));
        break;
      case SettingsTag::kBetSystemName:
        if (inSystem && !ReadName(file, setup.betSystems[index].name, "system name too long: %s", error))
          ok = Fail(error);
        break;
      case SettingsTag::kBetSystemSystemName: {
        std::string moduleName;
        file.ReadString(moduleName);
        if (!inSystem) break;
        BetSystem& system = setup.betSystems[index];
        DeleteInstance(system);
        system.module = nullptr;
        if (!IsNullReference(moduleName)) {
          system.module = FindModuleByName(setup, moduleName.c_str());
          if (!system.module)
            ok = Fail(FormatText("bet system not recognized for bet instance: %s", moduleName.c_str()));
        }
        break;
      }
      case SettingsTag::kBetSystemData: {
        BetSystem* system = inSystem ? &setup.betSystems[index] : nullptr;
        if (!system || !system->module || !system->module->InstLoad) {
          // No module to read these lines: pass over them.
          if (!SkipToBetSystemEnd(file)) ok = false;
          else ++index;
        } else if (DeleteInstance(*system), !system->module->InstLoad(system, &file, ReadModuleLine)) {
          system->instance = nullptr;
          ok = Fail(InstanceLoadError(*system->module));
        }
        break;
      }
      case SettingsTag::kBetSystemEnd: ++index; break;
      case SettingsTag::kBetSystemsEnd:
        if (index != count) ok = Fail(FormatText("Number of bet systems is less than the number specified: %d", count));
        else if (const char* name = NameThatMissesItsRecord(setup.betSystems, count, FindBetSystemByName,
                                                                [](const BetSystem& s) { return s.name; }))
          ok = Fail(std::string("Two betting systems are named '") + name + "': each needs a name of its own");
        done = true;
        break;
      default: file.SkipRest(); break;
    }
  }
  reaim();
  return ok;
}

bool RolvaneOptions::ReadShootersBlock(DataFile& file, SimSetup& setup) {
  ReferenceKeeper<Shooter> references;
  RememberShooterReferences(setup, references);
  FreeShooterArray(setup.shooters);
  setup.shooters = nullptr;
  setup.shooterCount = 0;
  int32_t count = 0;
  if (!file.ReadInt(count, 0, kMostSetupRecords)) return false;
  setup.shooters = AllocateShooters(count);
  setup.shooterCount = count;
  for (int i = 0; i < count; ++i) {
    InitNewShooter(setup, setup.shooters[i]);
    setup.shooters[i].proTest.shooter_use_k1 = 1;
    setup.shooters[i].proTest.shooter_use_k2 = 1;
    setup.shooters[i].proTest.shooter_use_k3 = 0;
  }

  // Without a shooter (a line outside any shooter) a value is read and dropped.
  const auto readNumber = [&](const ShooterNumberField& field, Shooter* shooter) {
    int32_t value = 0;
    ReadChecked(file, value, field.fallback, field.minimum, field.maximum);
    if (!shooter) return true;
    if (field.useFlag && value == -1) {
      field.field(*shooter) = 0;
      field.useFlag(*shooter) = 0;
    } else {
      field.field(*shooter) = value;
    }
    return true;
  };

  // What a refused decimal falls back to.
  Shooter newShooter{};
  InitNewShooter(setup, newShooter);

  bool ok = true;
  int index = -1;
  std::string error;
  for (bool done = false; ok && !done;) {
    const int tag = NextTag(file);
    if (tag < 0) { ok = false; break; }
    Shooter* shooter = index >= 0 && index < count ? &setup.shooters[index] : nullptr;
    if (const ShooterNumberField* field = FindField(kShooterNumberFields, static_cast<SettingsTag>(tag))) {
      ok = readNumber(*field, shooter);
      continue;
    }
    if (const ShooterDecimalField* field = FindField(kShooterDecimalFields, static_cast<SettingsTag>(tag))) {
      double value = 0;
      ok = ReadChecked(file, value, newShooter.*field->field);
      if (shooter) shooter->*field->field = value;
      continue;
    }
    switch (static_cast<SettingsTag>(tag)) {
      case SettingsTag::kShooterStart:
        ++index;
        if (index >= count) ok = Fail(FormatText("Number of shooters in the file is greater than the number specified: %d", count));
        break;
      case SettingsTag::kShooterName:
        if (shooter && !ReadName(file, shooter->shooter_name, "shooter name too long: %s", error)) ok = Fail(error);
        break;
      case SettingsTag::kShooterSystem: {
        std::string name;
        file.ReadString(name);
        if (!shooter) break;
        shooter->shooter_system = nullptr;
        if (!IsNullReference(name)) {
          shooter->shooter_system = FindBetSystemByName(setup.betSystems, setup.betSystemCount, name.c_str());
          if (!shooter->shooter_system) ok = Fail(FormatText("bet system not recognized for shooter: %s", name.c_str()));
        }
        break;
      }
      case SettingsTag::kShooterKConf: {
        int32_t confidence = 0;
        ok = ReadChecked(file, confidence, 0);
        if (ok && confidence != 0 && (confidence < kConfidenceMin || confidence > kConfidenceMax))
          ok = Fail(FormatText("Pro Test confidence interval value must be between %d%% and %d%%, or zero: %d",
                               kConfidenceMin, kConfidenceMax, confidence));
        else if (shooter) shooter->proTest.shooter_k_conf = confidence;
        break;
      }
      case SettingsTag::kShootersEnd:
        if (index + 1 != count) ok = Fail(FormatText("Number of shooters is less than the number specified: %d", count));
        else if (const char* name = NameThatMissesItsRecord(setup.shooters, count, FindShooterByName,
                                                                [](const Shooter& s) { return s.shooter_name; }))
          ok = Fail(std::string("Two shooters are named '") + name + "': each needs a name of its own");
        done = true;
        break;
      default: file.SkipRest(); break;
    }
  }
  references.Reaim([&](const char* name) { return FindShooterByName(setup.shooters, setup.shooterCount, name); });
  return ok;
}

bool RolvaneOptions::ReadSpotsStart(DataFile& file, SimSetup& setup, int& spotIndex) {
  FreeSpotArray(setup.spots, setup.spotCount);
  setup.spots = nullptr;
  setup.spotCount = 0;
  int32_t count = 0;
  if (!file.ReadInt(count, 0, kMostSetupRecords)) return false;
  setup.spots = AllocateSpots(count);
  setup.spotCount = count;
  for (int i = 0; i < count; ++i) InitNewSpot(setup.spots[i]);
  spotIndex = -1;
  return true;
}

bool RolvaneOptions::ReadSpot(DataFile& file, SimSetup& setup, int& spotIndex) {
  ++spotIndex;
  if (spotIndex >= setup.spotCount)
    return Fail(FormatText("Number of spots in the file is greater than the number specified: %d", setup.spotCount));
  int32_t count = 0;
  if (!file.ReadInt(count, 0, kMostSetupRecords)) return false;
  TableSpot& spot = setup.spots[spotIndex];
  FreeWalkupArray(spot.walkups);
  spot.walkups = AllocateWalkups(count);
  spot.walkupCount = count;
  for (int i = 0; i < count; ++i) InitNewWalkup(setup, spot.walkups[i]);

  int index = -1;
  for (;;) {
    const int tag = NextTag(file);
    if (tag < 0) return false;
    Walkup* walkup = index >= 0 && index < count ? &spot.walkups[index] : nullptr;
    int32_t ignored = 0;
    switch (static_cast<SettingsTag>(tag)) {
      case SettingsTag::kWalkupStart:
        ++index;
        if (index >= count)
          return Fail(FormatText("Number of walkups for spot in the file is greater than the number specified: %d", count));
        break;
      case SettingsTag::kWalkupShooter: {
        std::string name;
        file.ReadString(name);
        if (!walkup) break;
        walkup->walkup_shooter = FindShooterByName(setup.shooters, setup.shooterCount, name.c_str());
        if (!walkup->walkup_shooter) return Fail(FormatText("Unknown shooter reference in walkup: %s", name.c_str()));
        break;
      }
      case SettingsTag::kWalkupFreq: ReadChecked(file, walkup ? walkup->walkup_freq : ignored, kDefaultWalkupFrequency); break;
      case SettingsTag::kWalkupDuration: ReadChecked(file, walkup ? walkup->walkup_duration : ignored, kDefaultWalkupDuration); break;
      case SettingsTag::kWalkupBetMethod:
        ReadChecked(file, walkup ? walkup->walkup_bet_method : ignored, int32_t{BET_METHOD_WITH_SHOOTER},
                    int32_t{BET_METHOD_NONE}, int32_t{BET_METHOD_ALTERNATE});
        break;
      case SettingsTag::kWalkupAltSystem: {
        std::string name;
        file.ReadString(name);
        if (!walkup) break;
        walkup->walkup_alt_system = nullptr;
        if (!IsNullReference(name)) {
          walkup->walkup_alt_system = FindBetSystemByName(setup.betSystems, setup.betSystemCount, name.c_str());
          if (!walkup->walkup_alt_system) return Fail(FormatText("bet system not recognized for walkup: %s", name.c_str()));
        }
        break;
      }
      case SettingsTag::kSpotEnd:
        if (index + 1 != count) return Fail(FormatText("Number of walkups is less than the number specified: %d", count));
        return true;
      default: file.SkipRest(); break;
    }
  }
}
