// Reading and writing a script betting system's instance lines.
#include "bet_script.h"
#include "bet_script_tags.h"

#include <datafile/data_file.h>

namespace velmora {

namespace {

// Maps a tag to the member that holds its text, so tag 3 (kBetFn) gives betFn. The header, version
// and end tags have no such member and give null.
std::string* StringSetting(BetScript& script, int tag) {
  switch (static_cast<BetScriptTag>(tag)) {
    case BetScriptTag::kScriptFile: return &script.scriptFile;
    case BetScriptTag::kBetFn: return &script.betFn;
    case BetScriptTag::kWalkupStartFn: return &script.walkupStartFn;
    case BetScriptTag::kWalkupEndFn: return &script.walkupEndFn;
    case BetScriptTag::kSimStartFn: return &script.simStartFn;
    case BetScriptTag::kSimEndFn: return &script.simEndFn;
    default: return nullptr;
  }
}

}  // namespace

// Lines go out in tag order, 0 to 8: the header comes first because Load needs it there, and the
// end tag closes the block.
void BetScript::Save(DataFile& file) const {
  file.WriteTag(TagNumber(BetScriptTag::kScriptBet));
  file.WriteInt(TagNumber(BetScriptTag::kVersion), kSettingsVersion);
  file.WriteString(TagNumber(BetScriptTag::kScriptFile), scriptFile.c_str());
  file.WriteString(TagNumber(BetScriptTag::kBetFn), betFn.c_str());
  file.WriteString(TagNumber(BetScriptTag::kWalkupStartFn), walkupStartFn.c_str());
  file.WriteString(TagNumber(BetScriptTag::kWalkupEndFn), walkupEndFn.c_str());
  file.WriteString(TagNumber(BetScriptTag::kSimStartFn), simStartFn.c_str());
  file.WriteString(TagNumber(BetScriptTag::kSimEndFn), simEndFn.c_str());
  file.WriteTag(TagNumber(BetScriptTag::kFlatBetEnd));
}

// ReadSettingLines calls the lambda with a tag number. The lambda returns true even for a tag
// without a member, so it never fails the load itself.
bool BetScript::Load(DataFile& file, std::string& error) {
  return module_support::ReadSettingLines(file, kBetScriptLines, error, [this, &file](int tag, std::string&) {
    // Assigning replaces the old value, so a repeated tag would leave the later text.
    if (std::string* value = StringSetting(*this, tag)) *value = file.SkipBlanks();
    return true;
  });
}

}  // namespace velmora
