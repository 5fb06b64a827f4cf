// The yardstick of the engine benchmarks: the plainest loop that does the
// work of BM_PassLineWithOdds. The same generator, the pass line at $10
// with single odds after the point, and running statistics of every
// betting event and wager and of the throws by total. tools/bench_ratios.py
// prints each engine benchmark's throughput as a share of this loop's.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int64_t kThrowsPerRun = 2'000'000;

// The engine's generator: the same recurrence and the same draws.
struct Generator {
  uint32_t state;
  int32_t Die() {
    uint32_t value;
    do {
      state = state * 214013u + 2531011u;
      value = (state >> 16) & 32767u;
    } while (value >= 32766u);  // 5461 values per face
    return 1 + static_cast<int32_t>(value / 5461u);
  }
};

struct Stats {
  int64_t count = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  double sum = 0.0;
  double sumOfSquares = 0.0;
  void Add(double value) {
    if (count == 0) {
      minimum = maximum = value;
    } else if (value < minimum) {
      minimum = value;
    } else if (value > maximum) {
      maximum = value;
    }
    ++count;
    sum += value;
    sumOfSquares += value * value;
  }
};

// What single odds pay for each point: from, to.
constexpr int32_t kOddsFrom[13] = {0, 0, 0, 0, 2, 3, 6, 0, 6, 3, 2, 0, 0};
constexpr int32_t kOddsTo[13] = {1, 1, 1, 1, 1, 2, 5, 1, 5, 2, 1, 1, 1};

struct Table {
  Stats bets;
  Stats wagers;
  int64_t bySum[13] = {};
  int64_t hands = 0;
};

void RunThrows(Generator& random, Table& table, int64_t throws) {
  constexpr int32_t kFlat = 10;
  constexpr int32_t kOdds = 10;
  int32_t point = 0;  // 0: come-out
  for (int64_t i = 0; i < throws; ++i) {
    const int32_t sum = random.Die() + random.Die();
    ++table.bySum[sum];
    if (point == 0) {
      if (sum == 7 || sum == 11) {
        table.bets.Add(kFlat);
        table.wagers.Add(kFlat);
      } else if (sum == 2 || sum == 3 || sum == 12) {
        table.bets.Add(-kFlat);
        table.wagers.Add(kFlat);
      } else {
        point = sum;
      }
    } else if (sum == point) {
      table.bets.Add(kFlat);
      table.wagers.Add(kFlat);
      table.bets.Add(kOdds / kOddsTo[point] * kOddsFrom[point]);
      table.wagers.Add(kOdds);
      point = 0;
    } else if (sum == 7) {
      table.bets.Add(-kFlat);
      table.wagers.Add(kFlat);
      table.bets.Add(-kOdds);
      table.wagers.Add(kOdds);
      point = 0;
      ++table.hands;
    }
  }
}

void BM_ReferencePassLineLoop(benchmark::State& state) {
  int64_t throws = 0;
  for (auto _ : state) {
    Generator random{12345};
    Table table;
    RunThrows(random, table, kThrowsPerRun);
    benchmark::DoNotOptimize(table);
    throws += kThrowsPerRun;
  }
  state.SetItemsProcessed(throws);
}
BENCHMARK(BM_ReferencePassLineLoop)->Unit(benchmark::kMillisecond);

}  // namespace
