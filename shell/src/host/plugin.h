#pragma once
// A plugin of our host framework: an id, the operations pages may invoke as
// "plugin:<id>|<operation>", an optional script for every page, and a start hook.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/app_handle.h"
#include "host/command.h"

namespace host {

struct PluginCall {
  AppHandle& app;
  std::string window_label;  // the calling page's window
  std::string page_url;
  nlohmann::json args;       // always an object
};

// Runs on the UI thread; settles the reply now or later from any thread.
using Operation = std::function<void(const PluginCall&, ReplyPtr)>;

class Plugin {
 public:
  explicit Plugin(std::string id) : id_(std::move(id)) {}
  virtual ~Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  const std::string& id() const { return id_; }
  // Added at document start to every page of every window, in plugin order.
  virtual std::string page_script() const { return {}; }
  // Once, on the UI thread, after the configured windows exist and before the setup step.
  virtual void start(AppHandle&) {}

  const Operation* operation(std::string_view name) const {
    const auto found = operations_.find(std::string(name));
    return found == operations_.end() ? nullptr : &found->second;
  }

 protected:
  void add_operation(std::string name, Operation operation) {
    operations_.emplace(std::move(name), std::move(operation));
  }

 private:
  std::string id_;
  std::map<std::string, Operation> operations_;
};

using PluginList = std::vector<std::unique_ptr<Plugin>>;

}  // namespace host
