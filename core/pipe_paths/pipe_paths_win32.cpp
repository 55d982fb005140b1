// On Windows a pipe name is its own endpoint: `\\.\pipe\<name>`.
#include "core/pipe_paths/pipe_paths.hpp"

namespace pipe_paths {
namespace {

constexpr std::string_view pipe_prefix = R"(\\.\pipe\)";

bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

// Pipes have no folder to configure, so the environment is not read.
std::string runtime_directory() { return std::string(pipe_prefix); }

// The folder argument is ignored; it is there to keep the signature shared with Linux.
std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name, std::string_view) {
  if (pipe_name.starts_with(pipe_prefix)) pipe_name.remove_prefix(pipe_prefix.size());
  if (pipe_name.empty() || pipe_name.front() == '.') return std::nullopt;
  for (const char c : pipe_name) {
    if (!is_name_character(c)) return std::nullopt;
  }
  // The prefix was stripped above and is put back here, so "a" and `\\.\pipe\a` give the same
  // result.
  return std::string(pipe_prefix) + std::string(pipe_name);
}

std::optional<std::string> socket_path_for_pipe(std::string_view pipe_name) {
  return socket_path_for_pipe(pipe_name, runtime_directory());
}

}  // namespace pipe_paths
