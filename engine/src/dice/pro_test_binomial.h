// Binomial sums behind the Pro Test scores, and the searches for pass
// thresholds and for the number of throws that would pass.
#pragma once

#include <cstdint>

namespace tumblecore {

// Exact binomial sums are used up to this many trials; above it the normal
// approximation.
inline constexpr int32_t kLargestExactTrials = 1000;
inline constexpr double kPassingScore = 0.01;

double Choose(int32_t n, int32_t k);
double BinomialPmf(int32_t n, int32_t k, double p);
// Probability of at most k successes; -1.0 when n is above the exact limit.
double BinomialCdf(int32_t n, int32_t k, double p);
// Probability of at least k successes (normal approximation above the limit).
double BinomialUpperTail(int32_t k, int32_t n, double p);

// Scores: chance that a random shooter does at least as well.
double Pro1Tail(int32_t passes, int32_t throws);          // at least, p 4/9
double Pro2Tail(int32_t doubles, int32_t pro1Passes);     // at least, p 1/4
double Pro3Tail(int32_t sevens, int32_t pro1Passes);      // at most, p 1/4

bool Pro1Qualifies(int32_t passes, int32_t throws);
bool Pro2Qualifies(int32_t doubles, int32_t pro1Passes);
bool Pro3Qualifies(int32_t sevens, int32_t pro1Passes);

// Thresholds for a passing score. When no count passes, the two minimum
// searches answer n + 1 and the maximum search -1, so a count never passes
// a threshold that was not tested.
int32_t FindMinPro1Passes(int32_t throws);
int32_t FindMinPro2Passes(int32_t pro1Passes);
int32_t FindMaxPro3Failures(int32_t pro1Passes);

// Throws needed at the same rates for a passing score; -1 when the rate is
// no better than random, not known (no throws) or needs more than 5000 throws.
int32_t FindRollsToPassPro1(int32_t passes, int32_t throws);
int32_t FindRollsToPassPro2(int32_t doubles, int32_t pro1Passes, int32_t throws);
int32_t FindRollsToPassPro3(int32_t sevens, int32_t pro1Passes, int32_t throws);

}  // namespace tumblecore
