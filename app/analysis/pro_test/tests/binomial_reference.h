// Binomial tails and pass thresholds worked out here from first principles,
// to check the figures the analysis texts print.
#pragma once

#include <tumblecore/tumblecore.h>

#include <string>

namespace rolvane::testing {

// P(X >= k) and P(X <= k) for X binomial with n trials and success chance p.
double UpperTail(int n, int k, double p);
double LowerTail(int n, int k, double p);

// The fewest successes whose upper tail is below 1%, the most whose lower
// tail is at most 1% (-1 when none).
int FewestPassing(int n, double p);
int MostPassing(int n, double p);

// A record using the tests whose counts are not negative, without confidence.
ProTestRecord Record(int rolls, int pro1, int pro2 = -1, int pro3 = -1, int confidence = 0);

// Whether text prints a figure that is no number (inf, nan).
bool HasNoNumber(const std::string& text);

// Whether text holds line (with its CR LF).
bool HasLine(const std::string& text, const std::string& line);

}  // namespace rolvane::testing
