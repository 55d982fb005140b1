/*
 * Takes the process from its arguments to its exit code. The informational switches are answered
 * first, then the log file is opened, the builder is filled, and the context is built on its own
 * thread. Context and builder then move into the host, whose run result becomes the exit code.
 * Every path ends in std::exit, so locals of these functions are not destroyed.
 */
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "command_line.h"
#include "data_dirs.h"
#include "gtk_host.h"
#include "large_stack_thread.h"
#include "lib/app_hooks.h"
#include "plugins/http_plugin.h"
#include "plugins/linux_plugins.h"
#include "plugins/updater_plugin.h"
#include "runtime/log_file.h"
#include "runtime/stdout_lines.h"
#include "startup_marks.h"

namespace app {
namespace {

[[noreturn]] void fatal(const std::string& line) {
  // Flushed first so that earlier output comes out before the error line.
  std::fflush(stdout);
  runtime::print_error_line(line);
  std::exit(101);
}

// Body of the context thread: the context, or the text of what went wrong.
void context_builder_thread(const ContextBuilder& build_context,
                            std::optional<context::ApplicationContext>& context,
                            std::string& failure) {
  // An exception leaving a thread's body would terminate the process, so each one is turned into
  // text for run_app to report.
  try {
    context = build_context();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
}

}  // namespace

host::AppBuilder make_app_builder() {
  using namespace host::gtk;
  host::AppBuilder builder;
  builder.plugin(make_shell_plugin())
      .plugin(make_os_plugin())
      .plugin(make_deep_link_plugin())
      .plugin(make_dialog_plugin())
      .plugin(make_process_plugin())
      .plugin(make_opener_plugin())
      .plugin(plugins::make_http_plugin())
      .plugin(make_notification_plugin())
      .plugin(plugins::make_updater_plugin())
      .plugin(make_single_instance_plugin(&lib::on_second_instance))
      .setup(&lib::setup_app)
      .invoke_handler(&lib::invoke_handler);
  return builder;
}

void run_app(host::AppBuilder builder, const ContextBuilder& build_context,
             std::vector<std::string> args) {
  host::gtk::startup_mark("main");
  std::optional<context::ApplicationContext> context;
  std::string failure;
  // The lambda refers to locals that are read right after this call, so the thread must have
  // finished when it returns. The catch covers the call's own std::system_error, such as a thread
  // that cannot be started; build errors arrive through failure instead.
  try {
    host::gtk::run_on_large_stack_thread("context-builder", kContextThreadStack, [&] {
      context_builder_thread(build_context, context, failure);
    });
  } catch (const std::system_error& e) {
    fatal(e.what());
  }
  // An empty context is the sign of failure; the text alone is not tested, since an exception's
  // message may be empty.
  if (!context) fatal("failed to create the generated application context: " + failure);
  host::gtk::startup_mark("context built");

  // The host lives as long as the process; the GTK objects it owns are never torn down.
  auto* host = new host::gtk::GtkHost(std::move(*context), std::move(builder), std::move(args));
  const int code = host->run();
  std::fflush(stdout);
  std::exit(code);
}

void run(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  // Comes before the log is opened, so "--help" and "--version" do not touch the log file.
  if (const auto answer = command_line_answer(args)) {
    std::fputs(answer->c_str(), stdout);
    std::fflush(stdout);
    std::exit(0);
  }
  // A log that cannot be opened costs only a warning; the program still starts.
  if (const auto opened = runtime::open_log_file(host::gtk::log_file_path()); !opened.ok()) {
    runtime::print_line(opened.error(), runtime::Level::Warning);
  }
  run_app(make_app_builder(), &context::build_application_context, std::move(args));
}

}  // namespace app
