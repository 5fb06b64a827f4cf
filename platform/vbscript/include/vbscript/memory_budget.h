// The memory a script's values take. Each interpreter holds its script's
// strings, arrays and objects to a limit, so that a script that keeps
// building them ends with "Out of memory" long before the machine runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace vbs {

// The bytes charged to one interpreter's values, against its limit. Every
// charge holds a reference to it: a value the host keeps after its
// interpreter is gone still finds it when it is freed.
class MemoryBudget {
public:
    explicit MemoryBudget(size_t limit) noexcept : limit_(limit) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    size_t used() const noexcept { return used_; }
    void setLimit(size_t limit) noexcept { limit_ = limit; }

    void addRef() noexcept { ++refs_; }
    void release() noexcept { if (--refs_ == 0) delete this; }

private:
    friend class MemoryCharge;
    size_t limit_;
    size_t used_ = 0;
    int32_t refs_ = 0;
};

// What one holder (a string, an array, an object) has charged to a budget,
// given back when the holder goes. A copy of a holder is charged afresh:
// copying a charge gives an empty one. Moving it hands it over.
class MemoryCharge {
public:
    MemoryCharge() noexcept = default;
    MemoryCharge(const MemoryCharge&) noexcept {}
    MemoryCharge& operator=(const MemoryCharge&) = delete;
    MemoryCharge(MemoryCharge&& other) noexcept { *this = std::move(other); }
    MemoryCharge& operator=(MemoryCharge&& other) noexcept {
        if (this != &other) {
            clear();
            budget_ = std::exchange(other.budget_, nullptr);
            bytes_ = std::exchange(other.bytes_, 0);
        }
        return *this;
    }
    ~MemoryCharge() { clear(); }

    bool charged() const noexcept { return budget_ != nullptr; }
    // Charges `bytes` more, to the budget charged before or else to
    // `budget`. Past the limit it throws ScriptError "Out of memory" and
    // charges nothing.
    void add(MemoryBudget& budget, size_t bytes);
    // Gives back `bytes` of what was charged.
    void remove(size_t bytes) noexcept;
    // Gives back all.
    void clear() noexcept;

private:
    MemoryBudget* budget_ = nullptr;
    size_t bytes_ = 0;
};

}  // namespace vbs
