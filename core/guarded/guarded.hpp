#pragma once
// A process-wide value behind a reader-writer lock that remembers when a holder failed. A
// holder of the write lock whose work throws poisons the lock for good: the half-changed value
// can no longer be trusted, so from then on every access answers "poisoned" instead of it.
// Thread: any. Hold the lock only for a copy, a replacement or a map operation.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

namespace core {

// The text a poisoned lock reports.
inline constexpr const char* kPoisonedLockText = "poisoned lock: another task failed inside";

template <class T>
class Guarded {
 public:
  // The write lock, for a change in place; leaving its scope by an exception poisons the lock.
  class Access {
   public:
    explicit Access(Guarded& owner)
        : owner_(&owner), lock_(owner.mutex_), exceptions_at_lock_(std::uncaught_exceptions()) {}
    Access(Access&&) noexcept = default;
    Access& operator=(Access&&) noexcept = default;
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
    ~Access() {
      if (lock_.owns_lock() && std::uncaught_exceptions() > exceptions_at_lock_) owner_->poisoned_ = true;
    }
    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }

   private:
    Guarded* owner_;
    std::unique_lock<std::shared_mutex> lock_;
    int exceptions_at_lock_;
  };

  Guarded() = default;
  explicit Guarded(T initial) : value_(std::move(initial)) {}

  // Empty when poisoned.
  std::optional<Access> lock() {
    std::optional<Access> access(std::in_place, *this);
    if (poisoned_) return std::nullopt;
    return access;
  }

  // A copy taken under the shared lock; empty when poisoned.
  std::optional<T> read() const {
    std::shared_lock lock(mutex_);
    if (poisoned_) return std::nullopt;
    return value_;
  }

  // Replaces the value, then runs `while_held` under the same lock; false, and nothing done,
  // when poisoned.
  bool write(T next, const std::function<void()>& while_held = {}) {
    auto access = lock();
    if (!access) return false;
    **access = std::move(next);
    if (while_held) while_held();
    return true;
  }

  // Runs `while_held` under the write lock, only when poisoned (a reader's report of it).
  void if_poisoned(const std::function<void()>& while_held) const {
    std::unique_lock lock(mutex_);
    if (poisoned_ && while_held) while_held();
  }

  bool poisoned() const { return poisoned_; }

 private:
  mutable std::shared_mutex mutex_;
  std::atomic<bool> poisoned_{false};
  T value_{};
};

}  // namespace core
