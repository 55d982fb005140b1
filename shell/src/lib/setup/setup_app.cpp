/*
 * Runs the start-up steps in a fixed order. A missing window only skips the title and close steps,
 * while a failure of the deep-link plugin, scheme registration or tray is returned at once and
 * leaves the later steps undone.
 */
#include "lib/setup/setup_app.h"

#include <algorithm>

#include "host/deep_link.h"
#include "lib/setup/main_window.h"
#include "lib/setup/tray.h"
#include "runtime/stdout_lines.h"

namespace setup {
namespace {

void set_main_window_title(host::AppHandle& app, const context::PackageInfo& package) {
  auto* window = get_main_window(app);
  if (!window) return;
  const std::string title = main_window_title(package);
  runtime::print_line("Setting window title to: " + title);
  const auto result = window->set_title(title);
  if (!result.ok) runtime::print_line("Failed to set window title: " + result.error, runtime::Level::Warning);
}

void hide_main_window_on_close(host::AppHandle& app) {
  auto* window = get_main_window(app);
  if (!window) return;
  // The handler keeps the raw window pointer, so the window must outlive it.
  window->on_close_requested([window] {
    window->hide();
    return true;
  });
}

}  // namespace

host::OpResult setup_app(host::AppHandle& app, const context::PackageInfo& package,
                         const ElevatedUpdate& elevated_update, const deep_links::NanoClock& clock) {
  set_main_window_title(app, package);

  const std::vector<std::string> args = app.args();
  // Checked before links, plugin and tray, so an elevated update does none of that work. Only an
  // argument equal to the whole switch counts.
  if (std::find(args.begin(), args.end(), kUpdateAppSwitch) != args.end()) return elevated_update(app);

  deep_links::emit_command_line_deep_links(app, args, clock);

  auto* deep_link = app.deep_link();
  if (!deep_link) return host::OpResult::failure("the deep-link plugin is not registered");
  // The listener is attached before the schemes are registered, so a link opened right after
  // registration finds it. It holds app by reference and its own copy of the clock.
  deep_link->on_open_url(
      [&app, clock](const std::vector<std::string>& urls) { deep_links::on_deep_link_open(app, urls, clock); });
  if (auto registered = deep_link->register_all(); !registered.ok) return registered;

  if (auto tray = app.create_tray(main_tray_spec(app)); !tray.ok) return tray;

  // Reached only once the tray exists, so a failed tray never leaves a window that hides on close.
  hide_main_window_on_close(app);
  return host::OpResult::success();
}

}  // namespace setup
