#pragma once
// Built once per process start, never changed, shared by the starter and the background
// checker. Pipe requests carry their own endpoints and never read it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view SERVICE_NAME = "QuorvelantUpdaterService";
inline constexpr std::string_view SERVICE_PIPE_PATH = R"(\\.\pipe\quorvelant-updater-service)";
inline constexpr std::string_view SERVICE_SOCKET_NAME = "quorvelant-updater-service";
inline constexpr std::string_view DEBUG_PIPE_PATH = R"(\\.\pipe\quorvelant-updater-debug)";
inline constexpr std::string_view DEBUG_SOCKET_NAME = "quorvelant-updater-debug";
inline constexpr std::string_view UPDATE_ENDPOINT_VARIABLE = "UPDATE_ENDPOINT";

// Build-time settings (CMake: QUORVELANT_UPDATE_PUBLIC_KEY, QUORVELANT_UPDATE_HOST); the
// key is the base64 text of a minisign public-key file and is never read at run time.
extern const std::string_view UPDATE_PUBLIC_KEY;
extern const std::string_view DEFAULT_UPDATE_ENDPOINT;
// The back-end hosts (development, production, second production, staging) whose
// https://<host>/api/updater the application context lists as its updater endpoints.
extern const std::array<std::string_view, 4> DEPLOYMENT_HOSTS;
// The release's version (CMake: QUORVELANT_VERSION), for --version.
extern const std::string_view SERVICE_VERSION;

struct ServiceConfig {
    std::string endpoint;
    std::string public_key;
};

// UPDATE_ENDPOINT when set (an empty value stays empty), else DEFAULT_UPDATE_ENDPOINT.
std::shared_ptr<const ServiceConfig> build_service_config();

}  // namespace app
