#pragma once
// Deep links of the configured desktop schemes: an xdg desktop entry registered as the
// user's x-scheme-handler, the current link, and the open-URL event. The entry is the
// installed launcher when the system's data folders hold one; only without it does the
// program write a hidden entry of its own into the user's data folder (and it removes
// that entry again once a launcher is installed).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/deep_link.h"
#include "host/plugin.h"

namespace host::gtk {

inline constexpr const char* kOpenUrlEvent = "deep-link://new-url";

class LinuxDeepLinkPlugin : public Plugin, public DeepLinkPlugin {
 public:
  LinuxDeepLinkPlugin();

  void start(AppHandle& app) override;
  // What start() takes from the context.
  void configure(std::string identifier, std::string product_name, std::vector<std::string> schemes);
  void on_open_url(std::function<void(const std::vector<std::string>& urls)> listener) override;
  OpResult register_all() override;

  // A start's argument list: when it holds exactly one argument after the program path,
  // an absolute URL of a configured scheme, it becomes the current link. Returns the
  // URL's normalised text, or empty.
  std::string take_args(const std::vector<std::string>& args);
  // Raises the open-URL event with these URLs. UI thread.
  void raise_open_url(AppHandle& app, const std::vector<std::string>& urls);

 private:
  OpResult write_user_entry(const std::filesystem::path& entry_path) const;

  std::vector<std::string> schemes_;
  std::string identifier_;
  std::string product_name_;
  std::vector<std::string> current_;
  std::vector<std::function<void(const std::vector<std::string>&)>> listeners_;
};

}  // namespace host::gtk
