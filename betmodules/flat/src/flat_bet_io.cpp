#include "flat_bet_io.h"

#include "flat_bet_tags.h"

#include <datafile/data_file.h>

void SaveFlatBet(const RVFlatBet& bet, void* userData, WriteLineCallback writeLine) {
  DataFile file;
  file.OpenCallback(userData, writeLine, kFlatBetTags);
  file.SetScrambleOnWrite(false);
  bet.Save(file);
  file.Close();
}

bool LoadFlatBet(RVFlatBet& bet, void* userData, ReadLineCallback readLine, std::string& error) {
  DataFile file;
  file.OpenReadCallback(userData, readLine, kFlatBetTags);
  const bool loaded = bet.Load(file, error);
  file.Close();
  return loaded;
}
