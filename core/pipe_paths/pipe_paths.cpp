/*
 * Turns a pipe name into the path of a Unix socket. The runtime folder is picked from the
 * environment, the user id and what exists on disk, and is worked out anew on each call without
 * it. Nothing is created here.
 */
#include "core/pipe_paths/pipe_paths.hpp"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

namespace pipe_paths {
namespace {

constexpr std::string_view pipe_prefix = R"(\\.\pipe\)";
constexpr std::string_view socket_suffix = ".sock";

bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string runtime_directory() {
  if (auto configured = environment(runtime_dir_variable.data()); !configured.empty()) return configured;
  const std::string system_dir(system_runtime_dir);
  // Root gets the system folder even if it does not exist yet; other users need it to be there.
  if (::geteuid() == 0 || is_directory(system_dir)) return system_dir;
  if (auto user_dir = environment("XDG_RUNTIME_DIR"); !user_dir.empty()) return user_dir + "/quorvelant";
  return "/tmp/quorvelant-" + std::to_string(::geteuid());
}

std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name) {
  return socket_path_for_pipe(pipe_name, runtime_directory());
}

std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name, std::string_view runtime_dir) {
  if (pipe_name.starts_with(pipe_prefix)) pipe_name.remove_prefix(pipe_prefix.size());
  if (pipe_name.empty() || pipe_name.front() == '.' || runtime_dir.empty()) return std::nullopt;
  // With '/' and '\' refused, the name stays a single path component.
  for (char c : pipe_name) {
    if (!is_name_character(c)) return std::nullopt;
  }
  std::string path(runtime_dir);
  if (path.back() != '/') path += '/';
  path += pipe_name;
  path += socket_suffix;
  // Equal length is refused too, which keeps room for the terminating zero: 108 bytes on Linux
  // hold a path of 107.
  if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
  return path;
}

}  // namespace pipe_paths
