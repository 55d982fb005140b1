#pragma once
// Unbounded first-in-first-out queue between threads. Sending never blocks; a receive
// blocks until a message arrives or every sender has closed its end.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace common {

template <class T>
class Channel {
public:
    explicit Channel(int senders = 1) : senders_(senders) {}

    bool send(T message) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(message));
        ready_.notify_one();
        return true;
    }
    void add_sender() {
        std::lock_guard lock(mutex_);
        ++senders_;
    }
    void close_sender() {
        std::lock_guard lock(mutex_);
        if (senders_ > 0) --senders_;
        ready_.notify_all();
    }
    // Empty when every sender is gone and the queue is drained.
    std::optional<T> receive() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !queue_.empty() || senders_ == 0; });
        return take_locked();
    }
    std::optional<T> try_receive() {
        std::lock_guard lock(mutex_);
        return take_locked();
    }

private:
    std::optional<T> take_locked() {
        if (queue_.empty()) return std::nullopt;
        T message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> queue_;
    int senders_;
};

}  // namespace common
