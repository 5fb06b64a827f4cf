/*
 * Computes binomial tails by adding single-term probabilities and finds pass limits by trying
 * counts in turn, with small helpers that build records and search report texts.
 */
#include "binomial_reference.h"

#include <cmath>
#include <regex>

namespace rolvane::testing {

namespace {

// ln of C(n, k) p^k (1-p)^(n-k); summed in long double from the logarithms,
// a different road from the engine's product of terms.
long double Term(int n, int k, double p) {
  // p must lie strictly between 0 and 1: at p = 0 the k = 0 term would be 0 times minus infinity,
  // which is NaN.
  const long double logTerm = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                              k * std::log(static_cast<long double>(p)) +
                              (n - k) * std::log1p(-static_cast<long double>(p));
  return std::exp(logTerm);
}

}  // namespace

double UpperTail(int n, int k, double p) {
  long double sum = 0;
  for (int j = k < 0 ? 0 : k; j <= n; ++j) sum += Term(n, j, p);
  return static_cast<double>(sum);
}

double LowerTail(int n, int k, double p) {
  long double sum = 0;
  for (int j = 0; j <= k && j <= n; ++j) sum += Term(n, j, p);
  return static_cast<double>(sum);
}

int FewestPassing(int n, double p) {
  for (int k = 0; k <= n; ++k) {
    // The tail shrinks as k grows, so the first hit is the fewest. One trial at p = 4/9 has no hit
    // and gives 2.
    if (UpperTail(n, k, p) < 0.01) return k;
  }
  return n + 1;
}

int MostPassing(int n, double p) {
  int most = -1;
  for (int k = 0; k <= n; ++k) {
    // At p = 1/4, 16 trials give -1, since 0.75^16 is just above 0.01, and 17 trials give 0.
    if (LowerTail(n, k, p) <= 0.01) most = k;
  }
  return most;
}

ProTestRecord Record(int rolls, int pro1, int pro2, int pro3, int confidence) {
  ProTestRecord r{};
  r.shooter_k_num_rolls = rolls;
  r.shooter_k_conf = confidence;
  r.shooter_use_k1 = pro1 >= 0;
  r.shooter_k1_pass = pro1 >= 0 ? pro1 : 0;
  r.shooter_use_k2 = pro2 >= 0;
  r.shooter_k2_pass = pro2 >= 0 ? pro2 : 0;
  r.shooter_use_k3 = pro3 >= 0;
  r.shooter_k3_fail = pro3 >= 0 ? pro3 : 0;
  return r;
}

bool HasNoNumber(const std::string& text) {
  // The word boundaries keep words such as "information" from matching.
  static const std::regex kNoNumber("\\b-?(inf|nan)\\b", std::regex::icase);
  return std::regex_search(text, kNoNumber);
}

// Only the end is anchored, so a longer line that ends with these words matches too.
bool HasLine(const std::string& text, const std::string& line) { return text.find(line + "\r\n") != std::string::npos; }

}  // namespace rolvane::testing
