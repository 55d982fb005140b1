#pragma once
// The host framework as the program sees it: windows, events, tray, exit.
// Implemented by the platform layer (GTK/WebKitGTK on Linux); tests use fakes.
// Thread: every member is called on the UI thread unless it says otherwise.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "application_context.h"

namespace host {

class DeepLinkPlugin;

// A failed framework operation: the text is what the caller logs or returns.
struct OpResult {
  bool ok = true;
  std::string error;
  static OpResult success() { return {}; }
  static OpResult failure(std::string text) { return {false, std::move(text)}; }
};

class WindowHandle {
 public:
  virtual ~WindowHandle() = default;
  virtual std::string label() const = 0;
  virtual OpResult show() = 0;
  virtual OpResult hide() = 0;
  virtual OpResult unminimize() = 0;
  virtual OpResult set_focus() = 0;
  virtual OpResult set_title(const std::string& title) = 0;
  // ok=false when the question itself failed.
  virtual OpResult is_visible(bool& visible) const = 0;
  // The handler returns true to prevent the close. One handler per window.
  virtual void on_close_requested(std::function<bool()> handler) = 0;
};

struct TrayMenuItem {
  std::string id;
  std::string text;
};

enum class MouseButton { Left, Right, Middle };
enum class ButtonState { Up, Down };

struct TrayEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave } kind = Kind::Click;
  MouseButton button = MouseButton::Left;
  ButtonState state = ButtonState::Up;
};

struct TraySpec {
  std::string id;
  std::string tooltip;
  std::vector<TrayMenuItem> menu;
  bool menu_on_left_click = true;
  std::function<void(const std::string& item_id)> on_menu;
  std::function<void(const TrayEvent&)> on_event;
};

class AppHandle {
 public:
  virtual ~AppHandle() = default;
  // nullptr when no window has that label.
  virtual WindowHandle* window(std::string_view label) = 0;
  // To the pages of every window. Any thread.
  virtual void emit(std::string_view event, const nlohmann::json& payload) = 0;
  // To the pages of one window. Any thread.
  virtual void emit_to(std::string_view label, std::string_view event,
                       const nlohmann::json& payload) = 0;
  // Runs fn on the UI thread. Any thread.
  virtual void post_to_ui(std::function<void()> fn) = 0;
  // Ends the event loop and the process with this code. Any thread.
  virtual void exit(int code) = 0;
  virtual OpResult create_tray(TraySpec spec) = 0;
  // The deep-link plugin, or nullptr when it is not registered.
  virtual DeepLinkPlugin* deep_link() = 0;
  // The process's argument list, program path first.
  virtual const std::vector<std::string>& args() const = 0;
  // The application context the host was built from. Any thread.
  virtual const context::ApplicationContext& context() const = 0;
  // The folder of the program's own per-user files (web storage, the HTTP plugin's cookies).
  // Any thread.
  virtual std::filesystem::path local_data_dir() const = 0;
};

}  // namespace host
