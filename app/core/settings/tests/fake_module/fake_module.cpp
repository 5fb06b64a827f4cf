/*
 * Implements a betting module small enough to check by hand, so settings tests can save and load a
 * system without a real module. MakeFakeModule fills the callback table, and the callbacks keep
 * one heap-allocated int behind the system's instance pointer. A global count of living instances
 * shows a test whether they were all deleted.
 */
#include "fake_module.h"

#include <cstdio>
#include <cstring>

int g_fakeInstancesAlive = 0;

namespace {

int32_t FakeInstNew(BetSystem* system) {
  system->instance = new int(0);
  ++g_fakeInstancesAlive;
  return 1;
}

int32_t FakeInstDel(BetSystem* system) {
  if (system->instance) --g_fakeInstancesAlive;
  delete static_cast<int*>(system->instance);
  system->instance = nullptr;
  return 1;
}

int32_t FakeInstSave(BetSystem* system, void* user, WriteLineCallback write) {
  char line[64];
  std::snprintf(line, sizeof line, "fake_level: %d", FakeLevel(*system));
  write(user, line);
  write(user, "fake_end:");
  return 1;
}

// Explains the latest failed load. It is cleared when a load starts, so input that merely ends
// early leaves it empty.
char g_loadError[128] = "";

int32_t FakeLoadError(char* buffer, int32_t size) {
  std::snprintf(buffer, size, "%s", g_loadError);
  return static_cast<int32_t>(std::strlen(g_loadError));
}

// Lines may repeat, and the last level wins; without a level line the instance holds -1.
int32_t FakeInstLoad(BetSystem* system, void* user, ReadLineCallback read) {
  char line[64];
  int level = -1;
  g_loadError[0] = '\0';
  for (;;) {
    if (read(user, line, sizeof line) != 1 || line[0] == '\0') return 0;
    if (std::sscanf(line, "fake_level: %d", &level) == 1) continue;
    if (std::strcmp(line, "fake_end:") == 0) break;
    std::snprintf(g_loadError, sizeof g_loadError, "not a fake line: '%s'", line);
    return 0;
  }
  // The instance is created only after the end line was seen, so a failed load leaves nothing to
  // delete and the count unchanged.
  FakeInstNew(system);
  SetFakeLevel(*system, level);
  return 1;
}

}  // namespace

BetModule MakeFakeModule(const char* name) {
  BetModule module{};
  std::snprintf(module.name, sizeof module.name, "%s", name);
  module.InstNew = FakeInstNew;
  module.InstDel = FakeInstDel;
  module.InstSave = FakeInstSave;
  module.InstLoad = FakeInstLoad;
  module.LoadError = FakeLoadError;
  return module;
}

int FakeLevel(const BetSystem& system) { return system.instance ? *static_cast<int*>(system.instance) : -1; }

// Needs an existing instance, unlike FakeLevel, which answers -1 without one.
void SetFakeLevel(BetSystem& system, int level) { *static_cast<int*>(system.instance) = level; }
