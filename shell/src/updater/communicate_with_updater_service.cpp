/*
 * Gets the updater service's reply to a request, looking first in a cache of earlier replies. The
 * request is prepared, and the prepared text serves both as the cache key and as what the worker
 * thread is given. The caller waits up to reply_timeout for the worker's result, and only
 * successful replies are cached.
 */
#include "updater/communicate_with_updater_service.h"

#include <future>
#include <thread>

#include "runtime/stdout_lines.h"
#include "updater/relay_request.h"
#include "updater/service_stream.h"
#include "updater/updater_request_worker.h"

namespace updater {
namespace {

constexpr const char* kTimedOut = "Timed out waiting for update service to respond";

// The worker's result, or nothing when none came in time (or it ended without sending).
std::optional<WorkerResult> run_worker(const std::string& request, const RelaySettings& settings) {
  std::promise<WorkerResult> promise;
  auto result = promise.get_future();
  // get_future has to come before the promise is moved away. The thread is detached so that a
  // timeout returns without waiting for the worker, which holds its own copies of the request and
  // settings.worker.
  std::thread(updater_request_worker, request, ResultSender(std::move(promise)), settings.worker).detach();
  if (result.wait_for(settings.reply_timeout) != std::future_status::ready) return std::nullopt;
  // A promise destroyed without a value also makes the future ready, and get() then throws; the
  // caller treats that like a timeout.
  try {
    return result.get();
  } catch (const std::future_error&) {
    return std::nullopt;
  }
}

}  // namespace

RelaySettings default_relay_settings() {
  RelaySettings settings;
  settings.worker.service_program = default_service_program();
  return settings;
}

core::Result<std::string> communicate_with_updater_service(const std::string& request,
                                                           const RelaySettings& settings,
                                                           ServiceResponseCache& cache,
                                                           const runtime::MillisClock& clock) {
  runtime::print_line("Local socket connection attempt to updater service");
  auto prepared = prepare_request(request, settings.public_key);
  if (!prepared.ok()) return prepared;
  const std::string& text = prepared.value();
  runtime::print_line("Request data: " + text);
  // One reading serves both lookup and store, so a reply is stored under the time its request
  // began.
  const runtime::Millis now = clock();

  const auto ttl = static_cast<runtime::Millis>(settings.cache_ttl.count());
  if (auto hit = cache.lookup(text, now, ttl)) {
    runtime::print_line("Cache hit: Using cached response for identical request (age: " + std::to_string(hit->age) +
                        "ms)");
    return std::move(hit->reply);
  }

  auto result = run_worker(text, settings);
  if (!result) {
    runtime::print_line(kTimedOut);
    return core::fail(kTimedOut);
  }
  if (!result->ok()) return *result;
  cache.store(text, result->value(), now);
  runtime::print_line("Cached response for future identical requests");
  return *result;
}

core::Result<std::string> communicate_with_updater_service(const std::string& request) {
  // Built on the first call and reused by later ones.
  static const RelaySettings settings = default_relay_settings();
  return communicate_with_updater_service(request, settings, process_response_cache(), runtime::now_millis);
}

}  // namespace updater
