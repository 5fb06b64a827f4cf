// Pro Test results turned into the values of the dice model, scores,
// thresholds and throws-to-pass.
#pragma once

#include <tumblecore/tumblecore.h>

namespace tumblecore {

// Overwrites every output of the record. True when the test is valid (at
// least 50 throws, values that give no negative outcome weight) and every
// test asked for passes.
bool SetProTest(ProTestRecord& record);

}  // namespace tumblecore
