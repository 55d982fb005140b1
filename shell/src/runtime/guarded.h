#pragma once
// A value behind one mutex that remembers when a holder failed (threw) while
// holding it. After that every lock() answers the poisoned state instead of
// the value, as the half-changed value can no longer be trusted.
// Thread: any. Hold an Access only for a map operation or a copy.

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace runtime {

// The error text every poisoned lock reports.
inline constexpr const char* kPoisonedLockText = "poisoned lock: another task failed inside";

template <typename T>
class Guarded {
 public:
  class Access {
   public:
    explicit Access(Guarded& owner)
        : owner_(&owner), lock_(owner.mutex_), exceptions_at_lock_(std::uncaught_exceptions()) {}
    Access(Access&&) noexcept = default;
    Access& operator=(Access&&) noexcept = default;
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
    ~Access() {
      if (lock_.owns_lock() && std::uncaught_exceptions() > exceptions_at_lock_) {
        owner_->poisoned_.store(true);
      }
    }
    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }

   private:
    Guarded* owner_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_at_lock_;
  };

  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}

  // Empty when a previous holder failed while holding the lock.
  std::optional<Access> lock() {
    std::optional<Access> access(std::in_place, *this);
    if (poisoned_.load()) return std::nullopt;
    return access;
  }

  bool poisoned() const { return poisoned_.load(); }

 private:
  std::mutex mutex_;
  std::atomic<bool> poisoned_{false};
  T value_{};
};

}  // namespace runtime
