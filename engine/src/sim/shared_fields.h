// Fields of SimSetup that the UI thread reads or writes while a run goes on
// (cancel, pause, running, progress, clock, polled statistics). Each is a
// single writer's word; relaxed atomic access keeps the reads tear-free.
#pragma once

#include <atomic>

namespace tumblecore {

template <class T>
T LoadShared(T& field) {
  return std::atomic_ref<T>(field).load(std::memory_order_relaxed);
}

template <class T>
void StoreShared(T& field, T value) {
  std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

}  // namespace tumblecore
