// Small helpers for figures that may be rates over nothing.
#pragma once

#include <cmath>

namespace tumblecore {

// A rate over nothing (no throws, no hands, no bets yet) is shown as 0
// rather than as "nan" or "inf".
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace tumblecore
