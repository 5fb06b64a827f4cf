/*
 * Passes settings to a betting module through memory: a DataFile writes tagged lines into a
 * WizardLine, which is rewound and read back by the module's InstLoad.
 */
#include "flat_system_lines.h"

#include "wizard_line.h"

#include <datafile/data_file.h>
#include <pondrel/flat_bet_tag_names.h>

namespace rolvane {

bool LoadFlatBetLines(BetSystem& system, const std::function<bool(DataFile&)>& writeBody) {
  WizardLine lines;
  DataFile file;
  file.SetScrambleOnWrite(false);
  if (!file.OpenCallback(&lines, AppendWizardLine, kFlatBetTags)) return false;
  const bool written = file.WriteTag(TagNumber(FlatBetTag::kFlatBet)) &&
                       file.WriteInt(TagNumber(FlatBetTag::kVersion), kFlatBetSettingsVersion) && writeBody(file) &&
                       file.WriteTag(TagNumber(FlatBetTag::kFlatBetEnd));
  // Close stands first in the condition so that the file is closed even after a failed write.
  if (!file.Close() || !written) return false;
  if (system.module == nullptr || system.module->InstLoad == nullptr) return false;
  lines.position = 0;
  return system.module->InstLoad(&system, &lines, ReadWizardLine) != 0;
}

}  // namespace rolvane
