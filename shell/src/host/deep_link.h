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

}  // namespace host
