/*
 * Gathers plugins, setup step and command handler through chained calls: plugins add up in call
 * order, while a second setup step or handler replaces the first.
 */
#include "host/app_builder.h"

namespace host {

AppBuilder& AppBuilder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

AppBuilder& AppBuilder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

AppBuilder& AppBuilder::invoke_handler(InvokeHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

std::vector<std::string> AppBuilder::plugin_ids() const {
  std::vector<std::string> ids;
  for (const auto& plugin : plugins_) ids.push_back(plugin->id());
  return ids;
}

}  // namespace host
