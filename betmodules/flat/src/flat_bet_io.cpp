/*
 * Bridges a system's own Save and Load methods to the host's line callbacks: the helpers supply a
 * DataFile on top of the callbacks, and the lambdas let the bet write or read its settings through
 * it.
 */
#include "flat_bet_io.h"

#include "flat_bet_tags.h"

#include <datafile/data_file.h>
#include <module_support/instance_lines.h>

namespace pondrel {

void SaveFlatBet(const RVFlatBet& bet, void* userData, WriteLineCallback writeLine) {
  module_support::WriteInstanceLines(userData, writeLine, kFlatBetTags, [&bet](DataFile& file) { bet.Save(file); });
}

bool LoadFlatBet(RVFlatBet& bet, void* userData, ReadLineCallback readLine, std::string& error) {
  return module_support::ReadInstanceLines(
      userData, readLine, kFlatBetTags, [&bet](DataFile& file, std::string& reason) { return bet.Load(file, reason); },
      error);
}

}  // namespace pondrel
