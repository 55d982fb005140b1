#pragma once
// Our desktop host on GTK 3 + WebKitGTK 4.1: one GtkApplication (single instance),
// web-view windows from the context, the local origin, the script bridge and the plugins.
// Thread: UI thread unless a member says otherwise. Lives as long as the process.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application_context.h"
#include "core/gobject/gobject_ptr.hpp"
#include "host/app_builder.h"
#include "host/app_handle.h"
#include "host/bridge_message.h"
#include "host/bridge_router.h"

namespace host::gtk {

class WebWindow;
class Tray;

// Started by the test driver; makes the windows' web views automation-controlled.
inline constexpr const char* kAutomationSwitch = "--automation";

class GtkHost : public AppHandle {
 public:
  GtkHost(context::ApplicationContext ctx, AppBuilder builder, std::vector<std::string> args);
  ~GtkHost() override;

  // Runs the event loop; returns the exit code that was asked for. A failing setup step
  // ends the process with 101 after "Failed to setup app: ".
  int run();

  // AppHandle
  WindowHandle* window(std::string_view label) override;
  void emit(std::string_view event, const nlohmann::json& payload) override;
  void emit_to(std::string_view label, std::string_view event,
               const nlohmann::json& payload) override;
  // An event concerning a window, delivered with that window's label. Any thread.
  void emit_from(std::string_view source, std::string_view event, const nlohmann::json& payload,
                 std::optional<std::string> target = std::nullopt);
  // A page's own event, delivered with the label of its window and the origin of its document,
  // both taken here so a page cannot claim another's. UI thread.
  void emit_page_event(const WebWindow& from, std::string_view event, const nlohmann::json& payload,
                       std::optional<std::string> target = std::nullopt);
  void post_to_ui(std::function<void()> fn) override;
  void exit(int code) override;
  OpResult create_tray(TraySpec spec) override;
  DeepLinkPlugin* deep_link() override;
  const std::vector<std::string>& args() const override { return args_; }

  const context::ApplicationContext& context() const override { return ctx_; }
  std::filesystem::path local_data_dir() const override;

  // For the plugins.
  WebWindow* web_window(std::string_view label);
  std::vector<std::string> window_labels() const;
  OpResult create_window(const context::WindowConfig& config);
  void request_restart();
  Plugin* plugin(std::string_view id) const;
  GtkApplication* application() const { return app_.get(); }

  // From a window's bridge: one call of its page.
  void route(WebWindow& from, BridgeMessage message, ReplyPtr reply);
  // The document-start scripts of every page: the bridge, then each plugin's script.
  std::string page_scripts(const std::string& label, const std::string& nonce) const;
  WebKitWebContext* web_context() const { return web_context_.get(); }
  bool automation() const { return automation_; }
  void forget_window(const std::string& label);

 private:
  static int on_command_line(GApplication* app, GApplicationCommandLine* command_line,
                             gpointer self);
  static GtkWidget* on_automation_create_web_view(WebKitAutomationSession* session,
                                                  gpointer self);
  static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session,
                                    gpointer self);
  void start_first_instance();
  void setup_web_context();
  void hand_over_second_start(const std::vector<std::string>& args, const std::string& cwd);

  context::ApplicationContext ctx_;
  PluginList plugins_;
  SetupStep setup_;
  InvokeHandler handler_;
  BridgeRouter router_;
  std::vector<std::string> args_;
  bool automation_ = false;
  bool started_ = false;
  bool restart_ = false;
  int exit_code_ = 0;
  gobject::ObjectPtr<GtkApplication> app_;
  gobject::ObjectPtr<WebKitWebContext> web_context_;
  std::map<std::string, std::unique_ptr<WebWindow>, std::less<>> windows_;
  std::vector<std::unique_ptr<Tray>> trays_;
};

}  // namespace host::gtk
