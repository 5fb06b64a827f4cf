#include "dice/normal_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tumblecore {

namespace {

struct NormalRow {
  double p;
  double z;
};

// p from 0.01 to 0.90 in steps of 0.01, then to 0.99 in steps of 0.0001,
// then to 0.99999 in steps of 0.00001.
constexpr int kCoarseRows = 90;
constexpr int kFineRows = 900;
constexpr int kFinestRows = 999;
constexpr int kNormalRows = kCoarseRows + kFineRows + kFinestRows;
static_assert(kNormalRows == 1989);

using NormalTable = std::array<NormalRow, kNormalRows>;

NormalTable MakeNormalTable() {
  NormalTable table{};
  int row = 0;
  for (int i = 1; i <= kCoarseRows; ++i) table[row++].p = i / 100.0;
  for (int i = 1; i <= kFineRows; ++i) table[row++].p = (9000 + i) / 10000.0;
  for (int i = 1; i <= kFinestRows; ++i) table[row++].p = (99000 + i) / 100000.0;
  for (NormalRow& entry : table) entry.z = NormalQuantile(entry.p);
  return table;
}

// Built once, on first use, from the quantile function.
const NormalTable& Table() {
  static const NormalTable table = MakeNormalTable();
  return table;
}

double StandardNormalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

}  // namespace

double NormalQuantile(double p) {
  // Bisection on the exact distribution function: slow but only used to
  // build the table and needs no approximation constants.
  double low = -40.0;
  double high = 40.0;
  for (int step = 0; step < 200 && low < high; ++step) {
    const double mid = 0.5 * (low + high);
    if (mid == low || mid == high) break;
    const double cdf = StandardNormalCdf(mid);
    if (cdf == p) return mid;
    if (cdf < p) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return 0.5 * (low + high);
}

double NormalTableCdf(double z) {
  const NormalTable& table = Table();
  // Beyond the table: half the first p, and the last p plus half its step.
  if (z < table.front().z) return 0.005;
  if (z > table.back().z) return 0.999995;
  // First row whose z is not below the value.
  const auto upper = std::lower_bound(table.begin(), table.end(), z,
                                      [](const NormalRow& row, double value) { return row.z < value; });
  if (upper->z == z) return upper->p;
  const auto lower = upper - 1;
  return (lower->p + upper->p) / 2.0;
}

double ConfidenceQuantile(int32_t confidenceLevel) {
  if (confidenceLevel == 0) return 0.0;
  const int32_t level = std::clamp(confidenceLevel, 70, 99);
  return NormalQuantile(level / 100.0);
}

}  // namespace tumblecore
