#include "host/env_config_override.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace host {
namespace {

EnvConfigOverride ignored(std::string_view file, std::string_view reason) {
  std::string line = "Ignoring ";
  line.append(kEnvConfigVariable).append("=").append(file).append(": ").append(reason);
  line.append("; the built-in ").append(kEnvConfigPath).append(" applies");
  return {std::nullopt, std::move(line)};
}

}  // namespace

EnvConfigOverride load_env_config_override(const char* file) {
  if (file == nullptr || *file == '\0') return {};
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error) return ignored(file, error.message());
  // A pipe or a device could block the start or never end.
  if (!std::filesystem::is_regular_file(status)) return ignored(file, "not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return ignored(file, "cannot be opened");
  // One byte past the limit tells a file that is too large, however it grew since.
  std::string script(kEnvConfigLimit + 1, '\0');
  in.read(script.data(), static_cast<std::streamsize>(script.size()));
  if (in.bad()) return ignored(file, "cannot be read");
  script.resize(static_cast<std::size_t>(in.gcount()));
  if (script.size() > kEnvConfigLimit) {
    return ignored(file, "larger than " + std::to_string(kEnvConfigLimit) + " bytes");
  }
  return {std::move(script), "Serving " + std::string(kEnvConfigPath) + " from " + file};
}

}  // namespace host
