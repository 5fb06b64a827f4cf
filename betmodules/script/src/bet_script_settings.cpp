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
  if (!file.ExpectTag(TAG_SCRIPT_BET)) {
    error = *file.ErrorText() != '\0' ? file.ErrorText() : "Expected tag 'script_bet', found '" + std::string(file.Line()) + "'";
    return false;
  }
  for (;;) {
    const int tag = file.ReadTag();
    if (tag == -2) {
      // The input ran out before the end tag: the settings are incomplete.
      if (file.IsExhausted()) {
        error = file.ErrorText();
        return false;
      }
      continue;  // a line without a colon
    }
    if (tag == -1) {
      error = file.ErrorText();
      return false;
    }
    if (tag == TAG_FLAT_BET_END) return true;
    if (tag == TAG_VERSION) {
      int32_t version = kSettingsVersion;
      file.ReadInt(version);
      if (version > kSettingsVersion) {
        error = "Unsupported script bet settings version in the line '" + std::string(file.Line()) + "'";
        return false;
      }
    } else if (std::string* value = StringSetting(*this, tag)) {
      *value = file.SkipBlanks();
    }
  }
}
