/*
 * Turns start arguments into deep links and makes the program the user's handler for the
 * configured schemes. start() takes identifier, product name and schemes from the context, and
 * register_all() needs them to name and fill the desktop entry. Links arrive through take_args(),
 * called by start() for the process's own arguments and by second_start() for those of a later
 * start. Both store the link for the get_current operation, but second_start() also raises the
 * open-URL event for pages and native listeners.
 */
#include "deep_link_plugin.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "builtin_plugins.h"
#include "core/gobject/gobject_ptr.hpp"
#include "data_dirs.h"
#include "gtk_host.h"
#include "single_instance_plugin.h"

namespace host::gtk {
namespace {

// Marks the desktop entry this program writes for itself, so that it alone is ever removed.
constexpr const char* kRunTimeEntryKey = "X-Quorvelant-Written-At-Run-Time";

// Quoting of an Exec key argument (desktop entry rules): double quotes, with the quote,
// backtick, dollar and backslash escaped; then the key-file level doubles every backslash
// and % becomes %%.
std::string exec_quoted(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // The second pass must follow the first, because the backslashes added there need doubling too.
  // The path /opt/a$b%c is "/opt/a\$b%c" after the first pass and "/opt/a\\$b%%c" after this one,
  // and a backslash in the path ends up as four.
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '%') escaped += "%%";
    else escaped += c;
  }
  return escaped;
}

