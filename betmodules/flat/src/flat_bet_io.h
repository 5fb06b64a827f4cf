// A flat betting system's instance settings through the host's line callbacks.
#ifndef PONDREL_FLAT_BET_IO_H
#define PONDREL_FLAT_BET_IO_H

#include "flat_bet.h"

#include <rolvane/line_callbacks.h>

#include <memory>
#include <string>

namespace pondrel {

// Writes the instance lines, always plain: whether they are scrambled in the
// settings file is the host's choice.
void SaveFlatBet(const RVFlatBet& bet, void* userData, WriteLineCallback writeLine);

// Reads instance lines into `bet`; false with `error` naming the reason (and
// the line) when they are damaged or end before the end tag.
bool LoadFlatBet(RVFlatBet& bet, void* userData, ReadLineCallback readLine, std::string& error);

}  // namespace pondrel

#endif
