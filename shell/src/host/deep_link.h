#pragma once
// What the program uses of the deep-link plugin.

#include <functional>
#include <string>
#include <vector>

#include "host/app_handle.h"

namespace host {

class DeepLinkPlugin {
 public:
  virtual ~DeepLinkPlugin() = default;
  // Listener for URLs the system hands to the running program. UI thread.
  virtual void on_open_url(std::function<void(const std::vector<std::string>& urls)> listener) = 0;
  // Registers every configured desktop scheme with the system.
  virtual OpResult register_all() = 0;
};

// What the deep-link plugin takes from a start's argument list (a second start hands its list
// over): the one URL it records and raises as open-URL event, normalised, when the list holds
// exactly one argument after the program path and that argument is an absolute URL of one of
// the schemes; otherwise nothing.
std::vector<std::string> open_urls_of_start(const std::vector<std::string>& args,
                                            const std::vector<std::string>& schemes);

}  // namespace host
