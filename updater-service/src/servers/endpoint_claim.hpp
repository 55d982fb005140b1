#pragma once
// How the IPC task's claim on its endpoint ended: served, or refused with a reason. The
// first report counts; later ones are ignored. Lets the service report itself running
// only once clients can connect.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace servers {

class EndpointClaim {
public:
    void served() { report(std::nullopt); }
    void refused(std::string reason) { report(std::move(reason)); }

    // Blocks until the first report; the reason, or empty once the endpoint is served.
    std::optional<std::string> wait() const {
        std::unique_lock lock(mutex_);
        reported_.wait(lock, [this] { return done_; });
        return refusal_;
    }

private:
    void report(std::optional<std::string> refusal) {
        std::lock_guard lock(mutex_);
        if (done_) return;
        done_ = true;
        refusal_ = std::move(refusal);
        reported_.notify_all();
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable reported_;
    bool done_ = false;
    std::optional<std::string> refusal_;
};

}  // namespace servers
