/*
 * Runs the GTK application and owns its windows, plugins, trays and web context. run starts
 * GApplication, whose command-line signal either brings up the first instance or passes a later
 * start's arguments to the single-instance plugin. Events and exit requests are posted to the UI
 * thread, where windows_ is read when the posted function runs. Calls from pages come in through
 * route and go to the router. exit stores its code and ends the loop, after which run returns that
 * code or, for a restart, executes the program again.
 */
#include "gtk_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "asset_scheme.h"
#include "bridge_script.h"
#include "builtin_plugins.h"
#include "data_dirs.h"
#include "host/deep_link.h"
#include "host/names.h"
#include "plugins/single_instance_plugin.h"
#include "runtime/stdout_lines.h"
#include "startup_marks.h"
#include "tray.h"
#include "ui_thread.h"
#include "web_window.h"

namespace host::gtk {
namespace {

std::vector<std::string> command_line_args(GApplicationCommandLine* command_line) {
  int argc = 0;
  const gobject::StrvPtr argv(g_application_command_line_get_arguments(command_line, &argc));
  return std::vector<std::string>(argv.get(), argv.get() + argc);
}

// Without a GPU render node (virtual machines, Xvfb) every GL call lands in Mesa's software
// renderer: WebKit's DMA-BUF renderer has no hardware to share buffers with, and Skia's GL
// rasteriser makes the web process set up a GL context on the CPU before its first paint.
// Skia's own CPU rasteriser paints sooner. The user's own setting of either variable wins.
void prefer_cpu_rendering_without_gpu() {
  // If /dev/dri is missing, the error overload yields an empty range instead of throwing, and the
  // variables are set. One entry such as renderD128 is enough to leave everything alone.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return;
  }
  // The final 0 keeps a value that is already set. Web processes inherit the environment, so this
  // has to happen before WebKit starts one.
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
  setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);
}

}  // namespace

GtkHost::GtkHost(context::ApplicationContext ctx, AppBuilder builder, std::vector<std::string> args)
    : ctx_(std::move(ctx)),
      plugins_(builtin_plugins()),
      setup_(builder.setup_step()),
      handler_(builder.handler()),
      router_(ctx_, plugins_, handler_),
      args_(std::move(args)) {
  // The program's plugins follow the built-in ones, and this is also the order in which they start
  // and add their page scripts.
  for (auto& plugin : builder.take_plugins()) plugins_.push_back(std::move(plugin));
  automation_ = std::find(args_.begin(), args_.end(), kAutomationSwitch) != args_.end();
}

GtkHost::~GtkHost() = default;

int GtkHost::run() {
  prefer_cpu_rendering_without_gpu();
  GApplicationFlags flags = G_APPLICATION_HANDLES_COMMAND_LINE;
  // By default GApplication sends the command line of a later start to the first process. Without
  // the single-instance plugin, each start is its own first instance.
  if (plugin("single-instance") == nullptr) {
    flags = static_cast<GApplicationFlags>(flags | G_APPLICATION_NON_UNIQUE);
  }
  app_ = gobject::adopt(gtk_application_new(ctx_.package.identifier.c_str(), flags));
  g_signal_connect(app_.get(), "command-line", G_CALLBACK(on_command_line), this);

  // argv points into args_, whose strings must not change while it is in use. The same
  // null-terminated array serves for the restart below.
  std::vector<char*> argv;
  for (auto& arg : args_) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int status = g_application_run(G_APPLICATION(app_.get()), static_cast<int>(args_.size()),
                                        argv.data());
  if (restart_) {
    const auto program = executable_path();
    // execv returns only on failure, so the lines after it are the error path.
    execv(program.c_str(), argv.data());
    runtime::print_error_line("Failed to restart " + program.string());
    return 1;
  }
  // Covers a loop that ended with an error before a first instance started here. A process that
  // only handed its arguments over gets status 0 from on_command_line and returns it below.
  if (status != 0 && !started_ && exit_code_ == 0) {
    runtime::print_error_line("error while running the application: the event loop ended with " +
                              std::to_string(status));
    return 101;
  }
  return started_ ? exit_code_ : status;
}

