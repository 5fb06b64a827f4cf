// The standard normal table behind the Pro Test's confidence adjustment and
// its normal approximation for long tests.
#pragma once

#include <cstdint>

namespace tumblecore {

// Standard normal quantile of p (0 < p < 1).
double NormalQuantile(double p);

// Distribution function read from the table of 1989 (p, z) rows: an exact
// hit gives the row's p, a value between two rows the midpoint of their p,
// and values beyond the table 0.005 or 0.999995.
double NormalTableCdf(double z);

// z for a confidence level in percent: 0 for level 0 (no adjustment), the
// quantile of level / 100 for 70 to 99. Other levels are held to 70..99 so
// that no level reads outside the table and any nonzero level adjusts.
double ConfidenceQuantile(int32_t confidenceLevel);

}  // namespace tumblecore
