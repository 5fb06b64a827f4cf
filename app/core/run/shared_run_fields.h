// Fields of SimSetup that the engine's worker thread and the UI thread share
// during a run. Both sides reach them atomically; relaxed order is enough
// because each field is an independent display value or request.
#pragma once

#include <atomic>

namespace rolvane {

template <typename T>
T LoadShared(T& field) {
  return std::atomic_ref<T>(field).load(std::memory_order_relaxed);
}

template <typename T>
void StoreShared(T& field, T value) {
  std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

}  // namespace rolvane
