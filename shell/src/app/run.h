#pragma once
// Start-up of the desktop program: the plugins in their fixed order, the setup step,
// the command dispatcher, the context built on a large-stack thread, then the event loop.

#include <functional>
#include <string>
#include <vector>

#include "application_context.h"
#include "host/app_builder.h"

namespace app {

using ContextBuilder = std::function<context::ApplicationContext()>;

// The context thread's stack: building the generated context needs far more than the
// main thread's.
inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

// Registers the ten plugins in order, then lib::setup_app, lib::invoke_handler, and
// lib::on_second_instance through the single-instance plugin.
host::AppBuilder make_app_builder();

// Never returns. Ends the process with the code the app asks for; a context that fails
// to build, a failing setup step, or a failure to run ends it with 101 and one line on
// standard error.
[[noreturn]] void run_app(host::AppBuilder builder, const ContextBuilder& build_context,
                          std::vector<std::string> args);

// run_app with the program's own builder and the generated context, after the switches
// that answer at once (command_line.h) and with the lines also going to the log file.
[[noreturn]] void run(int argc, char** argv);

}  // namespace app
