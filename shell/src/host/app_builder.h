#pragma once
// Collects what the program registers before the app is built: plugins in order,
// the setup step, the command dispatcher. Plain data; the platform layer builds the app.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application_context.h"
#include "host/command.h"
#include "host/plugin.h"

namespace host {

using SetupStep = std::function<OpResult(AppHandle&, const context::ApplicationContext&)>;

class AppBuilder {
 public:
  AppBuilder& plugin(std::unique_ptr<Plugin> plugin);
  AppBuilder& setup(SetupStep step);
  AppBuilder& invoke_handler(InvokeHandler handler);

  std::vector<std::string> plugin_ids() const;
  PluginList take_plugins() { return std::move(plugins_); }
  const SetupStep& setup_step() const { return setup_; }
  const InvokeHandler& handler() const { return handler_; }

 private:
  PluginList plugins_;
  SetupStep setup_;
  InvokeHandler handler_;
};

}  // namespace host
