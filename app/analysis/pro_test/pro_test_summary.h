// The readable summary of a shooter's Pro Test record: the engine's verdict
// on each of the three tests, what a random shooter would score, and the
// warnings that tell the user when the figures are not to be trusted.
#pragma once

#include <tumblecore/tumblecore.h>

#include <string>

namespace rolvane {

// Runs RVSetProTest on record (its outputs are computed in place), replaces
// text with the summary (lines end with CR LF) and answers the engine's pass
// flag: true when the test is valid and every test in use passes.
bool FormatProTestSummary(std::string& text, ProTestRecord& record);

}  // namespace rolvane
