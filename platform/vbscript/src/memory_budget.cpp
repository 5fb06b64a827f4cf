/*
 * Books bytes against a shared budget: the first successful add binds the charge to a budget and
 * takes a reference, later changes go to that same budget, and clear gives back the rest and
 * releases it.
 */
#include "vbscript/memory_budget.h"

#include <algorithm>
#include <utility>

#include "vbscript/error.h"

namespace vbs {

void MemoryCharge::add(MemoryBudget& budget, size_t bytes) {
    MemoryBudget& to = budget_ ? *budget_ : budget;
    // A test may lower the limit below what is in use.
    if (bytes > to.limit_ - std::min(to.used_, to.limit_)) throw ScriptError(err::OutOfMemory);
    to.used_ += bytes;
    bytes_ += bytes;
    if (!budget_) {
        budget_ = &to;
        to.addRef();
    }
}

void MemoryCharge::remove(size_t bytes) noexcept {
    if (!budget_) return;
    // Capped at this charge's own share, so neither count wraps below zero.
    bytes = std::min(bytes, bytes_);
    bytes_ -= bytes;
    budget_->used_ -= bytes;
}

void MemoryCharge::clear() noexcept {
    if (!budget_) return;
    budget_->used_ -= bytes_;
    bytes_ = 0;
    std::exchange(budget_, nullptr)->release();
}

}  // namespace vbs
