#pragma once
// A deployment, or `make run`, hands the web app its addresses at run time without touching
// the embedded files: QUORVELANT_ENV_CONFIG names a script served in place of the embedded
// "/env-config.js".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::string_view kEnvConfigVariable = "QUORVELANT_ENV_CONFIG";
inline constexpr std::string_view kEnvConfigPath = "/env-config.js";
inline constexpr std::size_t kEnvConfigLimit = 64 * 1024;

struct EnvConfigOverride {
  std::optional<std::string> script;  // nullopt: the embedded file answers
  std::string line;                   // what to print about it; empty when nothing was asked
};

// Reads the script named by `file` (the variable's value, null or empty when it is unset)
// once, at start. A file that is missing, not a regular file, larger than kEnvConfigLimit or
// unreadable leaves the embedded file in place and says why.
EnvConfigOverride load_env_config_override(const char* file);

}  // namespace host