// A launcher of the installed program in the system's data folders, the package's.
std::optional<std::filesystem::path> installed_launcher(const std::string& identifier) {
  // The first match wins, in GLib's order of preference. The error_code overload makes a folder
  // that can't be read count as one without a launcher instead of throwing.
  for (const gchar* const* dir = g_get_system_data_dirs(); *dir != nullptr; ++dir) {
    auto path = std::filesystem::path(*dir) / "applications" / (identifier + ".desktop");
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

// A missing file, one that doesn't parse and one without the key all give false, so register_all()
// leaves a foreign entry alone when it cleans up.
bool written_at_run_time(const std::filesystem::path& entry) {
  gobject::KeyFilePtr file(g_key_file_new());
  if (!g_key_file_load_from_file(file.get(), entry.c_str(), G_KEY_FILE_NONE, nullptr)) return false;
  return g_key_file_get_boolean(file.get(), G_KEY_FILE_DESKTOP_GROUP, kRunTimeEntryKey, nullptr);
}

}  // namespace

OpResult LinuxDeepLinkPlugin::write_user_entry(const std::filesystem::path& entry_path) const {
  std::error_code error;
  std::filesystem::create_directories(entry_path.parent_path(), error);
  if (error) {
    return OpResult::failure("Failed to create " + entry_path.parent_path().string() + ": " +
                             error.message());
  }
  std::string mime_types;
  // Each item ends with a semicolon, as key-file lists do: schemes a and b give
  // x-scheme-handler/a;x-scheme-handler/b;
  for (const auto& scheme : schemes_) mime_types += "x-scheme-handler/" + scheme + ";";
  std::ofstream entry(entry_path, std::ios::trunc);
  entry << "[Desktop Entry]\nType=Application\nName=" << product_name_
        << "\nExec=" << exec_quoted(executable_path().string()) << " %u\nTerminal=false\nNoDisplay=true\n"
        << "MimeType=" << mime_types << "\n"
        << kRunTimeEntryKey << "=true\n";
  // A failed open puts the stream in a failed state and turns the writes above into no-ops, so it
  // is reported here.
  if (!entry) return OpResult::failure("Failed to write " + entry_path.string());
  return OpResult::success();
}

LinuxDeepLinkPlugin::LinuxDeepLinkPlugin() : Plugin("deep-link") {
  add_operation("get_current", [this](const PluginCall&, ReplyPtr reply) {
    // Pages get null when no link has come, otherwise an array of URLs. Reading doesn't clear the
    // link, so a reloaded page gets it again.
    reply->resolve(current_.empty() ? nlohmann::json(nullptr) : nlohmann::json(current_));
  });
}

void LinuxDeepLinkPlugin::start(AppHandle& app) {
  const auto& ctx = gtk_host(app).context();
  const auto settings = ctx.plugins.value("deep-link", nlohmann::json::object());
  std::vector<std::string> schemes;
  // Without a "desktop" section the scheme list stays empty.
  if (settings.contains("desktop")) {
    schemes = settings["desktop"].value("schemes", std::vector<std::string>{});
  }
  configure(ctx.package.identifier, ctx.package.product_name, std::move(schemes));
  // Must follow configure(), since the arguments are matched against schemes_. The returned URL is
  // dropped and no event is raised, so a link from the first start is found through get_current.
  take_args(app.args());
}

void LinuxDeepLinkPlugin::configure(std::string identifier, std::string product_name,
                                    std::vector<std::string> schemes) {
  identifier_ = std::move(identifier);
  product_name_ = std::move(product_name);
  schemes_ = std::move(schemes);
}

void LinuxDeepLinkPlugin::on_open_url(
    std::function<void(const std::vector<std::string>& urls)> listener) {
  listeners_.push_back(std::move(listener));
}

std::string LinuxDeepLinkPlugin::take_args(const std::vector<std::string>& args) {
  auto urls = open_urls_of_start(args, schemes_);
  if (urls.empty()) return {};
  // Reached only with a link, so a later start without one keeps the earlier link current.
  current_ = urls;
  return urls.front();
}

void LinuxDeepLinkPlugin::raise_open_url(AppHandle& app, const std::vector<std::string>& urls) {
  app.emit(kOpenUrlEvent, urls);
  // Native listeners run after the event is emitted, in the order they were added. A listener must
  // not call on_open_url() from here, as that could reallocate the vector being walked.
  for (const auto& listener : listeners_) listener(urls);
}

// Finds or writes a desktop entry, then makes it the default handler for one scheme after another.
// The first failure ends the loop, and schemes set before it stay registered.
OpResult LinuxDeepLinkPlugin::register_all() {
  const auto user_entry =
      std::filesystem::path(g_get_user_data_dir()) / "applications" / (identifier_ + ".desktop");
  gobject::ObjectPtr<GDesktopAppInfo> info;
  if (const auto installed = installed_launcher(identifier_)) {
    info = gobject::adopt(g_desktop_app_info_new_from_filename(installed->c_str()));
  }
  // info is also null when a launcher file was found but GLib couldn't load it; the program then
  // falls back to its own entry.
  if (info) {
    // Ours from an earlier run of an uninstalled build would hide the installed launcher.
    if (written_at_run_time(user_entry)) {
      // Registration goes on with the installed launcher even if the old entry can't be removed.
      std::error_code ignored;
      std::filesystem::remove(user_entry, ignored);
    }
  } else {
    if (auto written = write_user_entry(user_entry); !written.ok) return written;
    info = gobject::adopt(g_desktop_app_info_new_from_filename(user_entry.c_str()));
    if (!info) return OpResult::failure("Invalid desktop entry " + user_entry.string());
  }
  for (const auto& scheme : schemes_) {
    GError* raw_error = nullptr;
    const auto type = "x-scheme-handler/" + scheme;
    if (!g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), type.c_str(), &raw_error)) {
      // Takes over the GError so it is freed on return, after its message has been copied into the
      // result.
      gobject::ErrorPtr error(raw_error);
      return OpResult::failure("Failed to register the " + scheme + " scheme: " + error->message);
    }
  }
  return OpResult::success();
}

void SingleInstancePlugin::second_start(AppHandle& app, const std::vector<std::string>& args,
                                        const std::string& cwd) {
  // The cast gives null when there is no deep-link plugin or it is another implementation; the
  // callback below still runs.
  if (auto* deep_link = dynamic_cast<LinuxDeepLinkPlugin*>(app.deep_link())) {
    if (auto url = deep_link->take_args(args); !url.empty()) deep_link->raise_open_url(app, {url});
  }
  // Runs with or without a link, and after take_args(), so the callback already sees the new
  // current link.
  if (callback_) callback_(app, args, cwd);
}

std::unique_ptr<Plugin> make_deep_link_plugin() { return std::make_unique<LinuxDeepLinkPlugin>(); }

std::unique_ptr<Plugin> make_single_instance_plugin(SecondInstanceCallback callback) {
  return std::make_unique<SingleInstancePlugin>(std::move(callback));
}

}  // namespace host::gtk
