// greet, get_app_version, handle_deep_link, launch_chrome_custom_tab and
// get_safe_area_insets.
#include "core/debug_text/debug_text.hpp"
#include "lib/deep_links/log_redaction.h"
#include "lib/dispatch/command_table.h"
#include "lib/setup/main_window.h"
#include "runtime/stdout_lines.h"

namespace dispatch {
namespace {

// The key read here must match the one listed for this command in add_app_commands().
CommandResult greet(CommandContext&, const TextArgs& args) {
  return "Hello, " + args.at("name") + "! You've been greeted from C++!";
}

// Besides answering the version, this sets the main window's title from the same package data.
// With no main window the title step is skipped and the version is still returned.
CommandResult get_app_version(CommandContext& context, const TextArgs&) {
  const auto package = context.services.package();
  if (auto* window = setup::get_main_window(context.app)) window->set_title(setup::main_window_title(package));
  return package.version;
}

CommandResult handle_deep_link(CommandContext&, const TextArgs& args) {
  // The URL goes through controls_escaped() first, then the whole line through redact_for_log(),
  // so the redaction works on the escaped text. The link is only logged here; the page gets null.
  runtime::print_line(
      deep_links::redact_for_log("Received deep link URL: " + debug_text::controls_escaped(args.at("url"))));
  return null_result();
}

CommandResult launch_chrome_custom_tab(CommandContext&, const TextArgs&) {
  return core::fail("Chrome Custom Tabs only available on Android");
}

CommandResult get_safe_area_insets(CommandContext&, const TextArgs&) {
  runtime::print_line("Safe area insets requested on non-Android platform");
  // ordered_json keeps members in the order they are added, where plain nlohmann::json would sort
  // them by key.
  nlohmann::ordered_json insets;
  insets["top"] = 0.0;
  insets["bottom"] = 0.0;
  insets["left"] = 0.0;
  insets["right"] = 0.0;
  insets["has_navigation_bar"] = false;
  insets["navigation_bar_height"] = 0.0;
  insets["status_bar_height"] = 0.0;
  insets["is_gesture_navigation"] = false;
  return insets;
}

}  // namespace

void add_app_commands(CommandTable& table) {
  // Each entry holds the kind, the argument keys and the function. Async commands settle from a
  // worker thread, so get_app_version, which touches a window, is Sync.
  table["greet"] = {CommandKind::Sync, {"name"}, greet};
  table["get_app_version"] = {CommandKind::Sync, {}, get_app_version};
  table["handle_deep_link"] = {CommandKind::Sync, {"url"}, handle_deep_link};
  // Lists "url" although the function ignores its arguments and always fails.
  table["launch_chrome_custom_tab"] = {CommandKind::Sync, {"url"}, launch_chrome_custom_tab};
  table["get_safe_area_insets"] = {CommandKind::Async, {}, get_safe_area_insets};
}

}  // namespace dispatch
