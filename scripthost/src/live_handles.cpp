#include "live_handles.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace orvalin {

namespace {

// Scripts are created on the run's worker thread and tested on the UI
// thread, so the table is shared between threads.
struct LiveHandleTable {
  std::mutex lock;
  std::unordered_map<int32_t, CrapsSim*> simulations;
  int32_t lastId = 0;
};

LiveHandleTable& Table() {
  static LiveHandleTable table;
  return table;
}

}  // namespace

int32_t RegisterSimulation(CrapsSim* sim) {
  if (sim == nullptr) return 0;
  LiveHandleTable& table = Table();
  std::lock_guard guard(table.lock);
  // Ids stay positive VBScript Longs and are not reused while live.
  do {
    table.lastId = table.lastId == INT32_MAX ? 1 : table.lastId + 1;
  } while (table.simulations.contains(table.lastId));
  table.simulations.emplace(table.lastId, sim);
  return table.lastId;
}

void ReleaseSimulationId(int32_t id) {
  if (id == 0) return;
  LiveHandleTable& table = Table();
  std::lock_guard guard(table.lock);
  table.simulations.erase(id);
}

CrapsSim* FindSimulation(int32_t id) {
  if (id == 0) return nullptr;
  LiveHandleTable& table = Table();
  std::lock_guard guard(table.lock);
  const auto found = table.simulations.find(id);
  return found != table.simulations.end() ? found->second : nullptr;
}

}  // namespace orvalin
