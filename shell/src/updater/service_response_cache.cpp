/*
 * Remembers one request with its reply and answers it again while it is fresh. Callers supply the
 * times, and each store overwrites the previous entry.
 */
#include "updater/service_response_cache.h"

namespace updater {

std::optional<ServiceResponseCache::Hit> ServiceResponseCache::lookup(const std::string& request, runtime::Millis now,
                                                                      runtime::Millis ttl_ms) {
  std::lock_guard lock(mutex_);
  const runtime::Millis age = now - cached_at_;
  // With a ttl of 2000, an age of 1999 still hits and 2000 misses.
  if (request != request_ || age >= ttl_ms) return std::nullopt;
  return Hit{reply_, age};
}

void ServiceResponseCache::store(const std::string& request, const std::string& reply, runtime::Millis cached_at) {
  // One lock covers all three fields, so a lookup cannot pair a new request with an old reply.
  std::lock_guard lock(mutex_);
  request_ = request;
  reply_ = reply;
  cached_at_ = cached_at;
}

ServiceResponseCache& process_response_cache() {
  static auto* cache = new ServiceResponseCache();  // never destroyed: detached workers outlive main
  return *cache;
}

}  // namespace updater
