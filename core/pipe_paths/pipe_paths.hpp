#pragma once
// Where a Windows pipe name lives on Linux: one Unix-domain socket per pipe name, all in
// one runtime folder shared by the updater service and the desktop program's client.
//
// The folder is a setting: QUORVELANT_RUNTIME_DIR when set and not empty; otherwise
// /run/quorvelant for root (the system service) or when that folder exists (a user's
// client talking to the system service); otherwise $XDG_RUNTIME_DIR/quorvelant, and
// /tmp/quorvelant-<uid> without it (a user running tests).
#include <optional>
#include <string>
#include <string_view>

namespace pipe_paths {

inline constexpr std::string_view runtime_dir_variable = "QUORVELANT_RUNTIME_DIR";
inline constexpr std::string_view system_runtime_dir = "/run/quorvelant";

std::string runtime_directory();

// `\\.\pipe\quorvelant-updater-service` or the bare `quorvelant-updater-service` gives
// "<folder>/quorvelant-updater-service.sock". Empty for a name that could leave the
// folder or does not fit a socket address: only letters, digits, '.', '_' and '-'
// are accepted, and no leading '.'.
std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name);
std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name, std::string_view runtime_dir);

}  // namespace pipe_paths
