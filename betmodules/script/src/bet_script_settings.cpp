// Reading and writing a script betting system's instance lines.
#include "bet_script.h"
#include "bet_script_tags.h"

#include <datafile/data_file.h>

namespace {

std::string* StringSetting(BetScript& script, int tag) {
  switch (tag) {
    case TAG_SCRIPT_FILE: return &script.scriptFile;
    case TAG_BET_FN: return &script.betFn;
    case TAG_WALKUP_START_FN: return &script.walkupStartFn;
    case TAG_WALKUP_END_FN: return &script.walkupEndFn;
    case TAG_SIM_START_FN: return &script.simStartFn;
    case TAG_SIM_END_FN: return &script.simEndFn;
    default: return nullptr;
  }
}

}  // namespace

void BetScript::Save(DataFile& file) const {
  file.WriteTag(TAG_SCRIPT_BET);
  file.WriteInt(TAG_VERSION, kSettingsVersion);
  file.WriteString(TAG_SCRIPT_FILE, scriptFile.c_str());
  file.WriteString(TAG_BET_FN, betFn.c_str());
  file.WriteString(TAG_WALKUP_START_FN, walkupStartFn.c_str());
  file.WriteString(TAG_WALKUP_END_FN, walkupEndFn.c_str());
  file.WriteString(TAG_SIM_START_FN, simStartFn.c_str());
  file.WriteString(TAG_SIM_END_FN, simEndFn.c_str());
  file.WriteTag(TAG_FLAT_BET_END);
}

bool BetScript::Load(DataFile& file, std::string& error) {
  return module_support::ReadSettingLines(file, kBetScriptLines, error, [this, &file](int tag, std::string&) {
    if (std::string* value = StringSetting(*this, tag)) *value = file.SkipBlanks();
    return true;
  });
}
