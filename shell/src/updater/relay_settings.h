#pragma once
// Names and durations of the relay to the updater service.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "updater/update_public_key.h"

namespace updater {

inline constexpr std::string_view DEBUG_PIPE_NAME = R"(\\.\pipe\quorvelant-updater-debug)";
inline constexpr std::string_view SERVICE_SOCKET_NAME = "quorvelant-updater-service";

inline constexpr std::chrono::milliseconds RESPONSE_CACHE_TTL_MS{2000};
inline constexpr std::chrono::milliseconds SERVICE_REPLY_TIMEOUT{5000};
inline constexpr int SERVICE_CONNECT_ATTEMPTS = 2;
inline constexpr std::chrono::milliseconds SERVICE_RETRY_DELAY_MS{500};
inline constexpr std::size_t DEBUG_PIPE_READ_LIMIT = 4096;

// What one worker needs; copied into it, as it may outlive its caller.
struct WorkerSettings {
  std::string service_program;  // the only program allowed to serve the pipes
  std::chrono::milliseconds retry_delay = SERVICE_RETRY_DELAY_MS;
};

struct RelaySettings {
  std::string public_key = std::string(UPDATE_PUBLIC_KEY);
  std::chrono::milliseconds cache_ttl = RESPONSE_CACHE_TTL_MS;
  std::chrono::milliseconds reply_timeout = SERVICE_REPLY_TIMEOUT;
  WorkerSettings worker;
};

// The deployed settings: the built-in key, and the service program expected
// next to this program (see updater::default_service_program).
RelaySettings default_relay_settings();

}  // namespace updater
