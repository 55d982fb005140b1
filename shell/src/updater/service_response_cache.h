#pragma once
// The one-entry cache of the last request sent to the updater service and
// its reply. Thread: any; the lock is held only for a comparison or a copy.

#include <mutex>
#include <optional>
#include <string>

#include "runtime/clock.h"

namespace updater {

class ServiceResponseCache {
 public:
  struct Hit {
    std::string reply;
    runtime::Millis age = 0;
  };

  // The reply when `request` equals the cached one byte for byte and
  // now - cached_at (wrapping) is below `ttl_ms`.
  std::optional<Hit> lookup(const std::string& request, runtime::Millis now, runtime::Millis ttl_ms);
  void store(const std::string& request, const std::string& reply, runtime::Millis cached_at);

 private:
  std::mutex mutex_;
  std::string request_;  // empty: no request text is ever empty, so nothing matches
  std::string reply_;
  runtime::Millis cached_at_ = 0;
};

ServiceResponseCache& process_response_cache();

}  // namespace updater