int GtkHost::on_command_line(GApplication*, GApplicationCommandLine* command_line, gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  // This runs in the first process, with the second one's arguments and working folder. The 0
  // becomes the second process's exit status.
  if (g_application_command_line_get_is_remote(command_line)) {
    const gchar* cwd = g_application_command_line_get_cwd(command_line);
    host->hand_over_second_start(command_line_args(command_line), cwd == nullptr ? "" : cwd);
    return 0;
  }
  if (!host->started_) host->start_first_instance();
  return 0;
}

void GtkHost::start_first_instance() {
  started_ = true;
  startup_mark("single instance registered");
  // The context and its scheme come before the windows, and the windows before the plugins and the
  // setup step, so that both can look them up. A window or setup step that fails ends the process
  // with 101.
  setup_web_context();
  for (const auto& config : ctx_.windows) {
    if (!config.create) continue;
    if (auto created = create_window(config); !created.ok) {
      runtime::print_error_line("error while running the application: " + created.error);
      std::exit(101);
    }
  }
  for (auto& plugin : plugins_) plugin->start(*this);
  if (setup_) {
    const auto result = setup_(*this, ctx_);
    if (!result.ok) {
      runtime::print_error_line("Failed to setup app: " + result.error);
      std::exit(101);
    }
  }
}

std::filesystem::path GtkHost::local_data_dir() const { return gtk::local_data_dir(ctx_.package.identifier); }

void GtkHost::setup_web_context() {
  const auto data = local_data_dir() / "webview";
  const auto cache = cache_dir(ctx_.package.identifier);
  const auto manager = gobject::adopt(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  // Without this WebKit keeps cookies in memory only and loses them on exit.
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(manager.get()),
                                               (data / "cookies.sqlite").c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  web_context_ = gobject::adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
  register_asset_scheme(web_context_.get(), ctx_.assets);
  if (automation_) {
    webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
    g_signal_connect(web_context_.get(), "automation-started", G_CALLBACK(on_automation_started),
                     this);
  }
}

void GtkHost::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                    gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  const gobject::Ptr<WebKitApplicationInfo, webkit_application_info_unref> info(
      webkit_application_info_new());
  webkit_application_info_set_name(info.get(), host->ctx_.package.product_name.c_str());
  const auto& version = host->ctx_.package.semver;
  webkit_application_info_set_version(info.get(), static_cast<guint64>(version.major),
                                      static_cast<guint64>(version.minor),
                                      static_cast<guint64>(version.patch));
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), self);
}

// The driver's browsing context is the main window the program already opened.
GtkWidget* GtkHost::on_automation_create_web_view(WebKitAutomationSession*, gpointer self) {
  auto* host = static_cast<GtkHost*>(self);
  auto* main = host->web_window("main");
  return main == nullptr ? nullptr : GTK_WIDGET(main->web_view());
}

void GtkHost::hand_over_second_start(const std::vector<std::string>& args, const std::string& cwd) {
  // The cast yields null both for a missing plugin and for one of another type, and the second
  // start is then ignored.
  if (auto* single = dynamic_cast<SingleInstancePlugin*>(plugin("single-instance"))) {
    single->second_start(*this, args, cwd);
  }
}

WindowHandle* GtkHost::window(std::string_view label) { return web_window(label); }

