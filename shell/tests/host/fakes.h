#pragma once
// Test doubles of the host's interfaces; no display needed.

#include <optional>
#include <string>
#include <vector>

#include "host/app_handle.h"
#include "host/command.h"

namespace host::testing {

class RecordingReply : public Reply {
 public:
  void resolve(nlohmann::json value) override {
    if (!settled()) value_ = std::move(value);
  }
  void reject(std::string error) override {
    if (!settled()) error_ = std::move(error);
  }
  bool settled() const { return value_.has_value() || error_.has_value(); }
  std::optional<nlohmann::json> value_;
  std::optional<std::string> error_;
};

class FakeApp : public AppHandle {
 public:
  WindowHandle* window(std::string_view) override { return nullptr; }
  void emit(std::string_view event, const nlohmann::json&) override {
    emitted.emplace_back(event);
  }
  void emit_to(std::string_view, std::string_view event, const nlohmann::json&) override {
    emitted.emplace_back(event);
  }
  void post_to_ui(std::function<void()> fn) override { fn(); }
  void exit(int code) override { exit_code = code; }
  OpResult create_tray(TraySpec) override { return OpResult::success(); }
  DeepLinkPlugin* deep_link() override { return nullptr; }
  const std::vector<std::string>& args() const override { return args_; }
  const context::ApplicationContext& context() const override { return ctx; }
  std::filesystem::path local_data_dir() const override { return {}; }

  std::vector<std::string> emitted;
  std::optional<int> exit_code;
  std::vector<std::string> args_{"quorvelant"};
  context::ApplicationContext ctx;
};

}  // namespace host::testing
