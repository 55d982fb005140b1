#pragma once
// A process-wide value behind a reader-writer lock with a poisoned flag: a writer whose
// work throws while it holds the lock poisons it for good, and later writers skip.
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>

namespace common {

template <class T>
class Guarded {
public:
    explicit Guarded(T initial) : value_(std::move(initial)) {}

    // Empty when the lock is poisoned.
    std::optional<T> read() const {
        std::shared_lock lock(mutex_);
        if (poisoned_) return std::nullopt;
        return value_;
    }
    // Runs `while_held` under the write lock after the value is replaced; false when poisoned.
    bool write(T next, const std::function<void()>& while_held = {}) {
        std::unique_lock lock(mutex_);
        if (poisoned_) return false;
        try {
            value_ = std::move(next);
            if (while_held) while_held();
        } catch (...) {
            poisoned_ = true;
            throw;
        }
        return true;
    }
    // Runs `while_held` under the write lock only when poisoned (the readers' report).
    void if_poisoned(const std::function<void()>& while_held) const {
        std::unique_lock lock(mutex_);
        if (poisoned_ && while_held) while_held();
    }
    void poison_for_tests() {
        std::unique_lock lock(mutex_);
        poisoned_ = true;
    }

private:
    mutable std::shared_mutex mutex_;
    T value_;
    bool poisoned_ = false;
};

}  // namespace common