WebWindow* GtkHost::web_window(std::string_view label) {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

std::vector<std::string> GtkHost::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

OpResult GtkHost::create_window(const context::WindowConfig& config) {
  if (!is_plain_name(config.label)) {
    return OpResult::failure("window labels may only hold letters, digits, -, /, : and _");
  }
  if (windows_.contains(config.label)) {
    return OpResult::failure("a window with label \"" + config.label + "\" already exists");
  }
  windows_.emplace(config.label, std::make_unique<WebWindow>(*this, config));
  return OpResult::success();
}

void GtkHost::forget_window(const std::string& label) {
  const auto found = windows_.find(label);
  if (found == windows_.end()) return;
  // The window is in its own destroy handler; free it once that has returned.
  auto* window = found->second.release();
  // The label is free again at once, before the window itself is deleted.
  windows_.erase(found);
  post_to_ui_thread([window] { delete window; });
}

void GtkHost::emit(std::string_view event, const nlohmann::json& payload) {
  post_to_ui_thread([this, event = std::string(event), payload] {
    for (auto& [label, window] : windows_) window->deliver(event, payload);
  });
}

void GtkHost::emit_to(std::string_view label, std::string_view event,
                      const nlohmann::json& payload) {
  post_to_ui_thread([this, label = std::string(label), event = std::string(event), payload] {
    // Looked up when the function runs, so a window closed in the meantime is skipped.
    if (auto* window = web_window(label)) window->deliver(event, payload);
  });
}

void GtkHost::emit_from(std::string_view source, std::string_view event, const nlohmann::json& payload,
                        std::optional<std::string> target) {
  post_to_ui_thread(
      [this, source = std::string(source), event = std::string(event), payload, target = std::move(target)] {
        for (auto& [label, window] : windows_) {
          // With target main only the window main gets the event; without a target each window
          // does. No page origin is known here, so that field stays empty.
          if (!target || *target == label) window->deliver(event, payload, EventSource{source, {}});
        }
      });
}

void GtkHost::emit_page_event(const WebWindow& from, std::string_view event, const nlohmann::json& payload,
                              std::optional<std::string> target) {
  // Label and origin are read now, since the sending window may be closed before the function
  // runs.
  post_to_ui_thread([this, source = EventSource{from.label(), from.page_origin()}, event = std::string(event),
                     payload, target = std::move(target)] {
    for (auto& [label, window] : windows_) {
      if (!target || *target == label) window->deliver(event, payload, source);
    }
  });
}

void GtkHost::post_to_ui(std::function<void()> fn) { post_to_ui_thread(std::move(fn)); }

void GtkHost::exit(int code) {
  post_to_ui_thread([this, code] {
    exit_code_ = code;
    g_application_quit(G_APPLICATION(app_.get()));
  });
}

void GtkHost::request_restart() {
  // Set before the quit is posted, so run sees it once the loop has ended. The code 0 passed on is
  // not returned unless the restart flag is unset.
  restart_ = true;
  exit(0);
}

OpResult GtkHost::create_tray(TraySpec spec) {
  std::string icon;
  // An asset table without a find function, a missing icon or a failed decompression each leave
  // the icon empty, and the tray is still attempted.
  if (const auto* asset = ctx_.assets.find ? ctx_.assets.find(ctx_.default_window_icon) : nullptr) {
    icon = context::decompress_asset(*asset).value_or("");
  }
  OpResult result;
  auto tray =
      Tray::create(std::move(spec),
                   {ctx_.package.identifier, icon, cache_dir(ctx_.package.identifier) / "tray-icon"}, result);
  if (tray) trays_.push_back(std::move(tray));
  return result;
}

DeepLinkPlugin* GtkHost::deep_link() { return dynamic_cast<DeepLinkPlugin*>(plugin("deep-link")); }

// Searches in registration order and gives null when nothing has the id, which run uses to choose
// the application flags.
Plugin* GtkHost::plugin(std::string_view id) const {
  for (const auto& plugin : plugins_) {
    if (plugin->id() == id) return plugin.get();
  }
  return nullptr;
}

std::string GtkHost::page_scripts(const std::string& label, const std::string& nonce) const {
  // Placed first so that window.__QUORVELANT__ exists when the plugin scripts run.
  auto scripts = bridge_script(label, "linux", nonce);
  for (const auto& plugin : plugins_) scripts += plugin->page_script();
  return scripts;
}

void GtkHost::route(WebWindow& from, BridgeMessage message, ReplyPtr reply) {
  // Label and URL are taken from the window, not from the message, so a page cannot claim to be
  // another one.
  router_.route(
      *this, BridgeCall{from.label(), from.page_url(), std::move(message.command), std::move(message.args)},
      std::move(reply));
}

}  // namespace host::gtk
